/*
 * Assembles the game's scene: controller, HUD frame, sounds, camera rig, feet, cars, pools and
 * village. The controller is made first and the builders fill its handles as they go; the camera
 * comes before the feet and cars because shoes and hit effects need it. Markers and trigger lines
 * ride on the rig, so they keep pace with the cars, while a placed obstacle stands still in the
 * world and is driven up to, then passed.
 */
#include "art/effects.h"
#include "art/motion.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/particle_system.h"
#include "frame/game_entry.h"
#include "frame/opening_hint.h"
#include "games/riding/dual_cars/game_controller_dual_cars.h"
#include "games/riding/dual_cars/levels.h"
#include "games/riding/dual_cars/looks.h"
#include "games/riding/dual_cars/pools.h"
#include "games/riding/dual_cars/sound_manager.h"
#include "games/riding/dual_cars/triggers.h"
#include "tracking/body_follower.h"

namespace trellis::DualCar {
namespace {

using namespace art;
using Game = GameController_DualCars;

constexpr float kCameraZ = -20;
constexpr float kMarkerZ = 90;
constexpr float kLeft = -1;
constexpr float kRightSide = 1;

// Offsets are from the outer lane, where the car rests; `side` is its road's and `way` its move's.
AnimationClip LaneChange(const std::string& name, float side, float way) {
    // For the red car, whose side is -1, the inner lane is 1.64 to the right: from x -2.87 to
    // -1.23.
    const Vec3 inner = kRight * (-side * 2 * kLaneOffset);
    // A move towards the road's own side ends in the outer lane, so it starts from the inner one;
    // otherwise the two keys change places.
    const bool outwards = way == side;
    return AnimationClip(name, kLaneChangeSeconds)
        .Move("Car", {{0, outwards ? inner : Vec3(0)}, {kLaneChangeSeconds, outwards ? Vec3(0) : inner}})
        .Turn("Body", {{0, {}}, {kLaneChangeSeconds / 2, {0, 0, -way * 28}}, {kLaneChangeSeconds, {}}});
}

// The parent of the script's object drives up the road, and its animator changes the lanes.
template <class Script>
Script& BuildCar(Object& scene, Object& camera, const std::string& name, float side, Color color) {
    // Each level of the hierarchy has its own mover: the controller translates the driver, the
    // clips shift Car and tilt Body, and the hit tweens punch Paint. Merging two of them would let
    // one overwrite another.
    Object& driver = scene.AddChild(name, kRight * side * (kRoadX + kLaneOffset));
    Object& car = driver.AddChild("Car");
    car.Add<BoxCollider2D>(kCarReach).isTrigger = true;
    Object& paint = car.AddChild("Body").AddChild("Paint");
    DressCar(paint, color);
    // The clip names must match the ones the controller cross-fades to, such as red_left_anim.
    driver.Add<Animator>()
        .AddState(AnimationClip("rest", 1))
        .AddState(LaneChange(name + "_left_anim", side, kLeft))
        .AddState(LaneChange(name + "_right_anim", side, kRightSide));

    auto& script = car.Add<Script>();
    script.met.Connect(paint, [&paint, &camera](Vec3 at, bool circle) {
        if (circle) {
            PlaySparkles(paint, at - kForward, 1.1F);
            PlayShockWave(paint, at - kForward, 1.1F);
            tween::PunchScale(paint, {0.2F, 0.2F, 0}, 0.3F, 5);
        } else {
            PlayExplosion(paint, at - kForward, 0.9F);
            tween::PunchRotation(paint, {0, 0, 35}, 0.7F, 6);
            Shake(camera, 0.1F);
        }
    });
    return script;
}

// Stays hidden until the first cube is hit. playOnEnable is off because CarScript::Meet shows it
// and then calls Play itself.
ParticleSystem& BuildSplinters(Object& scene, Color color) {
    return scene.AddChild("Splinters")
        .SetActive(false)
        .Add<ParticleSystem>(ParticleOptions{.burst = 22,
                                             .duration = 0.05F,
                                             .playOnEnable = false,
                                             .speed = {3, 7},
                                             .drag = 3,
                                             .size = {0.14F, 0.28F},
                                             .colors = {color, Deeper(color), kWhite},
                                             .look = ParticleLook::Confetti});
}

void BuildCars(Object& scene, Game& game, Object& camera) {
    auto& red = BuildCar<RedCarScript>(scene, camera, "red", kLeft, kRed);
    red.redExplosion = BuildSplinters(scene, kRed);
    game.redCar = red.object.Parent();
    game.redCarAnimator = game.redCar->Require<Animator>();

    auto& blue = BuildCar<BlueCarScript>(scene, camera, "blue", kRightSide, kBlue);
    blue.blueExplosion = BuildSplinters(scene, kBlue);
    game.blueCar = blue.object.Parent();
    game.blueCarAnimator = game.blueCar->Require<Animator>();
    // The source is looked up when a lane changes, so it need not exist while the scene is being
    // built.
    game.changedLane.Connect(scene, [] { SoundManagerScript::tapAudioSource->Play(); });
}

Template Obstacle(const char* tag, float reach, const Template& dress) {
    // Captures by value, because the reach and dress are used after this call returns, whenever
    // the pool builds an object. The tag stays a bare pointer, so its text must outlive the
    // template.
    return [=](Object& obstacle) {
        obstacle.tag = tag;
        obstacle.Add<CircleCollider2D>(reach);
        dress(obstacle);
    };
}

void BuildPools(Object& scene) {
    auto& pools = scene.AddChild("Pools").Add<NewObjectPoolingScript>();
    pools.blueCirclePooledObject = Obstacle(kBlueTags.circle, kCircleReach, CircleLook(kBlue));
    pools.redCirclePooledObject = Obstacle(kRedTags.circle, kCircleReach, CircleLook(kRed));
    pools.blueCubePooledObject = Obstacle(kBlueTags.cube, kCubeReach, CubeLook(kBlue));
    pools.redCubePooledObject = Obstacle(kRedTags.cube, kCubeReach, CubeLook(kRed));
    pools.blueCirclePooledAmount = pools.redCirclePooledAmount = 3;
    pools.blueCubePooledAmount = pools.redCubePooledAmount = 3;
}

// Gives the left lane, then the right, so index 0 is the outer lane for red and the inner one for
// blue. On the blue road they are at x 1.23 and 2.87.
std::vector<Handle<Object>> BuildMarkers(Object& rig, float side) {
    std::vector<Handle<Object>> markers;
    for (float lane : {-kLaneOffset, kLaneOffset})
        markers.emplace_back(
            rig.AddChild("Marker", {side * kRoadX + lane, kOutOfSight, kMarkerZ - kCameraZ}));
    return markers;
}

// A line across both roads, `y` above the camera.
Object& AddLine(Object& rig, float y) {
    Object& line = rig.AddChild("Line", kUp * y);
    // The box hangs down from `y`, so its top edge is the line that obstacles meet as the rig
    // climbs.
    line.Add<BoxCollider2D>(Vec2(4 * kRoadX, 1), Vec2(0, -0.5F)).isTrigger = true;
    return line;
}

// The car's centre is 2.5 below the camera and its lower edge 3. A circle of reach 0.45 leaves it
// with its centre at -3.45, which is when it first touches the sensor's top at -3.9.
Object& BuildCamera(Object& scene, Game& game) {
    // The controller moves the rig each frame, while the shake on a hit is given to the child
    // camera, so the two don't fight.
    Object& rig = scene.AddChild("CameraRig", {0, Game::kCameraLead, kCameraZ});
    game.myCam = rig;
    game.redPosList = BuildMarkers(rig, kLeft);
    game.bluePosList = BuildMarkers(rig, kRightSide);
    // A circle touches the sensor just as it is out of the cars' reach.
    AddLine(rig, -Game::kCameraLead - kCarReach.y / 2 - 2 * kCircleReach).Add<SensorMissedCircle>();
    // Its top is at -6.05, so a circle touches it with its centre 5.6 below the camera.
    AddLine(rig, -kOutOfSight - kCircleReach).Add<BottomGroundScript>();

    Object& camera = rig.AddChild("Camera");
    camera.Add<Camera>(CameraOptions{.orthographic = true,
                                     .orthographicSize = 4.3F,
                                     .minAspect = 1.5F,
                                     .farClip = 60,
                                     .clear = ClearMode::Color,
                                     .backgroundColor = kGrassLight});
    camera.Add<Environment>(
        Atmosphere{.sunElevation = 38, .sunAzimuth = 215, .hazeStrength = 0, .shadowRange = 0});
    return camera;
}

Object& BuildFoot(Object& camera, BodyPointIndex ankle, float side, Color color) {
    Object& foot = camera.SceneRoot().AddChild("Foot");
    foot.Add<BodyFollower>(BodyMapping{.point = ankle, .scale = {1, 1}, .smoothing = 0.07F});
    AddShoe(camera, foot, side, color);
    return foot;
}

void BuildScene(Object& scene) {
    auto& game = scene.AddChild("Controller").Add<Game>();
    HudCanvas& hud = BuildGameFrame(game, {.stars = {kStars},
                                           .music = music::kRace,
                                           .sceneTakesOverModule = true,
                                           .startText1 = "dualcars.left",
                                           .startText2 = "dualcars.right"});
    AddOpeningHint(hud, "dualcars.hint", {.icon = "icons/star", .at = {0, 262}, .width = 720}, 6.1F);
    scene.AddChild("Sounds").Add<SoundManagerScript>();
    Object& camera = BuildCamera(scene, game);
    game._leftFoot = BuildFoot(camera, BodyPointIndex::LeftAnkle, kLeft, kRed);
    game._rightFoor = BuildFoot(camera, BodyPointIndex::RightAnkle, kRightSide, kBlue);
    BuildCars(scene, game, camera);
    BuildPools(scene);
    BuildVillage(scene, camera);
}

}  // namespace

GameEntry Entry() {
    return {.bodyParts = {BodyPart::LeftFoot, BodyPart::RightFoot}, .buildScene = BuildScene};
}

}  // namespace trellis::DualCar
