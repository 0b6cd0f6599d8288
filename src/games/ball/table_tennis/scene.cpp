/*
 * Assembles the court for the chosen level, with its table, surroundings, ball, marker, hints,
 * cameras and players. The level's avatar flag picks the controller type, and one template builds
 * what both types need. The order matters: the controller and its ball come first, since the
 * racquet builders hook the paddle's animation into that ball. Much of what is built starts hidden
 * and is switched on by the controller.
 */
#include "art/crowd.h"
#include "art/effects.h"
#include "art/landscape.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/props.h"
#include "art/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "frame/game_entry.h"
#include "frame/game_scene.h"
#include "games/ball/rally/court_scene.h"
#include "games/ball/table_tennis/levels.h"
#include "games/ball/table_tennis/players.h"

namespace trellis::TableTennis {
namespace {

using namespace art;

constexpr float kMetre = 9;
constexpr float kTopY = 3.8F;
constexpr float kNetZ = 18.25F;
const Vec3 kTopSize{18.5F, 0.7F, 32.5F};
const Vec3 kTopCentre{0, kTopY - kTopSize.y / 2, kNetZ};

// Solved together with the shots' impulses: every one clears the net and lands on the far half.
constexpr float kBallRadius = 0.42F;
constexpr float kBallMass = 0.31F;
constexpr float kBallDrag = 0.08F;
constexpr PhysicsMaterial kBallMaterial{0, 0.92F, Combine::Minimum, Combine::Maximum};

// Shows what to do next until the first serve, and whenever the ball waits in the tutorial.
class Hints : public Component {
public:
    Hints(TableTennisController& game, HudCanvas& hud)
        : game_(game),
          take_(AddHint(hud, "pingpong.take", {.icon = "ui/hand"})),
          reach_(AddHint(hud, "pingpong.reach", {.icon = "icons/ping-pong"})),
          swing_(AddHint(hud, "pingpong.swing", {.icon = "icons/up-arrow"})) {}

