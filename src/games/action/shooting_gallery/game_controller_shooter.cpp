/*
 * Runs a round: even levels show one set of targets at a time and move on once enough hits are
 * counted, while odd levels keep a single gallery up. Hits arrive through TargetShot, which starts
 * ChangeSet as a coroutine; the two share _shots and _targetsLevel.
 */
#include "games/action/shooting_gallery/game_controller_shooter.h"

#include "frame/hud/hud_canvas.h"

namespace trellis::Shooter {
namespace {

constexpr int kPlaySeconds = 100;

}  // namespace

void GameController_Shooter::OnStart() {
    _instance = this;
    if (!stableModule->IsActive()) TakeOverModule();
}

void GameController_Shooter::StartGame() {
    GameController::StartGame();
    gun->SetActive(true);
    gunL->SetActive(true);
    _type1 = lvl % 2 == 0;
    (_type1 ? game : game2)->SetActive(true);
    if (_type1) targets.at(_targetsLevel)->SetActive(true);
    HudCanvas::Instance->StartTimer(kPlaySeconds);
}

void GameController_Shooter::EndGame() {
    GameController::EndGame();
    gun->SetActive(false);
}

void GameController_Shooter::TargetShot() {
    if (_gameEnded) return;
    ++_shots;
    LogInfo(">>>>>>>>>>> {}", _shots);
    const Vec3 from{Random().Range(-200, 200), Random().Range(-16, -13), -50};
    HudCanvas::Instance->GiveStar(from, 1, true, 1);
    // Hits during the pause still earn stars, but must not start a second change, which would skip
    // a set.
    if (_type1 && _shots >= reqShots.at(_targetsLevel) && !change_.IsRunning())
        change_ = RunAsync(ChangeSet());
}

Sequence GameController_Shooter::ChangeSet() {
    setCompleted.Raise(*targets.at(_targetsLevel));
    co_await Milliseconds(kSetPauseMs);
    // The game may have ended during the pause; going on could show another set or end it twice.
    if (_gameEnded) co_return;
    _shots = 0;
    targets.at(_targetsLevel)->SetActive(false);
    if (++_targetsLevel < std::ssize(targets)) {
        targets[_targetsLevel]->SetActive(true);
    } else {
        EndGame();
    }
}

}  // namespace trellis::Shooter
