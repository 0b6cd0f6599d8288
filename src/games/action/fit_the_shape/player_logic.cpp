/*
 * Turns the mean height of hands and shoulders into the block's shape, and contacts into score and
 * new walls. PlayerLogic's own collider stays on the ground and meets the Respawn box that calls
 * the next wall and gem, while CubeCollisionDetection sits on the block that jumps and scores what
 * it hits.
 */
#include "games/action/fit_the_shape/player_logic.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "games/action/fit_the_shape/game_controller_fit_the_shape.h"
#include "games/action/fit_the_shape/obstacle.h"
#include "platform/services.h"

namespace trellis::ShiftTheShape {
namespace {

constexpr float kMostShape = 1.5F;
constexpr float kPathEnd = 75;
constexpr float kWallAhead = 120;
constexpr float kGemAhead = 90;
constexpr float kGemHeight = 1.35F;

GameController_FitTheShape& Game() {
    return *GameController_FitTheShape::_instance;
}

}  // namespace

void PlayerLogic::OnStart() {
    _startAverageY = AverageY();
    LogInfo("AAAAAAAAAAAAAAAAAAAAAAAAAA {}", _startAverageY);
}

float PlayerLogic::AverageY() const {
    return (rhand->Position().y + lhand->Position().y + rShoulder->Position().y + lShoulder->Position().y) /
           4;
}

void PlayerLogic::OnFixedUpdate() {
    if (!Game().IsPlaying()) return;
    LayPath();
    _averageY = AverageY();
    // Both hands raised by 1.2 with the shoulders still lift the mean by 0.6, a shape of 0.5.
    SetShape((_averageY - _startAverageY) / kHeightPerShape);
}

void PlayerLogic::LayPath() {
    const float length = kPathEnd - object.Position().z;
    showPath->SetLocalScale({Vec2(showPath->LocalScale()), length}).SetLocalPosition({0, 0, length / 2});
    showPathEndBox->SetLocalPosition({0, 0, length - 0.1F});
}

void PlayerLogic::SetShape(float shape) {
    scaleDelat = Clamp(shape, -kMostShape, kMostShape);
    cube->SetLocalScale({2 - scaleDelat, 2 + scaleDelat, 1});
    // Moving the centre by half the change keeps the base in place: shape 1 gives 1 by 3, centred
    // at 0.5, with its base still at -1.
    cube->SetLocalPosition({0, scaleDelat / 2, cube->LocalPosition().z});
}

void PlayerLogic::OnPress() {
    mouseYPos = Input().pointer.y;
}

void PlayerLogic::OnDrag() {
    const float moved = Input().pointer.y - std::exchange(mouseYPos, Input().pointer.y);
    SetShape(scaleDelat + mouseDragSensitivity * moved / static_cast<float>(Platform().screen.height));
}

void PlayerLogic::Jump() {
    // EndJump clears isJumping when the clip ends, so a second jump cannot start in the air.
    if (isJumping || !Game().IsPlaying()) return;
    isJumping = true;
    anim->CrossFade("jump", 0);
    jumped.Raise();
}

void PlayerLogic::OnTriggerEnter(Collider& other) {
    if (other.object.tag != "Respawn") return;
    const float z = object.Position().z;
    // RandomToJump must run before shaped is raised, as DressWall asks then whether the wall is a
    // hurdle.
    Instantiate(obstaclePrefab, {0, 0, z + kWallAhead}).Require<Obstacle>().RandomToJump();
    Instantiate(gemPrefab, {0, kGemHeight, z + kGemAhead});
}

void CubeCollisionDetection::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.object.tag;
    // Also drops Respawn, which the block can meet too. The tags let through sit on direct
    // children of a wall or gem, so Parent is the whole thing.
    if (tag != "Item" && tag != "Obstacle" && tag != "Fruit") return;
    Object& owner = *other.object.Parent();
    // A wall has several colliders, and counts once.
    if (owner.IsDestroyPending() || !Game().IsPlaying()) return;
    tag == "Obstacle" ? Game().WrongHit() : Game().RightHit();
    touched.Raise(other.object);
    if (tag != "Item") owner.Destroy();
}

}  // namespace trellis::ShiftTheShape
