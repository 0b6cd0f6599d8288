/*
 * Runs the game in which the player's own hand moves the racquet. A drifting hand first has to
 * reach the racquet; from then on the tracked wrist steers racquet and camera each frame.
 * Meanwhile CheckServe polls until the racquet is level with the ball.
 */
#include "games/ball/table_tennis/controllers.h"

namespace trellis::TableTennis {
namespace {

constexpr int kPlaySeconds = 80;
constexpr float kServeCheckSeconds = 0.2F;
constexpr float kServeReach = 2;
constexpr float kSecondsToTutorial = 2;
constexpr float kGripReach = 1;

// The share of the remaining way that each covers in a second.
constexpr float kStartHandRate = 5.5F;
constexpr float kRacquetRate = 7.5F;
constexpr float kCameraRate = 2;

constexpr float kCameraSlack = 2;
constexpr float kCameraY = 10.46F;
constexpr float kCameraZ = -5.1F;
constexpr float kCameraPitch = 30;

}  // namespace

GameController_TableTennis::GameController_TableTennis() : TableTennisController(kPlaySeconds) {}

void GameController_TableTennis::OnStart() {
    _instance = this;
    TableTennisController::OnStart();
}

void GameController_TableTennis::StartGame() {
    TableTennisController::StartGame();
    racquet->SetActive(true);
    startHand->SetActive(true);
}

void GameController_TableTennis::OnUpdate() {
    if (!IsPlaying()) return;
    if (!fixedhand) return ReachForRacquet();
    const Vec2 hand = rightHand->LocalPosition();
    MoveRacquet(hand);
    MoveCamera(hand.x);
}

void GameController_TableTennis::ReachForRacquet() {
    startHand->SetPosition(
        Lerp(startHand->Position(), rightHand->Position(), kStartHandRate * Time().Delta()));
    // Measured in x and y alone, so a difference in depth cannot keep the hand from taking hold.
    if (glm::distance(Vec2(startHand->Position()), Vec2(racquet->Position())) >= kGripReach) return;
    fixedhand = true;
    startHand->SetActive(false);
    fixedHandInRacquet->SetActive(true);
}

void GameController_TableTennis::MoveRacquet(Vec2 hand) {
    // The hand's x reaches the edges at about 800 either way, and y from -50 to 430 spans heights
    // 4 to 8. A hand at (500, 190) aims at about (5, 6).
    const Vec2 target{Clamp(hand.x / 100.1F, -8, 8), Clamp((hand.y + 50) / 120.1F + 4, 4, 8)};
    // Tilts from -30 degrees with the hand at -800 through -105 at 0 to -180 at 800.
    racquet->SetRotation(Euler(0, 0, (hand.x + 800) / -1600 * 150 - 30));
    racquet->SetPosition({Lerp(Vec2(racquet->Position()), target, kRacquetRate * Time().Delta()), 0});
}

void GameController_TableTennis::MoveCamera(float handX) {
    // The first 2 units either side of the middle leave the camera centred: a hand at 150 gives 0,
    // one at 500 gives 3. At x = 3 the camera is turned by -6 degrees.
    const float target = MoveTowards(handX / 100, 0, kCameraSlack);
    const float x = Lerp(camTransform->LocalPosition().x, target, kCameraRate * Time().Delta());
    camTransform->SetLocalPosition({x, kCameraY, kCameraZ}).SetLocalEuler({kCameraPitch, -2 * x, 0});
}

Sequence GameController_TableTennis::CheckServe() {
    // Waits before the first look, so a racquet already at the ball does not serve at once.
    do {
        co_await Seconds(kServeCheckSeconds);
    } while (std::abs(racquet->Position().x - ball->object.Position().x) >= kServeReach);
    ball->Serve();
    served = true;
    if (lvl != 0) co_return;
    co_await Seconds(kSecondsToTutorial);
    ball->StartTutorial();
}

void GameController_TableTennis::GiveStreakPoints() {
    // The whole streak is paid within the one call, so a streak of 3 gives three points in a row.
    for (int i = 0; i < _currentHit; ++i) GivePoint(kPointSpread);
}

}  // namespace trellis::TableTennis
