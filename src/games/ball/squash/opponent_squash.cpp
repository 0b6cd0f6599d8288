/*
 * Moves the partner along its line after the ball and switches it between idling, running and
 * hitting; SetState keeps the flags and the animator in step.
 */
#include "games/ball/squash/opponent_squash.h"

#include "engine/animation/animator.h"
#include "games/ball/rally/court.h"
#include "games/ball/squash/squash_ball.h"

namespace trellis::Squash {
namespace {

constexpr float kSpeed = 30;
constexpr float kLeftmostX = -8;
constexpr float kSwingSeconds = 1;

}  // namespace

void OpponentSquash::OnUpdate() {
    if (!_isRunning) return;
    // The ball is followed sideways only, and no further left than -8: with the ball at -12 the
    // partner stops at -8.
    const Vec3 target{std::max(ball->object.LocalPosition().x, kLeftmostX), rally::kGroundY, kLineZ};
    object.SetLocalPosition(MoveTowards(object.LocalPosition(), target, kSpeed * Time().Delta()));
}

void OpponentSquash::Idle() {
    SetState(false, false);
}

void OpponentSquash::Run() {
    if (!_isHitting) SetState(true, false);
}

void OpponentSquash::Hit() {
    if (!_isRunning) return;
    SetState(false, true);
    ball->OpponentHit();
    // Run is ignored while _isHitting is set, so the partner can't set off in mid-swing.
    After(Seconds(kSwingSeconds), [this] { Idle(); });
}

void OpponentSquash::SetState(bool running, bool hitting) {
    _isRunning = running;
    _isHitting = hitting;
    aim->SetBool("run", running);
    aim->SetBool("hit", hitting);
}

}  // namespace trellis::Squash
