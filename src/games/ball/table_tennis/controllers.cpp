/*
 * Takes the game from set-up through its rallies to the end of time. Each out ball starts a new
 * wait for a serve, and CheckServe and GiveStreakPoints leave the serve and the reward to the
 * derived controllers.
 */
#include "games/ball/table_tennis/controllers.h"

#include "engine/render/mesh_renderer.h"
#include "tracking/motion_module_v2.h"

namespace trellis::TableTennis {

namespace {
constexpr rally::MusicPitch kMusicPitch{.first = 0.8F, .perLevel = 0.025F};
}

void TableTennisController::OnStart() {
    rightHand = MotionModuleV2::Instance->_bodyPoints[BodyPointIndex::RightWrist];
    enviros.at(lvl).Activate();
    tableMat->SetMaterial(tableMats.at(lvl));
    if (!stableModule->IsActive()) TakeOverModule();
}

void TableTennisController::StartGame() {
    GameController::StartGame();
    StartRallies(playSeconds_, kMusicPitch);
    StartCheckSwing();
    ball->SetStartPos();
}

void TableTennisController::StartCheckSwing() {
    served = false;
    serveCheck_.Stop();
    if (!_gameEnded) serveCheck_ = Run(CheckServe());
}

void TableTennisController::CorrectHit() {
    // Hits 1, 3 and 5 of a rally lengthen the streak and 2 and 4 do not, yet each one pays points
    // for the streak so far.
    _added = !_added;
    if (_added) ++_currentHit;
    SpeedUp();
    GiveStreakPoints();
}

void TableTennisController::OutBall() {
    StartCheckSwing();
    _added = false;
    RallyController::OutBall();
}

void TableTennisController::EndTime() {
    GameController::EndTime();
    // A wait still running could otherwise serve after the end.
    serveCheck_.Stop();
    racquet->SetActive(false);
    pulsingPos->SetActive(false);
    ball->EndGame();
}

}  // namespace trellis::TableTennis
