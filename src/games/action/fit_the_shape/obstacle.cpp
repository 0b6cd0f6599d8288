/*
 * Sizes a door, announces it, then slides the wall or gem down the track until it is destroyed
 * past z = -10.
 */
#include "games/action/fit_the_shape/obstacle.h"

#include "games/action/fit_the_shape/game_controller_fit_the_shape.h"

namespace trellis::ShiftTheShape {
namespace {

constexpr float kEndOfTrack = -10;

}  // namespace

Sequence Obstacle::Begin() {
    const float width = Random().Range(0.4F, 0.9F);
    // A width of 0.5 gives a height of 0.8: an opening of 1.85 by 2.96, which takes shapes from
    // 0.15 to 0.96.
    if (door) door->SetLocalScale({width, 1.3F - width, 0.6F});
    shaped.Raise();
    co_await EndOfFrame();
    speed = GameController_FitTheShape::_instance->_obstacleSpeed;
}

void Obstacle::RandomToJump() {
    if (Random().Range(0, 3) != 0) return;
    door->SetActive(false);
    jumpCube->SetActive(true);
}

void Obstacle::OnLateUpdate() {
    object.Translate(-object.Forward() * speed * GameController_FitTheShape::_instance->PlayDelta());
    if (crossed || object.Position().z >= kEndOfTrack) return;
    crossed = true;
    object.Destroy();
}

}  // namespace trellis::ShiftTheShape
