/*
 * Puts the game together: controller, HUD, head colliders, ball kinds, lanes, remover, pool and
 * camera. BuildScene fills the handles and lists that the controller and the balls read during
 * play. The ball prefab is a function that builds an undecided ball; its launched event later
 * calls ShowKind, which adds what depends on good or bad. Tags tie the parts together, since the
 * ball looks for HeadTop and Face and the remover for the ball's tag.
 */
#include "art/effects.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/nature.h"
#include "art/widgets/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "frame/game_entry.h"
#include "frame/game_scene.h"
#include "frame/hud/hud_builder.h"
#include "frame/hud/hud_room.h"
#include "games/ball/head_catch/head_ball_obj.h"
#include "games/ball/head_catch/pool.h"

namespace trellis::HeadBallGame {
namespace {

using namespace art;

constexpr ReqScores kStars{{220, 400, 640}};
constexpr float kBallSize = 2.5F;
constexpr const char* kBallTag = "Ball";
constexpr Vec3 kCameraAt{0, 4, -17};

// The right side's lanes. Each passes an upright head, and meets the top of one that tilts 12 degrees or
// more.
struct Lane {
    Vec3 start;
    Vec3 target;
};
// Only the right side is listed. BuildLanes flips x for the left, so the first left lane runs from
// x = -3.9 to x = -2.
const std::array<Lane, 3> kLanes{
    {{{3.9F, 5.4F, 0}, {2, 0.3F, 0}}, {{5, 5.1F, 0}, {2.15F, 0.3F, 0}}, {{6.1F, 4.6F, 0}, {2.3F, 0.3F, 0}}}};

// A one-shot effect: it shows its burst a little nearer to the camera, plays its sound and removes
// its carrier object in the same call.
class BurstAtStart : public Component {
public:
    void OnStart() override {
        PlayHit(object, object.Position() - 1.5F * kForward, 1.3F);
        PlaySound(*this, sound::kBoing);
        object.Destroy();
    }
};

// A halo tells good from bad at a glance. A bad ball is not the water's to take: it shrinks away.
void ShowKind(HeadBallObj& ball) {
    // The remover ignores untagged objects, so a bad ball passes through it and lives on until
    // Resize reports it as left alone. With the tag it would be destroyed before it could count.
    if (!ball.IsBad()) ball.object.tag = kBallTag;
    const Color color = ball.IsBad() ? kInk : kWhite;
    MeshBuilder b;
    // The bad pictures are 1.25 times as wide as the good ones, hence the wider halo.
    b.Sides(20).Glow({0, 0, 0.1F}, Vec2(kBallSize * (ball.IsBad() ? 0.95F : 0.75F)), color,
                     color.WithAlpha(0));
    AddModel(ball.object, "Halo", b, {.material = {.unlit = true}, .castsShadow = false})
        .Add<Pulse>(0.12F, 0.6F);
}

void BuildBall(Object& root) {
    // The root stays bare because HeadBallObj moves and scales it as the parent, while this child
    // spins and later breaks free.
    Object& object = root.AddChild("Ball");
    // The radius is 0.775 before the parent's scale, so about 0.47 on a good ball at its full 0.6.
    object.Add<SphereCollider>(0.31F * kBallSize).isTrigger = true;
    auto& body = object.Add<Rigidbody>();
    body.mass = 0.08F;
    // Kinematic during the flight, so that gravity does not bend the straight path; Rebound
    // switches it off.
    body.isKinematic = true;
    auto& ball = object.Add<HeadBallObj>();
    ball.image = object.Add<SpriteRenderer>();
    ball._hitVfx = [](Object& effect) { effect.Add<BurstAtStart>(); };
    // The balls thrown from the top come in over the top row: they fade in below it.
    object.Add<FadeUnderHud>(40.F, false);
    ball.launched.Connect(ball, [&ball] { ShowKind(ball); });
}

void BuildKinds(GameController_HeadBall& game) {
    for (const char* icon : {"icons/soccer-ball", "icons/basketball", "icons/softball"}) {
        game._goodBalls.push_back(Sprite(icon).WithWidth(kBallSize));
        // Pushed in step with the picture, because DrawLook uses one index for both lists.
        game._goodBallSfx.emplace_back(sound::kBonk);
    }
    for (const auto& [icon, noise] :
         {std::pair{"icons/crab", sound::kHurt}, {"icons/bomb", sound::kExplosion}}) {
        game._badBalls.push_back(Sprite(icon).WithWidth(1.25F * kBallSize));
        game._badBallSfx.emplace_back(noise);
    }
    game.ballPrefab = BuildBall;
}

// Where the camera sees the lanes' starts, far off over the sea, so that palms and stands are in front.
constexpr Vec3 kCloudNear{5.1F, 4.7F, 1.2F};
constexpr float kCloudDepth = 160;

// The balls drop out of a cloud on each side.
void BuildLanes(Object& scene, float side, Handle<Object>& starts, Handle<Object>& targets) {
    starts = scene.AddChild("Starts");
    targets = scene.AddChild("Targets");
    const Vec3 mirror{side, 1, 1};
    // Starts and targets are added in the same order, since Aim picks both by the same child
    // index.
    for (const Lane& lane : kLanes) {
        starts->AddChild("Start", lane.start * mirror);
        targets->AddChild("Target", lane.target * mirror);
    }
    // Moving a thing away from the camera and enlarging it by the same factor leaves its place and
    // size on screen unchanged. Here the factor is 177 / 18.2, about 9.7, which puts the cloud at
    // z = 160.
    const float away = (kCloudDepth - kCameraAt.z) / (kCloudNear.z - kCameraAt.z);
    MeshBuilder b;
    AddCloud(b, {.scale = 0.95F * away});
    AddModel(scene, "Cloud", b,
             {.at = kCameraAt + (kCloudNear * mirror - kCameraAt) * away,
              .turn = {0, 0, side * -12},
              .material = {.unlit = true},
              .castsShadow = false})
        .Add<Bob>(Vec3(0, 0.08F * away, 0), 3, side);
}

// It turns about the swimmer's waist, so that a small tilt carries it far.
Object& BuildHead(Object& scene) {
    Object& head = scene.AddChild("Head", {0, -2.5F, 0});
    // A 12 degree tilt carries this sphere's centre about 0.73 sideways.
    head.AddChild("HeadTop", {0, 3.5F, 0}).Add<SphereCollider>(1.1F).object.tag = "HeadTop";
    // Smaller and lower than the top sphere, and overlapping it, so whichever the ball enters
    // first decides between a header and a bounce off the face.
    head.AddChild("Face", {0, 2.95F, 0}).Add<SphereCollider>(0.7F).object.tag = "Face";
    return head;
}

void BuildRemover(Object& scene) {
    // The box is 2 high and centred 1 below the surface, so its top is level with the water and
    // balls go as they reach it.
    Object& water = scene.AddChild("Remover", {0, kWaterY - 1, 0});
    water.Add<BoxCollider>(Vec3(30, 2, 4)).isTrigger = true;
    auto& remover = water.Add<DestroyTrigger>();
    remover._tag = kBallTag;
    remover.removed.Connect(remover, [&water](Vec3 at) { PlaySplash(water, at - kForward, 1.2F, kPaleSky); });
}

void BuildScene(Object& scene) {
    auto& game = scene.AddChild("Controller").Add<GameController_HeadBall>();
    HudCanvas& hud = BuildGameFrame(game, {.stars = {kStars},
                                           .music = music::kIsland,
                                           .sceneTakesOverModule = true,
                                           .startText1 = "headcatch.good",
                                           .startText2 = "headcatch.bad"});
    game._rateText = AddHudCounter(hud, "Balls", "icons/soccer-ball", kBlueDark);
    game._whistle = sound::kWhistle;
    game._out = sound::kWrong;
    game._cheers = sound::kPerfect;
    // The head has to exist before BuildSwimmer, which dereferences this handle.
    game._head = BuildHead(scene);
    BuildKinds(game);
    BuildLanes(scene, -1, game.starttPointsL, game.targetPointsL);
    BuildLanes(scene, 1, game.starttPointsR, game.targetPointsR);
    BuildRemover(scene);

    BuildPool(scene);
    BuildSwimmer(scene, *game._head);
    // The Environment is looked up among the scene's children and dereferenced, so this call has
    // to follow whatever adds it.
    PassTheDay(game, *scene.GetInChildren<Environment>());
    scene.AddChild("Camera", kCameraAt)
        .SetLocalEuler({5.5F, 0, 0})
        .Add<Camera>(CameraOptions{.fieldOfView = 34, .minAspect = 1.5F, .nearClip = 2});
}

}  // namespace

GameEntry Entry() {
    return {.bodyParts = {BodyPart::Head}, .buildScene = BuildScene};
}

}  // namespace trellis::HeadBallGame
