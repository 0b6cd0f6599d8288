/*
 * Builds the whole scene of the heading game and hands its entry point to the game frame.
 * BuildScene makes the controller and HUD first, then the court with its scenery, the ball and
 * finally the two players, because each step uses handles that earlier ones stored in the
 * controller. The ball and the opponent end up pointing at each other, and the ball also knows the
 * controller and the player's object. Everything below "Scenery" is placed by its height above the
 * ground, while ball, figures and camera use court space.
 */
#include "art/crowd.h"
#include "art/equipment.h"
#include "art/ground_cut.h"
#include "art/landscape.h"
#include "art/model.h"
#include "art/nature.h"
#include "art/props.h"
#include "art/sounds.h"
#include "engine/audio/audio_source.h"
#include "frame/game_entry.h"
#include "frame/game_scene.h"
#include "frame/hud/hud_room.h"
#include "games/ball/header_rally/game_controller_head_ball.h"
#include "games/ball/header_rally/levels.h"
#include "games/ball/rally/court.h"
#include "games/ball/rally/court_scene.h"

namespace trellis::HeadBall {
namespace {

using namespace art;

constexpr float kMetre = 4.5F;
constexpr float kFigureHeight = 10;
// With kJumpHeight at 80 this gives a scale of 3.6 / 80 = 0.045 for the space that a figure jumps
// in.
constexpr float kJumpInCourtUnits = 3.6F;
// The pitch reaches kHalfLength to both sides of the net, from z = 6 to z = 64, so the opponent's
// baseline at 58 lies 6 inside the far line.
constexpr float kNetZ = 35;
constexpr float kHalfWidth = 17;
constexpr float kHalfLength = 29;
// Both the waiting ball and its marker ring take this z, which keeps the ring under the ball.
constexpr float kServeZ = 13.5F;

// Solved together with the headers' forces: every one comes down at the other player.
constexpr rally::BallBody kBall{
    .radius = 1.4F,
    .mass = 0.33F,
    .drag = 0.14F,
    .material = {.friction = 0,
                 .bounciness = 0.85F,
                 .frictionCombine = Combine::Minimum,
                 .bounceCombine = Combine::Maximum},
    .trail = kWhite,
};

void BuildPitch(Object& ground, const Level& level) {
    constexpr int kStripes = 8;
    // Eight stripes share the length of 58, so each is 7.25 deep; the first is centred on z =
    // 9.625 and covers 6 to 13.25.
    constexpr float kDepth = 2 * kHalfLength / kStripes;
    MeshBuilder b;
    for (int i = 0; i < kStripes; ++i) {
        const float z = kNetZ - kHalfLength + (static_cast<float>(i) + 0.5F) * kDepth;
        // Stripes, centre circle and lines sit at rising heights (0.03, 0.08 and 0.1), so that
        // their surfaces do not coincide and flicker.
        b.Quad({0, 0.03F, z}, {2 * kHalfWidth, kDepth}, Paler(level.pitch, i % 2 == 0 ? 0 : 0.12F));
    }
    // Each pass lays one side line and one end line, so two passes close the rectangle.
    for (const float sign : {-1.F, 1.F}) {
        b.BevelBox({sign * kHalfWidth, 0.1F, kNetZ}, {0.9F, 0.5F, 2 * kHalfLength}, 0.15F, kWhite);
        b.BevelBox({0, 0.1F, kNetZ + sign * kHalfLength}, {2 * kHalfWidth, 0.5F, 0.9F}, 0.15F, kWhite);
    }
    b.Sides(32).Ring({0, 0.08F, kNetZ}, 6.4F, 7, kWhite);
    AddModel(ground, "Pitch", b, {.castsShadow = false});
}

void BuildNet(Object& ground, const Level& level) {
    constexpr float kBottom = 3;
    constexpr float kTop = 7;
    // The posts stand 1.5 outside the side lines, at x = 18.5 and -18.5, and the netting and both
    // tapes span the full 37 between them.
    constexpr float kPostX = kHalfWidth + 1.5F;
    MeshBuilder b;
    AddNetting(b, {0, (kBottom + kTop) / 2, 0}, {2 * kPostX, kTop - kBottom}, 1, 0.15F);
    for (const float y : {kBottom, kTop}) b.BevelBox({0, y, 0}, {2 * kPostX, 0.6F, 0.3F}, 0.1F, level.trim);
    for (const float x : {-kPostX, kPostX}) {
        b.Cylinder({x, 0, 0}, 0.45F, kTop + 1, Shaded(kWood))
            .Capsule({x, 1, 0}, {x, 3.5F, 0}, 0.95F, Shaded(level.trim));
        AddFlag(b, {.at = {x, kTop, 0}, .scale = 1.3F}, kYellow);
    }
    // The net is modelled around z = 0 and only moved to its place here, so kNetZ must not be
    // added to the parts above.
    AddModel(ground, "Net", b, {.at = {0, 0, kNetZ}});
}

// A big prop and a small one beside the court, on each side, that belong to the place.
void AddCourtside(MeshBuilder& b, const Level& level, float side) {
    const Vec3 big{side * 30, 0, 15};
    // The small prop stands at z = 17 on the right and z = 13 on the left, which keeps the two
    // sides from mirroring each other.
    const Vec3 small{side * 23, 0, 15 + side * 2};
    const Color accent = side < 0 ? kRed : kYellow;
    switch (level.theme) {
        case Theme::Beach:
            AddParasol(b, {.at = big, .scale = 3.4F}, accent);
            AddBeachBall(b, {.at = small + kUp * 1.2F, .turn = {30, 0, 40}, .scale = 1.2F}, level.trim);
            break;
        case Theme::Blossom:
            AddBench(b, {.at = big, .turn = {0, side * 90, 0}, .scale = 0.8F * kMetre}, kWood);
            AddFlowers(b, {.at = small, .scale = 0.8F * kMetre}, accent);
            break;
        case Theme::Canyon:
            AddCactus(b, {.at = big, .scale = 0.8F * kMetre});
            AddBarrel(b, {.at = small, .scale = 0.9F * kMetre});
            break;
        case Theme::SunsetCity:
            AddLampPost(b, {.at = big, .scale = 0.7F * kMetre});
            AddBench(b, {.at = small, .turn = {0, side * 90, 0}, .scale = 0.8F * kMetre}, level.trim);
            break;
        case Theme::Snow:
            AddSnowman(b, {.at = big, .turn = {0, side * -30, 0}, .scale = 0.9F * kMetre}, accent);
            AddSnowyPine(b, {.at = small + kForward * 4.F, .scale = 0.4F * kMetre});
            break;
        // A theme without a case gets no courtside props, but still has its landscape, stands and
        // boards.
        default: break;
    }
}

Object& BuildSurroundings(Object& ground, const Level& level) {
    // The surroundings are returned inactive; BuildScene passes them through OnlyChosenLevel into
    // the controller's enviros.
    Object& surroundings = ground.AddChild("Surroundings").SetActive(false);
    Object& land = BuildLandscape(surroundings, level.theme,
                                  {.centre = {0, 25}, .clear = {84, 120}, .scale = kMetre, .seed = 3});
    // The hole has the size of the pitch, 34 by 58 around the net, so both must change together or
    // land and stripes will overlap or leave a gap.
    CutGround(land, {0, kNetZ}, {2 * kHalfWidth, 2 * kHalfLength});
    MeshBuilder b;
    b.Sides(8);
    for (const float sign : {-1.F, 1.F}) {
        // Stands face each other through opposite yaws, and separate seeds let their crowds
        // differ.
        BuildStand(surroundings, {.at = {sign * 28, 0, 48},
                                  .yaw = sign * 90,
                                  .length = 56,
                                  .rows = 2,
                                  .scale = kMetre,
                                  .color = level.trim,
                                  .seed = sign < 0 ? 1U : 2U});
        AddCourtside(b, level, sign);
    }
    AddBoards(b, {.at = {0, 0, 74}, .scale = kMetre * 0.8F}, 15);
    AddModel(surroundings, "Props", b);
    return surroundings;
}

// Below `stand` lies a space in which the rules' jump is as high as a figure's should be.
Figure& BuildJumper(Object& stand, int look, float yaw) {
    // PlayJump lifts by 80 units of the parent's space, which this scale turns into 3.6 on the
    // court. The figure's height is divided by the same factor, 10 / 0.045 = about 222, so that it
    // still appears 10 tall. The travel speed stays undivided because TravelFacing measures world
    // positions.
    constexpr float kScale = kJumpInCourtUnits / kJumpHeight;
    Object& space = stand.AddChild("JumpSpace").SetLocalScale(kScale);
    return rally::BuildAthlete(space,
                               {.look = ReadyLook(look),
                                .height = kFigureHeight / kScale,
                                .yaw = yaw,
                                .rest = moves::Guard()},
                               kFigureHeight / 2)
        .AddOnce(moves::Header(), "jump");
}

HeadBallBall& BuildBall(Object& court, HudCanvas& hud) {
    // Beside the avatar on level 0, so that the first thing to learn is the step.
    auto& ball = court.AddChild("Ball", {ChosenLevel() == 0 ? 6 : 2, 6.5F, kServeZ}).Add<HeadBallBall>();
    MeshBuilder b;
    AddFootball(b, {.scale = kBall.radius}, kRed, kYellowLight);
    // The ball must already be a child of the court here, since its shadow is attached to the
    // ball's parent.
    ball.shadow = rally::BuildBallBody(ball.object, kBall, b);
    // The highest lobs rise to the star bar: there the ball fades for a moment, and its shadow on the court
    // still says where it will come down.
    ball.object.Add<FadeUnderHud>(40.F, false);
    ball.hitSfx = AddSound(ball.object, sound::kKick);
    // The opponent's service starts as high as the player's and 3 in front of the opponent's
    // baseline.
    ball.oppServicePos = {-4, 6.5F, 55};
    ball.camTransform =
        rally::BuildCourtCamera(court, {0, 16, -5.3F}, {.at = {0, 19, -27}, .pitch = 14, .fieldOfView = 46});
    ball.tutorFrame1 = AddHint(hud, "headball.step", {.icon = "icons/left-right-arrow"});
    ball.tutorFrame2 = AddHint(hud, "headball.jump", {.icon = "icons/up-arrow"});
    return ball;
}

// Needs game.ball to be set, because the opponent and the reactions are wired to it.
void BuildPlayers(Object& court, GameController_HeadBall& game) {
    game.player = court.AddChild("Player", {0, rally::kGroundY, GameController_HeadBall::kAvatarZ})
                      .Add<PlayerHeadBall>();
    // Yaw 0 looks down the court towards the net; the rival gets 180 to look back. The player
    // keeps look 0 while the rival's look starts at 3 and changes with the level.
    Figure& avatar = BuildJumper(game.player->object, 0, 0);
    game.player->anim = avatar.animator;
    game.jumpSfx = AddSound(game.player->object, sound::kJump);

    auto& opponent = court.AddChild("Opponent", {0, rally::kGroundY, OpponentHeadBall::kBaselineZ})
                         .Add<OpponentHeadBall>();
    Figure& rival = BuildJumper(opponent.object, ChosenLevel() + 3, 180);
    opponent.aim = rival.animator;
    // Rival::OnUpdate reads the ball's position through this handle while running, so it has to be
    // set before the first run.
    opponent.ball = game.ball;
    game.ball->opponent = opponent;
    game.ball->playerPos = game.player->object;
    rally::AddReactions(*game.ball, &avatar, rival, 4);
}

void BuildScene(Object& scene) {
    const Level& level = kLevels.at(ChosenLevel());
    auto& game = scene.AddChild("Controller").Add<GameController_HeadBall>();
    HudCanvas& hud =
        BuildGameFrame(game, {.stars = StarsOf(kLevels), .versus = level.versus, .music = music::kIsland});

    Object& court = scene.AddChild("Court");
    // With its origin on the ground, y = 0 in the scenery is kGroundY in court space.
    Object& ground = court.AddChild("Scenery", {0, rally::kGroundY, 0});
    rally::BuildGroundCollider(court);
    BuildPitch(ground, level);
    BuildNet(ground, level);
    game.enviros = OnlyChosenLevel(BuildSurroundings(ground, level));
    game.pulsingPos = rally::BuildBallMarker(court, kServeZ);
    // The ball comes before the players, who take its handle, and after the HUD, which holds its
    // hints.
    game.ball = BuildBall(court, hud);
    game.ball->controller = game;
    BuildPlayers(court, game);
    AddLoop(court, sound::kCrowdMurmur, {.volume = 0.25F});
}

}  // namespace

GameEntry Entry() {
    return {.levels = kLevels.size(),
            .bodyParts = {BodyPart::Head, BodyPart::LeftLeg, BodyPart::RightLeg},
            .buildScene = BuildScene};
}

}  // namespace trellis::HeadBall
