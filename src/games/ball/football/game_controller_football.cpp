/*
 * Steers the keeper by the player's tracked shoulders and elbows and runs the match around it.
 * OnStart fetches the body points, notes the camera's pose and dresses the scene. StartGame then
 * sets the speed and shows the level's ball, at level 0 by way of the tutorial. OnUpdate moves the
 * keeper, and CheckMovement watches the outcome to choose its steps.
 */
#include "games/ball/football/game_controller_football.h"

#include "engine/animation/animator.h"
#include "engine/scene/tween.h"
#include "frame/hud/hud_canvas.h"
#include "tracking/motion_module_v2.h"

namespace trellis::Football {
namespace {

constexpr int kPlaySeconds = 80;
constexpr float kFirstTimeScale = 0.6F;
constexpr float kTimeScalePerLevel = 0.05F;
constexpr float kKeeperSpeed = 2;
constexpr float kMostLean = 25;
constexpr float kLowestArm = -60;
constexpr float kHighestArm = 100;
constexpr float kMoveCheckSeconds = 0.2F;
constexpr float kLeastMove = 0.05F;
constexpr float kTutorialStep = 0.6F;
constexpr float kSecondHintSeconds = 5;

}  // namespace

void GameController_Football::OnStart() {
    _instance = this;
    const auto& body = MotionModuleV2::Instance->_bodyPoints;
    elbowR = body[BodyPointIndex::RightElbow];
    elbowL = body[BodyPointIndex::LeftElbow];
    shoulderR = body[BodyPointIndex::RightShoulder];
    shoulderL = body[BodyPointIndex::LeftShoulder];
    // Noted before the intro begins to move the camera, because StartGame returns it to this pose.
    _camStartPos = camera->LocalPosition();
    _camStartEuler = camera->LocalEuler();
    camera->Require<Animator>().SetEnabled(true);
    DressScene();
    if (!stableModule->IsActive()) TakeOverModule();
}

void GameController_Football::DressScene() {
    goalRed->SetActive(false);
    (Random().Range(0, 2) == 1 ? goalBule : goalRed)->SetActive(true);
    // Level 0 shows none and level 2 the first two; the size check holds level 4 to the three that
    // BuildInspectors makes.
    for (int i = 0; i < std::ssize(inspectors) && i < lvl; ++i) inspectors[i]->SetActive(true);
    // Hidden before the pick, which may well choose the first one again.
    chars.front()->SetActive(false);
    Random().Pick(chars)->SetActive(true);
    Random().Pick(hairs)->SetActive(true);
}

void GameController_Football::StartGame() {
    GameController::StartGame();
    Run(CheckMovement());
    // Level 0 runs at 0.6 of real speed, level 4 at 0.6 + 4 * 0.05 = 0.8.
    Time().SetScale(kFirstTimeScale + kTimeScalePerLevel * static_cast<float>(lvl));
    HudCanvas::Instance->StartTimer(kPlaySeconds);
    // The intro has to let go of the camera before the pose is restored, and stay off while each
    // shot moves it.
    camera->Require<Animator>().SetEnabled(false);
    camera->SetLocalPosition(_camStartPos).SetLocalEuler(_camStartEuler);
    if (lvl == 0) {
        Run(Tutorial());
    } else {
        balls.at(lvl)->object.SetActive(true);
    }
}

void GameController_Football::OnUpdate() {
    if (!IsPlaying()) return;
    const Vec3 shoulderLine = shoulderR->LocalPosition() - shoulderL->LocalPosition();
    const float lean = Clamp(AngleBetween(shoulderLine, object.Up()) - 90, -kMostLean, kMostLean);
    chest->SetLocalEuler({0, 0, lean});

    // Goes half of the way to the new angle on each update, which evens out jumps in the tracking:
    // from -45 towards 90 it reaches 22.5, then 56.25.
    tempAngleL = (ArmAngle(*shoulderR, *elbowR, lean) + tempAngleL) / 2;
    tempAngleR = (ArmAngle(*shoulderL, *elbowL, -lean) + tempAngleR) / 2;
    armL->SetLocalEuler({tempAngleL, 0, 0});
    armR->SetLocalEuler({tempAngleR, 0, 0});

    // A midpoint of 200 puts the keeper 200 / 250 = 0.8 to the side; 400 would give 1.6 and is
    // held at 1.15.
    const float shoulderX = (shoulderL->LocalPosition().x + shoulderR->LocalPosition().x) / 2;
    const Vec3 target = kKeeperHome + kRight * Clamp(shoulderX / kBodyUnitsPerMetre, -_moveRange, _moveRange);
    playerTransform->SetLocalPosition(
        MoveTowards(playerTransform->LocalPosition(), target, kKeeperSpeed * Time().RealDelta()));
}

// Against a chest that leans this far towards the arm's side.
float GameController_Football::ArmAngle(const Object& shoulder, const Object& elbow, float lean) const {
    // A hanging arm measures 0, a level one 90 and a raised one 180. With an upright chest these
    // become -90 (held at -60), 0 and 90. With a lean of 20, a level arm gives 90 - 70 = 20, which
    // makes up for the chest's tilt.
    const float raised = AngleBetween(shoulder.LocalPosition() - elbow.LocalPosition(), object.Up());
    return Clamp(raised - (90 - lean), kLowestArm, kHighestArm);
}

Sequence GameController_Football::CheckMovement() {
    for (float prevX = playerTransform->LocalPosition().x;;) {
        co_await RealSeconds(kMoveCheckSeconds);
        const float x = playerTransform->LocalPosition().x;
        // Takes the step since the last sample and stores the new x in one go. A step from 0.10 to
        // 0.18 exceeds 0.05 and counts as a move; smaller ones leave the keeper on guard.
        const float moved = x - std::exchange(prevX, x);
        charAnim->SetFloat("moveDir", moved > kLeastMove ? 1 : moved < -kLeastMove ? -1 : 0);
    }
}

Sequence GameController_Football::Tutorial() {
    tutor1->SetActive(true);
    co_await Until(
        [this] { return _gameEnded || std::abs(playerTransform->LocalPosition().x) >= kTutorialStep; });
    tutor1->SetActive(false);
    // Without this, a game that ends during the first hint would show its ball after EndGame had
    // hidden it.
    if (_gameEnded) co_return;
    tutor2->SetActive(true);
    balls.at(lvl)->object.SetActive(true);
    co_await RealSeconds(kSecondHintSeconds);
    tutor2->SetActive(false);
}

void GameController_Football::EndGame() {
    GameController::EndGame();
    balls.at(lvl)->object.SetActive(false);
    After(Seconds(1.1F), [this] { tween::LocalMove(*camera, {0, 0, -10}, 0.4F); });
}

}  // namespace trellis::Football
