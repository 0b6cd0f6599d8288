/*
 * Builds the scene: controller, HUD, camera, player, the first two walls and the track. BuildWall
 * and GemTemplate also serve as the templates from which PlayerLogic makes later walls and gems.
 * Contacts are told apart by tag: Respawn calls the next wall, Item is the reward behind it, and
 * Obstacle and Fruit are what the block hits. The player and the first walls are built disabled
 * and wait for GameStart.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/draggable.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "frame/game_entry.h"
#include "frame/opening_hint.h"
#include "games/action/fit_the_shape/game_controller_fit_the_shape.h"
#include "games/action/fit_the_shape/levels.h"
#include "games/action/fit_the_shape/looks.h"
#include "games/action/fit_the_shape/obstacle.h"
#include "games/action/fit_the_shape/player_logic.h"
#include "tracking/body_follower.h"

namespace trellis::ShiftTheShape {
namespace {

constexpr float kJumpSeconds = 1.25F;
constexpr float kJumpHeight = 2.4F;
// Smaller than it looks, so that a brush is forgiven.
const Vec3 kBlockReach{0.92F, 0.92F, 1};

Object& AddTagged(Object& parent, const std::string& tag, Vec3 at = {}) {
    Object& child = parent.AddChild(tag, at);
    child.tag = tag;
    return child;
}

// The wall round an opening of kDoorSize, which the door's scale stretches.
Object& BuildDoor(Object& wall) {
    // Long enough that the smallest door scale, 0.4, still leaves sides 12 high that reach past
    // the track's edge, so a jump does not clear a wall.
    constexpr float kReach = 30;
    Object& door = AddTagged(wall, "Obstacle");
    // The inner edge of a side lies at 1.85, half of kDoorSize: its centre at 16.85 less half of
    // 30.
    for (const float side : {-1.F, 1.F})
        door.Add<BoxCollider>(Vec3(kReach, kReach, 1), Vec3(side * (kDoorSize + kReach) / 2, kReach / 2, 0));
    door.Add<BoxCollider>(Vec3(kDoorSize, kReach, 1), Vec3(0, kDoorSize + kReach / 2, 0));
    return door;
}

void BuildWall(Object& object) {
    auto& wall = object.Add<Obstacle>();
    wall.door = BuildDoor(object);
    // Starts inactive; RandomToJump swaps it for the door. The box is 0.72 high, a little under
    // the 0.9 that is drawn.
    wall.jumpCube = AddTagged(object, "Obstacle", {0, kHurdleHeight * 0.4F, 0}).SetActive(false);
    wall.jumpCube->Add<BoxCollider>(Vec3(kTrackWidth, kHurdleHeight * 0.8F, 0.6F));
    // Ahead of the wall, so that one that is hit has called the next. The item rewards getting through.
    AddTagged(object, "Respawn", {0, 1, -2.5F}).Add<BoxCollider>(Vec3(1, 1, 2));
    // Stands behind the wall and reaches from 0 to 8, so a block in mid-jump touches it too.
    AddTagged(object, "Item", {0, 4, 2}).Add<BoxCollider>(Vec3(1, 8, 2));
    DressWall(wall);
}

Template GemTemplate() {
    return [dress = GemLook()](Object& gem) {
        // Has neither door nor hurdle; Obstacle is here for the movement and for the removal past
        // the block.
        gem.Add<Obstacle>();
        AddTagged(gem, "Fruit").Add<BoxCollider>(Vec3(1.4F));
        dress(gem);
    };
}

Object& BuildBodyPoint(Object& scene, BodyPointIndex point) {
    Object& object = scene.AddChild("BodyPoint");
    object.Add<BodyFollower>(BodyMapping{.point = point});
    return object;
}

void BuildJump(PlayerLogic& player) {
    const Vec3 top = kUp * kJumpHeight;
    player.anim = player.object.Add<Animator>();
    // The jump moves Lift, the child that BuildPlayer adds under that name, and leaves Cube to
    // SetShape, so shape and jump do not overwrite each other's position.
    player.anim->AddState(AnimationClip("idle", 1))
        .AddState(AnimationClip("jump", kJumpSeconds)
                      .Move("Lift", {{0, {}},
                                     {0.06F, top * 0.3F},
                                     {0.24F, top * 0.75F},
                                     {0.6F, top},
                                     {1, top * 0.75F},
                                     {1.19F, top * 0.25F},
                                     {kJumpSeconds, {}}})
                      .Signal(kJumpSeconds, "EndJump"));
    // These clips send one signal, at the moment the lift is back at 0, so its name need not be
    // checked.
    player.anim->signalled.Connect(player, [&player](const std::string&) { player.EndJump(); });
    // Without the module, letting go of the block still makes it jump.
    if (MotionModuleV2::Instance)
        MotionModuleV2::Instance->onJumped.Connect(player, [&player] { player.Jump(); });

    auto& touch = player.object.Add<Draggable>();
    touch.pressed.Connect(player, [&player] { player.OnPress(); });
    touch.dragged.Connect(player, [&player] { player.OnDrag(); });
    touch.released.Connect(player, [&player] { player.Jump(); });
}

PlayerLogic& BuildPlayer(Object& scene) {
    Object& object = scene.AddChild("Player", {0, 1, 0});
    object.Add<BoxCollider>(Vec3(2, 2, 1)).isTrigger = true;
    auto& player = object.Add<PlayerLogic>();
    player.SetEnabled(false);
    player.cube = object.AddChild("Lift").AddChild("Cube").SetLocalScale({2, 2, 1});
    // Takes on the cube's scale: at rest it covers 1.84 by 1.84 of the 2 by 2 block.
    player.cube->Add<BoxCollider>(kBlockReach).isTrigger = true;
    player.cube->Add<CubeCollisionDetection>();
    player.obstaclePrefab = BuildWall;
    player.gemPrefab = GemTemplate();
    player.rhand = BuildBodyPoint(scene, BodyPointIndex::RightWrist);
    player.lhand = BuildBodyPoint(scene, BodyPointIndex::LeftWrist);
    player.rShoulder = BuildBodyPoint(scene, BodyPointIndex::RightShoulder);
    player.lShoulder = BuildBodyPoint(scene, BodyPointIndex::LeftShoulder);
    BuildJump(player);
    return player;
}

void BuildScene(Object& scene) {
    auto& game = scene.AddChild("Controller").Add<GameController_FitTheShape>();
    HudCanvas& hud =
        BuildGameFrame(game, {.stars = {kStars}, .music = art::music::kDance, .sceneTakesOverModule = true});
    AddOpeningHint(hud, "fitshape.hint", {.icon = "icons/up-down-arrow", .at = {0, -376}, .width = 620},
                   0.3F);

    // Off to one side, so that the block does not hide the door.
    Object& camera = scene.AddChild("Camera", {4.2F, 5.4F, -17}).SetLocalEuler({8, -9.5F, 0});
    camera.Add<Camera>(CameraOptions{.fieldOfView = 30, .minAspect = 1.4F});
    PlayerLogic& player = BuildPlayer(scene);
    game.player = player.object;
    // Needs the cube that BuildPlayer has made, and sets the path objects that LayPath uses once
    // play begins.
    DressPlayer(player, camera);
    for (const float z : kFirstWallsZ) {
        Object& wall = scene.AddChild("Wall", {0, 0, z});
        // RandomToJump is not called here, so the first two walls keep their doors.
        BuildWall(wall);
        wall.Require<Obstacle>().SetEnabled(false);
        game.obstacles.emplace_back(wall);
    }
    BuildTrack(scene, camera);
    PassTheDay(game, *scene.GetInChildren<Environment>());
}

}  // namespace

GameEntry Entry() {
    return {.bodyParts = {BodyPart::LeftArm, BodyPart::RightArm, BodyPart::LeftHand, BodyPart::RightHand,
                          BodyPart::LeftLeg, BodyPart::RightLeg},
            .buildScene = BuildScene};
}

}  // namespace trellis::ShiftTheShape
