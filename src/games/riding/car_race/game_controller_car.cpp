/*
 * Runs the race from the first reach for the wheel to the score. OnStart prepares the level and
 * remembers the grips, and StartGame shows the hands. OnUpdate then works in two phases: until
 * canDrive it moves the icons towards their grips, and afterwards it turns the wrists' tilt into
 * steering. The race ends through EndLoops, which scores it, or through EndTime, which counts it
 * as lost.
 */
#include "games/riding/car_race/game_controller_car.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "frame/hud/hud_canvas.h"
#include "tracking/motion_module_v2.h"

namespace trellis::CarRace {
namespace {

constexpr int kRaceSeconds = 120;
constexpr float kBaseHorsepower = 100;
constexpr float kHorsepowerPerLevel = 8;
// Taken off after the tilt has been halved, so the hands may lean 20 degrees before the car
// steers.
constexpr float kDeadZone = 10;
constexpr float kBodyUnitsPerIconUnit = 2000;
constexpr float kIconDepth = 0.5F;
constexpr float kGripReach = 0.1F;
constexpr Color kHeldWheel{1, 1, 1, 0.5F};
constexpr float kScoreAtBestTime = 500;
constexpr float kScorePerSecond = 10;
constexpr double kLevelBonusDivisor = 10;

}  // namespace

float GameController_Car::SteeringAngle(Vec2 right, Vec2 left) {
    const float a = std::atan2(left.y - right.y, left.x - right.x) * kRadToDeg;
    // Level hands give 180 or -180, and both come out as 0. With the left hand 60 degrees higher,
    // a is 120, raw is 30 and the result is 20. Full lock needs a tilt of 70.
    const float raw = ((a > 0 ? 180.F : -180.F) - a) / 2;
    return Clamp(MoveTowards(raw, 0, kDeadZone), -kFullLock, kFullLock);
}

void GameController_Car::OnStart() {
    _instance = this;
    // Read before any icon moves, since Reach shifts them away from their grips.
    handRtarget = steerHandR->LocalPosition();
    handLtarget = steerHandL->LocalPosition();
    ShowHands(false);
    PaintCars();
    SetUpLevel();
    leftHand = MotionModuleV2::Instance->_bodyPoints[BodyPointIndex::LeftWrist];
    rightHand = MotionModuleV2::Instance->_bodyPoints[BodyPointIndex::RightWrist];
    // Until another reset point is set, the car goes back to where it started.
    SetResetPoint(car->object);
    if (!stableModule->IsActive()) TakeOverModule(/*doNotCountDown=*/true);
}

void GameController_Car::ShowHands(bool show) {
    steerHandR->SetActive(show);
    steerHandL->SetActive(show);
}

void GameController_Car::PaintCars() {
    for (const Handle<MeshRenderer>& body : carBodies) {
        const auto drawn =
            carColorMatsList.begin() + Random().Range(0, static_cast<int>(carColorMatsList.size()));
        body->SetMaterial(*drawn);
        // Each colour is used once, so there must be at least as many materials as cars. The last
        // car is told by its address, which is why the loop takes references.
        if (&body != &carBodies.back()) carColorMatsList.erase(drawn);
    }
}

void GameController_Car::SetUpLevel() {
    Track& track = *levelTracks.at(lvl);
    track.object.SetActive(true);
    for (const Handle<OppMove>& opp : opps) {
        // OppMove::OnStart picks its first target from these points, so they must be set before it
        // runs.
        opp->movePoints = track.movePoints;
        opp->maxSpeed = levelOppSpeeds.at(lvl);
        opp->acceleration = levelOppAccels.at(lvl);
    }
    // A level without obstacles has an empty handle here.
    if (levelObstacles.at(lvl)) levelObstacles[lvl]->SetActive(true);
    car->SetEnabled(true);
    car->horsepower = kHorsepowerPerLevel * static_cast<float>(lvl) + kBaseHorsepower;
}

void GameController_Car::StartGame() {
    GameController::StartGame();
    ShowHands(true);
    Run(car->CheckStuck());
}

void GameController_Car::OnUpdate() {
    if (!IsPlaying()) return;
    Point_2 = leftHand->LocalPosition();
    Point_1 = rightHand->LocalPosition();
    if (canDrive) return Steer();
    // A hand that has taken hold is not tested again, so it keeps its grip wherever the wrist
    // goes.
    lockedhandR = lockedhandR || Reach(*steerHandR, Point_1, handRtarget);
    lockedhandL = lockedhandL || Reach(*steerHandL, Point_2, handLtarget);
    if (!lockedhandR || !lockedhandL) return;
    canDrive = true;
    uiWheel->Require<SpriteRenderer>().color = kHeldWheel;
    car->verticalValue = 1;
    StartRace();
}

void GameController_Car::Steer() {
    angle = SteeringAngle(Point_1, Point_2);
    // Halves the gap each frame: from 0 towards 20 it goes 10, 15, 17.5.
    nextAngle = (nextAngle + angle) / 2;
    car->inputX = nextAngle / kFullLock;
    uiWheel->SetLocalEuler({0, 0, -nextAngle});
    finishTime += Time().RealDelta();
}

bool GameController_Car::Reach(Object& icon, Vec2 wrist, Vec3 grip) {
    // A wrist at (200, 240) gives (0.1, 0.12).
    const Vec2 at = wrist / kBodyUnitsPerIconUnit;
    icon.SetLocalPosition({at, kIconDepth});
    if (glm::distance(at, Vec2(grip)) >= kGripReach) return false;
    // As a child of the wheel, the icon turns with it from now on.
    icon.SetLocalPosition(grip).SetLocalRotation(kNoRotation).SetParent(*uiWheel);
    icon.Require<SpriteRenderer>().sprite = closedHand;
    gripped.Raise(icon);
    return true;
}

void GameController_Car::StartRace() {
    HudCanvas::Instance->StartTimer(kRaceSeconds);
    greenLights->SetActive(true);
    for (const Handle<OppMove>& opp : opps) opp->SetEnabled(true);
    placeInRace = static_cast<int>(opps.size()) + 1;
    raceStarted.Raise();
}

void GameController_Car::CheckPlaceInRace() {
    placeInRace = 1;
    for (const Handle<OppMove>& opp : opps) placeInRace += !opp->isBehindThePlayer;
    // A second pass, because the place must be final first. A multiplier other than 1 also keeps a
    // braking opponent from slowing down.
    for (const Handle<OppMove>& opp : opps)
        opp->speedMulti = placeInRace == 1 ? oppsSpeedMultiWhenPlayerIsFirst : 1;
}

void GameController_Car::SetResetPoint(const Object& resetTransform) {
    resetPoint = resetTransform.Position();
    resetAngle = resetTransform.WorldEuler();
}

void GameController_Car::EndLoops() {
    // A car that rolls over the line after the time is up has not finished.
    if (_gameEnded) return;
    LogInfo("EndLoops: {}", placeInRace);
    // Taking 80 seconds against a best time of 75 gives 450. On level 2 a further 90 is added,
    // which makes 540. A time below the best earns more than 500.
    const int b = static_cast<int>(
        std::floor(kScoreAtBestTime - kScorePerSecond * (finishTime - levelsBestTime.at(lvl))));
    HudCanvas& hud = *HudCanvas::Instance;
    hud.GetScore(b + static_cast<int>(std::floor(lvl * b / kLevelBonusDivisor)));
    placeInRace == 1 ? hud.SetWin() : hud.SetLose();
    EndGame();
}

void GameController_Car::EndTime() {
    // The timer runs on behind the end screen, and must not turn a win into a loss.
    if (!_gameEnded) HudCanvas::Instance->SetLose();
    GameController::EndTime();
}

void GameController_Car::EndGame() {
    GameController::EndGame();
    for (const Handle<OppMove>& opp : opps) opp->SetEnabled(false);
    car->verticalValue = 0;
    car->inputX = 0;
    uiWheel->SetActive(false);
    // An icon that never took hold is no child of the wheel, and has to be hidden by itself.
    ShowHands(false);
}

}  // namespace trellis::CarRace
