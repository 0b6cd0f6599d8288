/*
 * Finds the two wrists at the start, sets a timer of 30 seconds going with play, and while play is
 * on draws each effect towards its wrist on every update.
 */
#include "games/action/music_touch/game_controller_musical.h"

#include "frame/hud/hud_canvas.h"
#include "tracking/motion_module_v2.h"

namespace trellis::Musical {
namespace {

constexpr int kPlaySeconds = 30;
constexpr float kFollowRate = 20;

}  // namespace

void GameController_Musical::OnStart() {
    _instance = this;
    handR = MotionModuleV2::Instance->_bodyPoints[BodyPointIndex::RightWrist];
    handL = MotionModuleV2::Instance->_bodyPoints[BodyPointIndex::LeftWrist];
    TakeOverModule();
}

void GameController_Musical::StartGame() {
    GameController::StartGame();
    HudCanvas::Instance->StartTimer(kPlaySeconds);
}

void GameController_Musical::OnUpdate() {
    if (!_gameStarted) return;
    Follow(*effectR, *handR);
    Follow(*effectL, *handL);
}

void GameController_Musical::Follow(Object& effect, const Object& hand) const {
    // At 60 updates a second each step covers a third of the gap that is left, which smooths the
    // tracker's jumps. The hand's depth is dropped, so the effects stay at z = 0.
    const Vec2 at = Lerp(effect.LocalPosition(), hand.Position(), kFollowRate * Time().Delta());
    effect.SetLocalPosition({at, 0});
}

}  // namespace trellis::Musical
