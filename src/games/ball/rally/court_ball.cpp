/*
 * Adds camera, opponent and tutorial control to the rally ball. On level 0 the first hint leads to
 * the ball, the second asks for the strike, and later a returning ball is frozen once to repeat
 * that lesson. Resetting, serving and ending all put the rival to rest first.
 */
#include "games/ball/rally/court_ball.h"

#include "engine/physics/rigidbody.h"
#include "frame/menu_choice.h"

namespace trellis::rally {
namespace {

constexpr float kTutorialArmZ = 20;
constexpr float kRestBeforeService = 2;
constexpr float kCameraEndZ = -10;

}  // namespace

void CourtBall::OnStart() {
    RallyBall::OnStart();
    showTutor = MenuChoice::level == 0;
    struck.Connect(*this, [this](bool byPlayer) {
        if (!byPlayer) return;
        tutorFrame1->SetActive(false);
        tutorFrame2->SetActive(false);
    });
}

void CourtBall::GameStarted() {
    tutorFrame1->SetActive(showTutor);
}

void CourtBall::OnUpdate() {
    RallyBall::OnUpdate();
    // The hints swap only while the ball waits and the avatar has reached it.
    if (_isMoving || !showTutor || !controller->IsPlaying() || !IsAvatarAtBall()) return;
    tutorFrame1->SetActive(false);
    tutorFrame2->SetActive(true);
}

void CourtBall::StepTutorial() {
    const float z = CourtPosition().z;
    // Arming and freezing are separate steps: a hittable ball arms below z = 20, then flies on
    // until it passes tutorialFreezeZ. isFixedForTutor prevents a second freeze.
    if (showTutor && _isMoving && _canHit && z < kTutorialArmZ) isTutor = true;
    if (!isTutor || isFixedForTutor || z >= court_.tutorialFreezeZ) return;
    Freeze();
    OnTutorialFreeze();
    showTutor = isTutor = false;
    isFixedForTutor = true;
    ShowMarker();
    tutorFrame2->SetActive(true);
}

void CourtBall::ShowMarker() {
    // Only x follows the ball; x = 6 becomes 319.8 in the marker's space.
    controller->pulsingPos->SetLocalPosition({CourtPosition().x * kMarkerUnits, kMarkerY, kMarkerZ})
        .SetActive(true);
}

void CourtBall::MoveCamera(float x) {
    // The larger value wins, so the camera never drops behind its resting z as the ball comes
    // near.
    const float z = std::max(CourtPosition().z - court_.cameraLead, court_.cameraRestZ);
    camTransform->SetLocalPosition({x, court_._camY, z});
}

void CourtBall::Shoot(float force, Vec3 target, Vec3 spinAxis) {
    _rg->AddForce(force * Vec3(0.5F, 1, 1) * DirectionTo(target));
    if (spinAxis != Vec3(0)) _rg->AddTorque(spinAxis * static_cast<float>(Random().Range(15, 25)));
}

void CourtBall::OnReset() {
    isTutor = false;
    GetRival().Idle();
    camTransform->SetLocalPosition({0, court_._camY, court_.cameraRestZ});
}

void CourtBall::OnOpponentToServe() {
    GetRival().Idle();
    // The rival must be idle before this, because Run is ignored while it still runs or strikes.
    After(Seconds(kRestBeforeService), [this] { GetRival().Run(true); });
}

void CourtBall::EndGame() {
    RallyBall::EndGame();
    GetRival().Idle();
    camTransform->SetLocalPosition({0, court_._camY, kCameraEndZ});
    for (const Handle<Object>& shown : {tutorFrame1, tutorFrame2, shadow, controller->pulsingPos}) {
        shown->SetActive(false);
    }
    object.SetActive(false);
}

}  // namespace trellis::rally
