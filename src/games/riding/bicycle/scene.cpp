#include "art/curves.h"
#include "art/effects.h"
#include "art/equipment.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "frame/game_entry.h"
#include "frame/game_scene.h"
#include "games/riding/bicycle/bike_builder.h"
#include "games/riding/bicycle/course_scenery.h"
#include "games/riding/bicycle/ride_effects.h"
#include "games/riding/bicycle/star_3d.h"

namespace trellis::Bicycle {
namespace {

using namespace art;

// A star's world position is also where its point starts on the screen. From this far down, that is at the
// rear wheel, where it does not hide the next star.
const Vec3 kCoursePlace{0, -200, 0};
constexpr float kStarHeight = 1.15F;
constexpr float kStarRadius = 0.72F;
constexpr float kStarReach = 0.85F;
// Behind the bike's middle, beyond the reach of its rear wheel.
constexpr float kStarPassed = 2;
constexpr float kOpeningYaw = -62;
// From behind, up and a little to the right, so that the bike's side and its turning pedals show under the
// rider, who would otherwise seem to run.
const Vec3 kCameraTarget{-0.6F, 1.9F, 1.6F};
const Vec3 kCameraTurn{0, 24, 0};
constexpr float kCameraDistance = 6.6F;
constexpr float kCameraHeight = 2.4F;
// Ahead of the rider, who would otherwise stand behind the count-down's numbers.
const Vec3 kOpeningTarget{0, 1.8F, 3};

Template StarTemplate(AudioSource& sfx) {
    MeshBuilder star, spot;
    AddStar(star, {.scale = kStarRadius}, kYellow);
    // A dark rim keeps it clear against sand and planks.
    star.Extrude({}, StarOutline(1.27F * kStarRadius, 0.68F * kStarRadius), 0.1F, 0.03F, kOrangeDark);
    spot.Glow({}, Vec2(0.9F), kYellowLight.WithAlpha(0.8F), kYellowLight.WithAlpha(0), {90, 0, 0});
    return [&sfx, starMesh = star.Build(), spotMesh = spot.Build()](Object& object) {
        object.Add<SphereCollider>(kStarReach, kUp * kStarHeight).isTrigger = true;
        Object& look = object.AddChild("Look");
        AddModel(look, "Spot", spotMesh, {.at = kUp * 0.12F, .material = {.unlit = true}});
        Object& model = AddModel(look, "Star", starMesh,
                                 {.at = kUp * kStarHeight, .material = {.gloss = 1, .emission = 0.85F}});
        model.Add<Sway>(Vec3(0, 35, 6), 1.6F);
        model.Add<Bob>(kUp * 0.1F, 1.3F);
        PopIn(look, 1, 0.6F);

        auto& rules = object.Add<Star3D>();
        rules.sfx = sfx;
        rules.taken.Connect(rules, [&model] {
            PlaySparkles(model, model.Position() + model.Parent()->Forward() * 2.F, 1.4F);
        });
    };
}

StarTrail& BuildStars(Object& scene, Course& course, Object& bike) {
    auto& trail = scene.AddChild("Stars").Add<StarTrail>();
    auto& sfx = trail.object.Add<AudioSource>();
    sfx.clip = sound::kCoin;
    trail.course = course;
    trail.bike = bike;
    // Once the bike is past it, a missed one shrinks away long before the camera comes up to it.
    trail.starPrefab = [dress = StarTemplate(sfx), passer = Handle<Object>(bike)](Object& star) {
        dress(star);
        star.Find("Look")->Add<ShrinkWhenPassed>(passer, kStarPassed);
    };
    return trail;
}

Sequence CentreOnRider(Handle<camSwitcher> follower) {
    while (!follower->IsEnabled()) co_await NextFrame();
    tween::LocalMove(*follower->cameraTarget, kCameraTarget, 1);
    tween::LocalRotate(*follower->cameraTarget, kCameraTurn, 1);
}

// It waits beside the rider, and swings round behind the bike when the ride starts.
camSwitcher& BuildCamera(Object& scene, Object& bike) {
    auto& follower = scene.AddChild("Camera").Add<camSwitcher>();
    follower.object.Add<Camera>(CameraOptions{.fieldOfView = 56, .minAspect = 1.5F});
    follower.backCamera = follower.object;
    follower.cameraTarget = bike.AddChild("CameraTarget", kOpeningTarget);
    follower.dist = kCameraDistance;
    follower.height = kCameraHeight;
    follower.SetEnabled(false);
    follower.Place(bike.WorldEuler().y + kOpeningYaw, bike.Position().y + 3.2F);
    follower.Run(CentreOnRider(follower));
    return follower;
}

void BuildControls(Object& scene, GameController_Bicycle& game) {
    game.control = scene.AddChild(controlHub::kObjectName).Add<controlHub>();
    game.circleDetector = scene.AddChild("CircleDetector").SetActive(false);
    auto& circles = game.circleDetector->Add<CircleGesture>();
    circles.onCircleClockwise.Connect(game, [&game] { game.OnRotateR(); });
    circles.onCircleCounterclockwise.Connect(game, [&game] { game.OnRotateL(); });
}

void BuildScene(Object& scene) {
    const Level& level = kLevels.at(ChosenLevel());
    auto& game = scene.AddChild("Controller").Add<GameController_Bicycle>();
    GameSetup setup{.music = level.theme == Theme::Beach ? music::kIsland : music::kAdventure};
    for (const Level& each : kLevels) setup.stars.push_back(each.stars);
    HudCanvas& hud = BuildGameFrame(game, setup);
    game.encouragement = AddHint(hud, "wellDone", {.icon = "icons/star", .width = 520});
    BuildControls(scene, game);

    auto& course = scene.AddChild("Course", kCoursePlace).Add<Course>(level.course);
    BuildCourseScenery(course.object, course, level);
    Object& bike = BuildBike(scene, level.bike).object;
    game.bike = bike.SetPosition(kCoursePlace + course.PointAt(0)).SetRotation(Euler(0, course.YawAt(0), 0));
    game.camSwitch = BuildCamera(scene, bike);
    bike.Add<RideEffects>(game, BuildStars(scene, course, bike), hud);
}

}  // namespace

GameEntry Entry() {
    return {.levels = kLevels.size(),
            .bodyParts = {BodyPart::Torso, BodyPart::LeftArm, BodyPart::RightArm, BodyPart::LeftHand,
                          BodyPart::RightHand},
            .buildScene = BuildScene};
}

}  // namespace trellis::Bicycle
