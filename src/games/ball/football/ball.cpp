/*
 * Runs the cycle of shots as one endless coroutine: put the ball back, wait, kick, wait, judge,
 * wait. The waits count real time, so the game's time scale does not change the rhythm of the
 * shots. Listeners follow along through placed and kicked, and the result goes straight to the
 * HUD.
 */
#include "games/ball/football/ball.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/tween.h"
#include "frame/game_controller.h"
#include "frame/hud/hud_canvas.h"

namespace trellis::Football {
namespace {

constexpr float kSecondsToJudge = 4;
constexpr float kSecondsToReset = 2;
constexpr float kForce = 350;
constexpr float kSpread = 0.27F;
constexpr float kLowestLift = 0.8F;
constexpr float kHighestLift = 1.2F;
constexpr float kCameraNearZ = -3;
constexpr float kCameraFarZ = -10;
constexpr int kSaveScore = 3;
constexpr int kGoalScore = -1;

}  // namespace

void Ball::OnStart() {
    rg = object.Require<Rigidbody>();
    startPos = object.LocalPosition();
    Run(ShootForEver());
}

Sequence Ball::ShootForEver() {
    for (;;) {
        // Stopped first, so that the last shot's speed does not carry the ball off its spot again.
        rg->Stop();
        object.SetLocalPosition(startPos);
        placed.Raise();
        co_await UnpausedSeconds(kSecondsToKick);
        Kick();
        co_await UnpausedSeconds(kSecondsToJudge);
        Judge();
        co_await UnpausedSeconds(kSecondsToReset);
    }
}

Sequence Ball::UnpausedSeconds(float seconds) {
    // Ends on the frame nearest to the time asked for: with frames of 0.3, one second ends after
    // three (0.9), not four (1.2).
    while (seconds > Time().RealDelta() / 2) {
        co_await NextFrame();
        if (!GameController::instace->IsPaused()) seconds -= Time().RealDelta();
    }
}

void Ball::Kick() {
    // At most 0.27 sideways for 1 forward: over the 7.55 from spot to goal line that is about
    // 2.04, inside the posts at 2.45.
    const float across = Random().Range(-kSpread, kSpread);
    const float lift = Random().Range(kLowestLift, kHighestLift);
    rg->AddForce(kForce * Vec3(across, lift, 1));
    tween::LocalMove(*camTransform, tween::Axis::Z, kCameraNearZ, 1);
    kicked.Raise();
}

void Ball::Judge() {
    HudCanvas& hud = *HudCanvas::Instance;
    if (object.LocalPosition().z < kGoalLineZ) {
        hud.PlayerGetPoint(1, true);
        hud.GetScore(kSaveScore);
    } else {
        hud.OpponentGetPoint(1, true);
        hud.GetScore(kGoalScore);
    }
    tween::LocalMove(*camTransform, tween::Axis::Z, kCameraFarZ, 1);
}

}  // namespace trellis::Football
