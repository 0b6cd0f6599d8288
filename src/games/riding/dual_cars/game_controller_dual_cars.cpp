/*
 * Drives both cars up the road at one speed while playing, swaps a car's lane when its foot
 * crosses the threshold, and puts obstacles ahead from the pools. _timePassed counts seconds of
 * play, and blueGenInterval and redGenInterval hold the moments on that clock when the next
 * obstacles are due. The scene handles and the pools' `current` must be set before the first
 * update in play.
 */
#include "games/riding/dual_cars/game_controller_dual_cars.h"

#include "engine/animation/animator.h"
#include "frame/hud/hud_canvas.h"
#include "games/riding/dual_cars/pools.h"

namespace trellis::DualCar {
namespace {

constexpr float kSpeedPerLevel = 0.3F;
constexpr float kSoonerPerLevel = 0.25F;
// Keeps a car from jumping when its foot turns back half-way.
constexpr float kLaneBlendSeconds = 0.12F;
constexpr int kCube = 1;
// The scene's markers stand at z 90, so this brings an obstacle to z 0, where the cars are.
const Vec3 kFromMarker{0, 0, -90};

// A pool with nothing free gives no obstacle.
void Place(const Handle<Object>& obstacle, const Object& marker) {
    if (obstacle) obstacle->SetPosition(marker.Position() + kFromMarker).SetActive(true);
}

}  // namespace

GameController_DualCars::GameController_DualCars() {
    _point.clear();
    _wrong.clear();
}

void GameController_DualCars::OnStart() {
    _instance = this;
}

void GameController_DualCars::StartGame() {
    LevelLadder::StartGame();
    HudCanvas::Instance->ShowStartTexts();
}

void GameController_DualCars::OnUpdate() {
    if (!IsPlaying()) return;
    Steer();
    for (const auto& car : {redCar, blueCar}) car->Translate(kUp * _speed * Time().Delta());
    if (_timePassed >= blueGenInterval) SpawnBlue();
    if (_timePassed >= redGenInterval) SpawnRed();
    _timePassed += Time().Delta();
}

void GameController_DualCars::OnLateUpdate() {
    const Vec3 at = myCam->Position();
    // Both cars climb by equal steps, so following the red one keeps both at the same height in
    // the picture.
    myCam->SetPosition({at.x, redCar->Position().y + kCameraLead, at.z});
}

bool GameController_DualCars::Crossed(const Object& foot, bool& inner) {
    // `inner` flips only when the foot's side of the threshold disagrees with it: at x 150 an
    // outer car goes in, and at 200 it comes back out.
    if (inner == (std::abs(foot.LocalPosition().x) <= kOuterFootX)) return false;
    inner = !inner;
    changedLane.Raise();
    return true;
}

void GameController_DualCars::Steer() {
    if (Crossed(*_rightFoor, _rFootIsL))
        blueCarAnimator->CrossFade(_rFootIsL ? "blue_left_anim" : "blue_right_anim", kLaneBlendSeconds);
    if (Crossed(*_leftFoot, _lFootIsR))
        redCarAnimator->CrossFade(_lFootIsR ? "red_right_anim" : "red_left_anim", kLaneBlendSeconds);
}

void GameController_DualCars::SpawnBlue() {
    NewObjectPoolingScript& pools = *NewObjectPoolingScript::current;
    selectBluePos = Random().Range(0, 2);
    selectBluePattern = Random().Range(0, 2);
    blueObstacle =
        selectBluePattern == kCube ? pools.GetBlueCubePooledObject() : pools.GetBlueCirclePooledObject();
    Place(blueObstacle, *bluePosList.at(selectBluePos));
    // Moves the due time on even if the pool gave nothing. After one DifficultyStep the gap is
    // 3.75 s, so a spawn due at 8 sets the next at 11.75.
    blueGenInterval += baseBlueGenInterval;
}

void GameController_DualCars::SpawnRed() {
    NewObjectPoolingScript& pools = *NewObjectPoolingScript::current;
    selectRedPos = Random().Range(0, 2);
    selectRedPattern = Random().Range(0, 2);
    redObstacle =
        selectRedPattern == kCube ? pools.GetRedCubePooledObject() : pools.GetRedCirclePooledObject();
    Place(redObstacle, *redPosList.at(selectRedPos));
    redGenInterval += baseRedGenInterval;
}

void GameController_DualCars::DifficultyStep() {
    _speed += kSpeedPerLevel;
    baseBlueGenInterval -= kSoonerPerLevel;
    baseRedGenInterval -= kSoonerPerLevel;
}

}  // namespace trellis::DualCar
