#include "art/equipment.h"
#include "art/model.h"
#include "art/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "frame/game_entry.h"
#include "frame/game_scene.h"
#include "games/ball/rally/court.h"
#include "games/ball/rally/court_scene.h"
#include "games/ball/tennis/game_controller_tennis.h"
#include "games/ball/tennis/stadium.h"

namespace trellis::Tennis {
namespace {

using namespace art;

constexpr float kFigureHeight = 12.5F;
constexpr float kServeX = 14;
constexpr float kServeZ = 6;
const Vec3 kServicePos{-8, 1, 139};

// Solved together with the shots' forces: every shot clears the net, lands in the far half, and is slow
// enough at the baseline for a swing to meet it.
constexpr rally::BallBody kBall{
    .radius = 0.9F,
    .mass = 0.3F,
    .drag = 0.2F,
    .material = {.friction = 0.6F, .bounciness = 0.95F, .bounceCombine = Combine::Maximum},
    .trail = kYellow,
};

Figure& BuildPlayerFigure(Object& stand, int look, float yaw, Color racket) {
    Figure& figure = rally::BuildAthlete(
        stand, {.look = ReadyLook(look), .height = kFigureHeight, .yaw = yaw, .rest = moves::Ready()}, 7.5F);
    figure.While("hit", moves::Forehand());
    MeshBuilder b;
    AddRacket(b, {.scale = 0.8F}, racket);
    AddModel(*figure.right.grip, "Racket", b);
    return figure;
}

// In racket mode the avatar is there for the rules, but has no figure.
Figure* BuildAvatar(Object& court, GameController_Tennis& game) {
    Object& stand = court.AddChild("Player", {0, rally::kGroundY, GameController_Tennis::kAvatarZ});
    game.player = stand.Add<Player>();
    Figure* figure = game.type1 ? nullptr : &BuildPlayerFigure(stand, 0, 0, kYellow);
    game.player->anim = figure ? *figure->animator : stand.Add<Animator>();
    for (const float pitch : {0.9F, 1.F, 1.15F})
        game.swingSfxs.emplace_back(AddSound(stand, sound::kSwing, {.pitch = pitch}));
    return figure;
}

Figure& BuildOpponent(Object& court, TennisBall& ball) {
    Object& stand = court.AddChild("Opponent", {0, rally::kGroundY, Opponent::kBaselineZ});
    Figure& figure = BuildPlayerFigure(stand, ChosenLevel() + 1, 180, kRed);
    // Larger than life, to be seen from the other end.
    stand.SetLocalScale(1.35F);
    ball.opponent = stand.Add<Opponent>();
    ball.opponent->aim = figure.animator;
    ball.opponent->ball = ball;
    return figure;
}

TennisBall& BuildBall(Object& court, GameController_Tennis& game, HudCanvas& hud) {
    // Out of the reach of an avatar that stays in the middle, so that the first thing to learn is the step,
    // and a swing in the air does not serve.
    Object& object = court.AddChild("Ball", {kServeX, 0, kServeZ});
    MeshBuilder b;
    AddTennisBall(b, {.scale = kBall.radius});

    auto& ball = object.Add<TennisBall>();
    ball.controller = game;
    ball.shadow = rally::BuildBallBody(object, kBall, b);
    ball.hitSfx = AddSound(object, sound::kRacketHit);
    ball.oppServicePos = kServicePos;
    ball.camTransform =
        rally::BuildCourtCamera(court, {0, 18, -10}, {.at = {0, 29, -58}, .pitch = 15, .fieldOfView = 40});
    ball.tutorFrame1 = AddHint(hud, "tennis.step", {.icon = "icons/left-right-arrow"});
    ball.tutorFrame2 = AddHint(hud, "tennis.swing", {.icon = "icons/tennis"});
    return ball;
}

void BuildScene(Object& scene) {
    const Level& level = kLevels.at(ChosenLevel());
    auto& game = scene.AddChild("Controller").Add<GameController_Tennis>();
    HudCanvas& hud = BuildGameFrame(game, {.stars = StarsOf(kLevels),
                                           .versus = level.versus,
                                           .music = level.versus ? music::kStadium : music::kSport});
    for (const Level& each : kLevels) game.courColors.push_back(each.court);

    Object& court = scene.AddChild("Court");
    rally::BuildGroundCollider(court);
    game.type1 = level.racket;
    game.courtMat = BuildCourt(court, level);
    game.enviros = OnlyChosenLevel(BuildSurroundings(court, level));
    game.pulsingPos = rally::BuildBallMarker(court, kServeZ - 1);
    game.ball = BuildBall(court, game, hud);
    Figure* avatar = BuildAvatar(court, game);
    game.ball->playerPos = game.player->object;
    // It goes as far sideways as an avatar would step.
    game.RocketR =
        rally::BuildHeldRacket(court, {.at = {0, 4.5F, kServeZ - 3}, .length = 12, .travel = 0.05F})
            .SetActive(level.racket);
    game.ball->rocketPos = game.RocketR->Child(0);
    rally::AddReactions(*game.ball, avatar, BuildOpponent(court, *game.ball), 4);
    AddLoop(court, sound::kCrowdMurmur, {.volume = 0.35F});
}

}  // namespace

GameEntry Entry() {
    return {.levels = kLevels.size(),
            .bodyParts = {BodyPart::RightArm, BodyPart::RightHand, BodyPart::LeftLeg, BodyPart::RightLeg},
            .buildScene = BuildScene};
}

}  // namespace trellis::Tennis
