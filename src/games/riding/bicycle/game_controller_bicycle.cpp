/*
 * Links body tracking to the bike: shoulder tilt becomes the steering angle each frame once the
 * game has started, and a hand circle in either direction calls the same Accelerate. StartGame
 * switches on the bike, circle detector, camera and timer together.
 */
#include "games/riding/bicycle/game_controller_bicycle.h"

#include "frame/hud/hud_canvas.h"
#include "tracking/motion_module_v2.h"

namespace trellis::Bicycle {
namespace {

constexpr int kPlaySeconds = 90;
constexpr int kEncouragementMs = 2000;

}  // namespace

void GameController_Bicycle::OnStart() {
    _instance = this;
    const auto& body = MotionModuleV2::Instance->_bodyPoints;
    shoulderL = body[BodyPointIndex::LeftShoulder];
    shoulderR = body[BodyPointIndex::RightShoulder];
    if (!stableModule->IsActive()) TakeOverModule();
}

void GameController_Bicycle::StartGame() {
    GameController::StartGame();
    bike->SetActive(true);
    circleDetector->SetActive(true);
    // The scene's CentreOnRider sequence waits for this before it moves the camera's target from
    // the opening view to the one for riding.
    camSwitch->SetEnabled(true);
    control->GameStart();
    HudCanvas::Instance->StartTimer(kPlaySeconds);
}

void GameController_Bicycle::OnUpdate() {
    if (_gameStarted) control->SetAngle(-TiltAngle(shoulderL->LocalPosition(), shoulderR->LocalPosition()));
}

void GameController_Bicycle::OnRotateR() {
    LogInfo("RRRRRRRRRRRRR");
    control->Accelerate();
}

void GameController_Bicycle::OnRotateL() {
    LogInfo("LLLLLLLLLLLLL");
    control->Accelerate();
}

void GameController_Bicycle::ShowEncouragement() {
    RunAsync(Encourage());
}

Sequence GameController_Bicycle::Encourage() {
    encouragement->SetActive(true);
    co_await Milliseconds(kEncouragementMs);
    encouragement->SetActive(false);
}

}  // namespace trellis::Bicycle