    void OnUpdate() override {
        // Null for the avatar's controller, which is how the hints for taking hold and reaching
        // are told from the one for swinging.
        const auto* byHand = dynamic_cast<GameController_TableTennis*>(game_.Get());
        const bool playing = game_->IsPlaying();
        // Remembers the first serve for good, as the controller clears its own flag before each
        // new one.
        hasServed_ |= game_->served;
        take_->SetActive(playing && byHand && !byHand->fixedhand);
        // Goes away after the first serve and returns only in the tutorial.
        reach_->SetActive(playing && byHand && byHand->fixedhand && (!hasServed_ || game_->ball->inTutorial));
        // Reads the controller's flag and so comes back before each serve, unlike the hint for
        // reaching.
        swing_->SetActive(playing && !byHand && !game_->served);
    }

private:
    Handle<TableTennisController> game_;
    Handle<Object> take_, reach_, swing_;
    bool hasServed_ = false;
};

// The ball's shadow falls on the table or nowhere.
class OnTableOnly : public Component {
public:
    void OnLateUpdate() override {
        // Distance from the middle either way: a shadow at x 9 is drawn, one at 9.5 is not, as the
        // half width is 9.25. Height plays no part.
        const Vec3 offset = glm::abs(object.LocalPosition() - kTopCentre);
        object.Require<MeshRenderer>().SetEnabled(offset.x < kTopSize.x / 2 && offset.z < kTopSize.z / 2);
    }
};

MeshPtr FrameMesh(Color trim) {
    constexpr float kNetHeight = 1.35F;
    // Lifted just clear of the top, as surfaces at the same height would flicker through each
    // other.
    constexpr float kLineY = kTopY + 0.02F;
    // Lines run 0.35 in from the edge. At 0.3 wide, a side line ends at x 9.05, within the top's
    // 9.25.
    const Vec2 half{kTopSize.x / 2 - 0.35F, kTopSize.z / 2 - 0.35F};
    MeshBuilder b;
    b.Quad({0, kLineY, kNetZ}, {0.14F, 2 * half.y}, kWhite);
    AddNetting(b, {0, kTopY + kNetHeight / 2, kNetZ}, {kTopSize.x + 1, kNetHeight}, 0.45F, 0.07F);
    b.BevelBox({0, kTopY + kNetHeight, kNetZ}, {kTopSize.x + 1, 0.22F, 0.14F}, 0.04F, kWhite);
    // The frame under the top reaches up to y 3.15, a little into the top's underside at 3.1, so
    // no gap shows. It stands back 0.4 from each edge.
    b.BevelBox(kTopCentre - Vec3(0, 0.8F, 0), kTopSize + Vec3(-0.8F, 0.3F, -0.8F), 0.2F, Shaded(kWood));
    for (const float sign : {-1.F, 1.F}) {
        b.Quad({sign * half.x, kLineY, kNetZ}, {0.3F, 2 * half.y}, kWhite);
        // Longer by one line's width, which fills the corners where the side lines meet it.
        b.Quad({0, kLineY, kNetZ + sign * half.y}, {2 * half.x + 0.3F, 0.3F}, kWhite);
        // Puts the post at x 9.75, where the net of width 19.5 ends.
        const float postX = sign * (kTopSize.x / 2 + 0.5F);
        b.Capsule({postX, kTopY - 0.5F, kNetZ}, {postX, kTopY + kNetHeight, kNetZ}, 0.3F, trim);
        for (const float z : {kNetZ - 13, kNetZ + 13})
            b.Taper({sign * 7, kFloorY, z}, 0.5F, 0.8F, 6, Shaded(kWood));
    }
    return b.Build();
}

void BuildTable(Object& court, TableTennisController& game, const Level& level) {
    MeshBuilder top;
    // Left white, since the level's colour comes from the material that the controller sets at the
    // start.
    top.BevelBox(kTopCentre, kTopSize, 0.15F, kWhite);
    Object& table = court.AddChild("Table");
    game.tableMat = table.Add<MeshRenderer>(top.Build()).AddPart(FrameMesh(level.trim));
    // One material for each level, in the order of kLevels, because the controller looks its own
    // up by level number.
    for (const Level& each : kLevels) game.tableMats.push_back(SharedMaterial({.color = each.table}));
    // The net is drawn only: the top and the floor are the two colliders made here.
    table.Add<BoxCollider>(kTopSize, kTopCentre);
    // The box is 10 thick and its centre 5 below kFloorY, so its upper face lies exactly at the
    // floor.
    court.AddChild("Floor").Add<BoxCollider>(Vec3(400, 10, 400), Vec3(0, kFloorY - 5, 0));
}

Object& BuildSurroundings(Object& court, const Level& level) {
    // Hidden until the controller activates the level's surroundings.
    Object& surroundings = court.AddChild("Surroundings", {0, kFloorY, 0}).SetActive(false);
    BuildLandscape(surroundings, level.theme,
                   {.centre = {0, 35}, .clear = {120, 130}, .scale = kMetre, .seed = 5});
    MeshBuilder b;
    AddBoards(b, {.at = {0, 0, 64}, .scale = 6}, 9);
    for (const float sign : {-1.F, 1.F}) {
        // Mirrored by the sign, one stand on each side and turned by 62 degrees. Each has a seed
        // of its own.
        BuildStand(surroundings, {.at = {sign * 36, 0, 52},
                                  .yaw = sign * 62,
                                  .length = 40,
                                  .rows = 2,
                                  .scale = 7.5F,
                                  .color = level.trim,
                                  .seed = sign < 0 ? 4U : 5U});
    }
    // Every theme but the hall gets a platform under the table. Its coloured sheet lies at 0.3,
    // just above the platform's top at 0.25, and leaves a border of 3 all round.
    if (level.theme != Theme::Hall) {
        b.BevelBox({0, 0, 24}, {48, 0.5F, 72}, 0.2F, kWoodLight)
            .Quad({0, 0.3F, 24}, {42, 66}, Paler(level.trim, 0.45F));
    }
    AddModel(surroundings, "Arena", b, {.castsShadow = false});
    return surroundings;
}

ParticleSystem& AddHitSparks(Object& ball, Color color) {
    return ball.AddChild("Sparks").Add<ParticleSystem>(ParticleOptions{.burst = 12,
                                                                       .playOnEnable = false,
                                                                       .lifetime = {0.25F, 0.45F},
                                                                       .speed = {4, 9},
                                                                       .drag = 4,
                                                                       .size = {0.2F, 0.4F},
                                                                       .endSize = 0.2F,
                                                                       .stretch = 0.04F,
                                                                       .colors = {color, kWhite},
                                                                       .look = ParticleLook::Disc});
}

TableTennisBall& BuildBall(Object& court) {
    auto& ball = court.AddChild("Ball", {-1.5F, 5.8F, 1.8F}).Add<TableTennisBall>();
    MeshBuilder b;
    b.Sides(14).Sphere({}, kBallRadius, Shaded(kWhite, 0.1F));
    ball.shadow = rally::BuildBallBody(ball.object,
                                       {.radius = kBallRadius,
                                        .mass = kBallMass,
                                        .drag = kBallDrag,
                                        .material = kBallMaterial,
                                        .trail = kYellow,
                                        .doubleSizeZ = 50,
                                        .shadowDrop = 0.03F,
                                        .bounceSound = ""},
                                       b);
    // Without this the shadow would hang in the air at table height once the ball is past the
    // edge.
    ball.shadow->Add<OnTableOnly>();
    ball.object.Add<AudioSource>();
    ball.hitSfxs = {sound::kPaddleHit, sound::kTableTick, sound::kPaddleHit};
    ball.playerHitVfx = AddHitSparks(ball.object, kYellow);
    ball.oppHitVfx = AddHitSparks(ball.object, kOrange);
    ball.oppServicePos = {-2, 6, TableTennisBall::kFarEndZ};
    return ball;
}

Object& BuildMarker(Object& court) {
    MeshBuilder b;
    b.Sides(28).Ring({0, 0, 1.4F}, 1, 1.25F, kYellow, {-90, 0, 0});
    Object& marker = court.AddChild("Marker").SetActive(false);
    // The pulse sits on the ring, which leaves the marker itself free to be placed by the game.
    AddModel(marker, "Ring", b, {.material = {.unlit = true}, .castsShadow = false}).Add<Pulse>(0.15F);
    return marker;
}

// The rules place the returned rig close over the table; the lens stands back from it, to take in the room.
Object& BuildCamera(Object& court, Vec3 lensAt, float pitch) {
    // Must agree with the camera height, depth and pitch that MoveCamera writes each frame, or the
    // view would jump when play starts.
    Object& rig = court.AddChild("CameraRig", {0, 10.46F, -5.1F}).SetLocalEuler({30, 0, 0});
    // Placed in world space while the rig is at its starting pose. The offset that results is
    // kept, so the lens swings along when the rig moves or turns.
    Object& lens = rig.AddChild("Camera").SetPosition(lensAt).SetRotation(Euler(pitch, 0, 0));
    lens.Add<Camera>(CameraOptions{.fieldOfView = 46, .minAspect = 1.6F, .nearClip = 2, .farClip = 6000});
    return rig;
}

// Builds what both kinds of game share. On return the controller and the ball hold each other, so
// the caller can go on to the racquet and the players.
template <class Controller>
Controller& BuildGame(Object& court, const Level& level) {
    auto& game = court.SceneRoot().AddChild("Controller").Add<Controller>();
    // The hand's world position then matches where the racquet goes.
    HudCanvas& hud = BuildGameFrame(game, {.stars = StarsOf(kLevels),
                                           .versus = level.versus,
                                           .music = music::kSport,
                                           .bodyOrigin = {0, 4.4F, 0}});
    BuildTable(court, game, level);
    // The controller looks its surroundings up by level number, though only the chosen level's are
    // built.
    game.enviros = OnlyChosenLevel(BuildSurroundings(court, level));
    game.pulsingPos = BuildMarker(court);
    game.ball = BuildBall(court);
    game.ball->controller = game;
    // The type depends on the template's parameter, so the keyword is needed for Add to be read as
    // a template.
    game.object.template Add<Hints>(game, hud);
    return game;
}

void BuildScene(Object& scene) {
    // Throws if the chosen level is not in the table.
    const Level& level = kLevels.at(ChosenLevel());
    Object& court = scene.AddChild("Court");
    if (level.avatar) {
        auto& game = BuildGame<GameController_TableTennis2>(court, level);
        // The rig is not handed over, as this controller does not move its camera.
        BuildCamera(court, {0, 23, -29}, 20);
        // C++ leaves open which argument is evaluated first, so building the avatar must not rely
        // on the opponent, nor the other way round.
        rally::AddReactions(*game.ball, &BuildAvatar(court, game), BuildOpponent(court, *game.ball), 0);
    } else {
        auto& game = BuildGame<GameController_TableTennis>(court, level);
        // This controller slides the rig after the hand, so it needs the handle before its first
        // update in play.
        game.camTransform = BuildCamera(court, {0, 15.5F, -16}, 16);
        BuildHandAndRacquet(court, game);
        rally::AddReactions(*game.ball, nullptr, BuildOpponent(court, *game.ball), 0);
    }
}

}  // namespace

// Takes the number of levels from the same table that BuildScene indexes, so a level added there
// is offered without a change here.
GameEntry Entry() {
    return {.levels = kLevels.size(),
            .bodyParts = {BodyPart::RightArm, BodyPart::RightHand},
            .buildScene = BuildScene};
}

}  // namespace trellis::TableTennis
