/*
 * Runs the game in which an avatar holds the racquet. Each frame tilts the racquet by its place
 * across the table and lifts the arm on the ball's side, and a swing of the tracked wrist plays a
 * forearm stroke that serves.
 */
#include "engine/scene/tween.h"
#include "games/ball/rally/body_input.h"
#include "games/ball/table_tennis/controllers.h"
#include "tracking/motion_module_v2.h"

namespace trellis::TableTennis {
namespace {

constexpr int kPlaySeconds = 90;
constexpr float kServeSwing = 350;
constexpr float kStrokeSeconds = 0.2F;
constexpr float kForearmStrokeZ = -39.2F;
constexpr float kArmsReactZ = 14.6F;
constexpr float kArmsAtRestZ = 1.6F;
constexpr int kMsBetweenPoints = 10;

// Copies the body point's place once; the marker does not follow it afterwards.
void PlaceAt(Object& marker, const Object& bodyPoint) {
    marker.SetParent(*bodyPoint.Parent());
    marker.SetLocalPosition(bodyPoint.LocalPosition());
}

}  // namespace

GameController_TableTennis2::GameController_TableTennis2() : TableTennisController(kPlaySeconds) {}

void GameController_TableTennis2::OnStart() {
    _instance = this;
    TableTennisController::OnStart();
    PlaceAt(*posL, *MotionModuleV2::Instance->_bodyPoints[BodyPointIndex::LeftWrist]);
    PlaceAt(*posR, *rightHand);
}

// The markers have moved into the tracking module, which outlives this scene.
void GameController_TableTennis2::OnDestroy() {
    TableTennisController::OnDestroy();
    for (const Handle<Object>& marker : {posL, posR}) {
        if (marker) marker->Destroy();
    }
}

void GameController_TableTennis2::OnUpdate() {
    if (_gameEnded) return;
    // Over the racquet's range of -9 to 9 the tilt runs from -20 to -199.8 degrees: at x = 0 it is
    // 9 * -11.1 = -99.9. The clamp holds it at -20 until x is about -7.2.
    raquetAngle = Clamp((racquet->LocalPosition().x + 9) * -11.1F, -200, -20);
    racquet->SetLocalEuler({0, 0, raquetAngle});
    const Vec3 at = ball->CourtPosition();
    // The arm rises as the ball comes within z 14.6, where it starts at 4 * (14.6 - 1.6) = 52
    // degrees, and sinks to 0 by z 1.6.
    if (at.z >= kArmsReactZ) return;
    (at.x > 0 ? rArm : lArm)->SetLocalEuler({-std::max(0.F, 4 * (at.z - kArmsAtRestZ)), 0.046F, -0.84F});
}

Sequence GameController_TableTennis2::CheckServe() {
    return rally::DetectSwings({
        .point = [this] { return Vec2(rightHand->LocalPosition()); },
        .threshold = kServeSwing,
        .onSwing =
            [this](float /*length*/) {
                PlayServeStroke();
                return false;
            },
    });
}

void GameController_TableTennis2::PlayServeStroke() {
    LogInfo(">>>>>>>>>>>>>>>>>>> ShowSwingTrail");
    // Set as the stroke starts, but the ball leaves only when the forearm has swung through, 0.2
    // seconds later.
    served = true;
    const Vec3 stroke{kForearmAtRest.x, kForearmAtRest.y, kForearmStrokeZ};
    tween::LocalRotate(*rForeArm, stroke, kStrokeSeconds).OnComplete(*this, [this] {
        ball->Serve();
        tween::LocalRotate(*rForeArm, kForearmAtRest, kStrokeSeconds);
    });
}

void GameController_TableTennis2::GiveStreakPoints() {
    if (!winLoseGame) RunAsync(GivePointsOneByOne(_currentHit));
}

// The count is a copy, so a streak that grows or breaks meanwhile does not change a payout under
// way. A streak of 3 gives its points in three steps, 10 milliseconds apart.
Sequence GameController_TableTennis2::GivePointsOneByOne(int count) {
    for (int i = 0; i < count; ++i) {
        GivePoint(kPointSpread);
        co_await Milliseconds(kMsBetweenPoints);
    }
}

}  // namespace trellis::TableTennis
