/*
 * Makes the opponent jump for a header: animation and tweened hop start together, and a timer ends
 * the jump.
 */
#include "games/ball/header_rally/opponent_head_ball.h"

#include "engine/animation/animator.h"
#include "engine/scene/tween.h"

namespace trellis::HeadBall {
namespace {

constexpr float kJumpSeconds = 1;
constexpr float kJumpFade = 0.1F;

}  // namespace

void PlayJump(Animator& figure) {
    figure.CrossFade("jump", kJumpFade);
    // The last jump may not have landed yet.
    tween::KillAll(figure.object);
    tween::LocalJump(figure.object, Vec3(0), kJumpHeight, 1, kJumpSeconds);
}

void OpponentHeadBall::Jump() {
    // A jump in progress swallows further calls, and Rival::Run is refused too while this flag is
    // set.
    if (std::exchange(_isHitting, true)) return;
    PlayJump(*aim);
    After(Seconds(kJumpSeconds), [this] {
        _isHitting = false;
        aim->SetBool("run", false);
    });
}

}  // namespace trellis::HeadBall
