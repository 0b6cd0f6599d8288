/*
 * Moves the two figures and keeps their animator flags in step with what they are doing. The
 * avatar is stepped from outside, while the rival, once told to run, follows the ball by itself
 * each frame and may serve on the way. The rival's flags gate each other: Run clears the idle
 * flag, and Idle clears the rest.
 */
#include "games/ball/rally/characters.h"

#include "engine/animation/animator.h"
#include "games/ball/rally/body_input.h"
#include "games/ball/rally/court.h"
#include "games/ball/rally/rally_ball.h"

namespace trellis::rally {
namespace {

constexpr float kSwingSeconds = 1;
constexpr float kRivalSpeed = 20;
constexpr float kServiceReach = 1;

void StandStill(Animator& animator) {
    animator.SetBool("run", false);
    animator.SetBool("hit", false);
}

}  // namespace

void Avatar::Idle() {
    _isHitting = false;
    StandStill(*anim);
}

void Avatar::Swing() {
    if (std::exchange(_isHitting, true)) return;
    anim->SetBool("hit", true);
    After(Seconds(kSwingSeconds), [this] { Idle(); });
}

void Avatar::StepToLane(float shoulderX, float z, float speed) {
    const Vec3 lane{LaneOf(shoulderX), kGroundY, z};
    // MoveTowards stops exactly on the target, so the comparison below can be exact.
    object.SetLocalPosition(MoveTowards(object.LocalPosition(), lane, speed * Time().Delta()));
    anim->SetBool("run", object.LocalPosition().x != lane.x);
}

void Rival::Idle() {
    // Repeated calls do nothing until Run has cleared the flag.
    if (std::exchange(_isIdle, true)) return;
    StopAllSequences();
    _isRunning = _isHitting = _playedTurn = false;
    StandStill(*aim);
}

void Rival::Run(bool isToServicePos) {
    if (_isRunning || _isHitting) return;
    _isIdle = false;
    _isRunning = true;
    _isRunToServicePos = isToServicePos;
    aim->SetBool("run", true);
}

void Rival::OnUpdate() {
    if (!_isRunning || _playedTurn) return;
    const Vec3 target{ball->CourtPosition().x, kGroundY, baselineZ_};
    object.SetLocalPosition(MoveTowards(object.LocalPosition(), target, kRivalSpeed * Time().Delta()));
    if (!_isRunToServicePos) return;
    const float distance = std::abs(object.LocalPosition().x - target.x);
    if (logsRunToService_) LogInfo(">>>>>>>>>> {}", distance);
    if (distance >= kServiceReach) return;
    // Cleared before serving, so one run serves once; _isRunning stays set, and the rival goes on
    // following the ball.
    _isRunToServicePos = false;
    PlayService();
    ball->DoOpponentService();
}

}  // namespace trellis::rally
