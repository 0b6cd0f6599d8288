/*
 * Steers the bird by the player's body and runs a timed flight. OnStart fetches the Seagul and the
 * tracked body points, which the other methods rely on. From StartGame on, CheckFlaps turns wrist
 * movement into speed while OnUpdate turns the shoulder line into bank; both just set fields on
 * the Seagul, which moves itself by them. Rings call back into PickUp or CreateNewPickup, and
 * EndTime stops the bird and hands the module back.
 */
#include "games/riding/sky_flight/game_controller_sky_flight.h"

#include "engine/audio/audio_source.h"
#include "frame/hud/hud_canvas.h"
#include "frame/hud/move_demo.h"
#include "frame/module_hand_back.h"
#include "tracking/motion_module_v2.h"

namespace trellis::SkyFlight {
namespace {

constexpr int kFlightSeconds = 90;

// A stroke is the wrists' mean rise or fall, in body-point units, between two checks.
constexpr float kFlapCheckSeconds = 0.1F;
constexpr float kStrokePerMoveSpeed = 40;
constexpr float kStrokePerAnimSpeed = 160;
constexpr float kSpeedUpRate = 6;
constexpr float kSlowDownRate = 1;
constexpr float kAnimRate = 9;

constexpr float kFlapLessonSeconds = 5;
constexpr float kFlapLessonEndZ = 30;
constexpr float kSecondsBetweenLessons = 1.5F;
constexpr float kSteeringLessonSeconds = 6;

// Added to the controller's position of (0, 0, 500), this gives a starting point of (0, -100, 0).
const Vec3 kFlyingPointOffset{0, -100, -500};
constexpr float kFlyingPointScale = 0.5F;
const Vec3 kModulePositionAtEnd{0, 0.92F, 14.5F};
const Vec3 kModuleEulerAtEnd{-3.85F, 0, 0};

}  // namespace

void GameController_SkyFlight::OnStart() {
    _instance = this;
    // The scene builder picks the environment to fill and the Animator to drive by the same
    // parity, so the two rules must change together.
    const bool odd = lvl % 2 == 1;
    (odd ? game2 : game1)->SetActive(true);
    (odd ? bird2 : bird1)->SetActive(true);
    seagul = object.SceneRoot().GetInChildren<Seagul>();

    const auto& points = MotionModuleV2::Instance->_bodyPoints;
    leftHand = points[BodyPointIndex::LeftWrist];
    rightHand = points[BodyPointIndex::RightWrist];
    leftShoulder = points[BodyPointIndex::LeftShoulder];
    righShouder = points[BodyPointIndex::RightShoulder];
    TakeOverModule();
}

// The rings stay inactive until now. The lessons run on level 0 alone, and the first one lasts at
// least kFlapLessonSeconds, however soon the player gets going.
void GameController_SkyFlight::StartGame() {
    GameController::StartGame();
    Run(CheckFlaps());
    HudCanvas::Instance->StartTimer(kFlightSeconds);
    for (const Handle<Object>& ring : startPickups) ring->SetActive(true);
    if (lvl != 0) return;
    _showTutor = true;
    tutor1->Show();
    After(Seconds(kFlapLessonSeconds), [this] { _tutorTime1Finished = true; });
}

void GameController_SkyFlight::OnUpdate() {
    if (!IsPlaying()) return;
    const Vec2 left = leftShoulder->LocalPosition();
    const Vec2 right = righShouder->LocalPosition();
    // With the shoulders level with each other sideways or in swapped order, the tilt is not
    // taken, and the bird keeps its last bank.
    if (right.x > left.x) seagul->bodyAngle = -TiltAngle(left, right);
}

// Rises and falls count alike, since the change of each wrist is taken without its sign: 30 up on
// the left and 50 down on the right make a stroke of 40.
Sequence GameController_SkyFlight::CheckFlaps() {
    while (true) {
        const Vec2 before = WristHeights();
        co_await Seconds(kFlapCheckSeconds);
        // Looked at after the wait, so that a stroke during which the game ended no longer sets
        // the bird going.
        if (_gameEnded) break;
        const Vec2 change = glm::abs(WristHeights() - before);
        FollowFlap((change.x + change.y) / 2);
        // Both conditions must hold: the lesson has had its time, and the bird has got beyond z
        // 30, which takes real flapping.
        if (_showTutor && _tutorTime1Finished && seagul->object.LocalPosition().z > kFlapLessonEndZ)
            Run(TeachSteering());
    }
    seagul->animSpeed = seagul->moveSpeed = 0;
}

Vec2 GameController_SkyFlight::WristHeights() const {
    return {leftHand->LocalPosition().y, rightHand->LocalPosition().y};
}

// A stroke of 200 asks for a move speed of 5 and an animation speed of 1.25. Speed is gained at
// six times the rate at which it is lost, so the bird glides on between strokes instead of halting
// whenever the arms turn round.
void GameController_SkyFlight::FollowFlap(float stroke) {
    const float wanted = stroke / kStrokePerMoveSpeed;
    const float rate = wanted > seagul->moveSpeed ? kSpeedUpRate : kSlowDownRate;
    seagul->moveSpeed = Lerp(seagul->moveSpeed, wanted, rate * Time().Delta());
    seagul->animSpeed = Lerp(seagul->animSpeed, stroke / kStrokePerAnimSpeed, kAnimRate * Time().Delta());
}

Sequence GameController_SkyFlight::TeachSteering() {
    tutor1->Hide();
    // Cleared before the first wait, since CheckFlaps goes on meanwhile and would start this
    // lesson again at its next check.
    _showTutor = false;
    co_await PlaySeconds(kSecondsBetweenLessons);
    tutor2->Show();
    co_await Seconds(kSteeringLessonSeconds);
    tutor2->Hide();
}

void GameController_SkyFlight::PickUp() {
    sfxPickup->Play();
    CreateNewPickup();
    HudCanvas::Instance->GiveStar(object.Position() + kFlyingPointOffset, 1, true, kFlyingPointScale);
}

// The distance counts from the bird, not from the ring that went: with the bird at z 20 the new
// ring lies at z 80. It starts at x 0 and moves itself aside in its own OnStart.
void GameController_SkyFlight::CreateNewPickup() {
    Instantiate(pickupPrefab, {0, kRingHeight, seagul->object.Position().z + kNewRingDistance}, kNoRotation);
}

void GameController_SkyFlight::EndTime() {
    GameController::EndTime();
    // Hides both models, so the level's parity does not matter here. The bird's object itself
    // stays.
    bird1->SetActive(false);
    bird2->SetActive(false);
    // The Seagul applies these values in every update, so it would fly and turn on if they were
    // left as they are.
    seagul->animSpeed = seagul->moveSpeed = seagul->bodyAngle = 0;
    HandBackModule(kModulePositionAtEnd, kModuleEulerAtEnd);
}

}  // namespace trellis::SkyFlight
