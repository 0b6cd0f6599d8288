/*
 * Moves body-point objects to incoming landmarks and takes the player from recognition through a
 * count-down into play. Until recognition, markers are refitted to the player's size, and a point
 * is detected when its landmark comes near enough to its marker. Once the detected points reach
 * the number counted in OnCreate, a coroutine counts down and starts the game through the host.
 * The fixed update works from the points' positions, not from the landmarks, so its signals depend
 * on points that are switched on and being placed.
 */
#include "tracking/pose_game/motion_module.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/services.h"
#include "tracking/module_builder.h"

namespace trellis {
namespace {

using enum BodyPointIndex;

constexpr int kBeatMilliseconds = 1000;
constexpr const char* kCounts[] = {"3", "2", "1", "START!"};
constexpr float kRecognitionAspect = 1.778481F;
constexpr float kUpperBodyCameraSize = 4.7F;
constexpr Vec3 kUpperBodyCameraPosition{0, 2, -10};
constexpr Vec3 kOutOfSight{0, 20, 0};
// Below this, as `BodySize` has it, the landmarks are too coarse to trust, and the player is asked to come
// closer; above the largest the player's feet are out of the picture.
constexpr float kSmallestFitted = 0.3F, kLargestFitted = 1.6F;

bool IsOn(const Handle<Object>& point) {
    return point && point->IsActive();
}

void Show(const Handle<Object>& optional, bool show) {
    if (optional) optional->SetActive(show);
}

void ShowDot(const Handle<Object>& point, bool show) {
    if (IsOn(point)) point->Require<SpriteRenderer>().SetEnabled(show);
}

void ShowHand(const Handle<Object>& hand) {
    ShowDot(hand, true);
    if (auto* trail = hand ? hand->Get<TrailRenderer>() : nullptr) trail->SetEnabled(true);
}

}  // namespace

MotionModule* MotionModule::Instance(const World& world) {
    if (!_instance) _instance = world.FindOfType<MotionModule>(World::Hidden::Include);
    return _instance.Get();
}

void MotionModule::OnCreate() {
    Platform().screen.neverSleep = true;
    _instance = this;
    _playerPosConfirmed = _skipRecognitionStage;
    // Must come before the count: the hips, knees and ankles switched off here would otherwise be
    // required and could never be detected.
    if (_justUpperBody) UseUpperBodyOnly();
    _requiredPoints = static_cast<int>(std::count_if(_bodyPoints.begin(), _bodyPoints.end(), IsOn));
}

void MotionModule::OnEnable() {
    if (_goBackButton) _goBackButton->onClick.Connect(*this, [this] { OnGoBack.Raise(); });
}

void MotionModule::OnDisable() {
    if (_goBackButton) _goBackButton->onClick.Disconnect(*this);
}

void MotionModule::OnFixedUpdate() {
    if (_calculateShoulderAngle) shoulderAngle = Tilt(LeftShoulder, RightShoulder);
    if (_calculateHeadAngle) headAngle = Tilt(LeftEye, RightEye);
    if (_canStartGame) DetectCircles();
    // Set at the end of the count-down, so lifting a foot before play raises no jump or step.
    if (running_) WatchFeet(Clock::kFixedStep);
}

void MotionModule::GetPositionsFromBlazePos(const PerBodyPoint<Vec4>& viewportLandmarks) {
    // Until it is first switched on, it has not counted its markers.
    if (!_requiredPoints) return;
    // Fitted before placing, so that the distance test in Place uses markers drawn for this same
    // player pose.
    if (!_playerPosConfirmed) FitMarkers(viewportLandmarks);
    for (int i = 0; i < kBodyPointCount; ++i) {
        if (IsOn(_bodyPoints[i]) && IsFinite(viewportLandmarks[i])) Place(i, viewportLandmarks[i]);
    }
    // _canStartGame is also a latch that keeps later landmarks from starting a second count-down.
    // With no markers required, the first landmarks pass at once.
    if (_detectedBodyParts < *_requiredPoints || _canStartGame) return;
    _canStartGame = _playerPosConfirmed = true;
    RunAsync(StartCountDown());
}

void MotionModule::UseUpperBodyOnly() {
    if (_renderCam) {
        _renderCam->orthographicSize = kUpperBodyCameraSize;
        _renderCam->object.SetLocalPosition(kUpperBodyCameraPosition);
    }
    for (const BodyPointIndex index : {LeftHip, RightHip, LeftKnee, RightKnee, LeftAnkle, RightAnkle}) {
        Show(_bodyPoints[index], false);
    }
}

// The scene's outline is for a player who fills it. A child, or a player far from the camera, meets it
// drawn at their own size, standing on their own feet in the middle of the picture: still, the hips and
// the knees must stand where an upright player's do, and within the same distance. A player whose trunk
// or feet are not seen meets the scene's outline.
void MotionModule::FitMarkers(const PerBodyPoint<Vec4>& landmarks) {
    // Copied before the first fit moves anything. Each fit scales these positions and not the last
    // result, so the scaling does not build up.
    if (!sceneMarkers_) {
        sceneMarkers_.emplace();
        for (int i = 0; i < kBodyPointCount; ++i) {
            if (_bodyPoints[i]) (*sceneMarkers_)[i] = Vec2(_bodyPoints[i]->LocalPosition());
        }
    }
    const PerBodyPoint<Vec2>& scene = *sceneMarkers_;
    BodyPose seen;
    bool visible = true;
    for (const BodyPointIndex index :
         {LeftShoulder, RightShoulder, LeftHip, RightHip, LeftAnkle, RightAnkle}) {
        visible &= landmarks[index].w > _visibilityThreshold;
    }
    for (int i = 0; i < kBodyPointCount; ++i) seen[i] = Vec2(landmarks[i]) / kWorldUnitsPerBodyUnit;
    const float size = BodySize(seen);
    const float feet = (landmarks[LeftAnkle].y + landmarks[RightAnkle].y) / 2;
    tooSmall_ = visible && size < kSmallestFitted;
    // Comparisons with NaN are false, so a size that cannot be measured falls back to the scene's
    // outline.
    const bool fits = visible && size >= kSmallestFitted && size <= kLargestFitted && std::isfinite(feet);
    const float sceneFeet = (scene[LeftAnkle].y + scene[RightAnkle].y) / 2;
    for (int i = 0; i < kBodyPointCount; ++i) {
        // A detected point already follows the player and must not jump back to its marker.
        if (!_bodyPoints[i] || _bodyPointDetected[i]) continue;
        // Scales about x = 0 and the height of the feet. At size 0.5, a marker at x = 1 and 4
        // above the scene's feet goes to x = 0.5 and 2 above the player's feet.
        const Vec2 marker = fits ? Vec2(scene[i].x * size, feet + (scene[i].y - sceneFeet) * size) : scene[i];
        _bodyPoints[i]->SetLocalPosition({marker, _bodyPoints[i]->LocalPosition().z});
    }
}

// Until it is detected, a body point stands on its marker.
void MotionModule::Place(int index, Vec4 landmark) {
    Object& point = *_bodyPoints[index];
    if (!(landmark.w > _visibilityThreshold)) {
        // An undetected point has to stay on its marker, or the player would have nothing to meet;
        // only one that already follows is moved away.
        if (_setPosForOutOfVisibility && (_playerPosConfirmed || _bodyPointDetected[index]))
            point.SetLocalPosition(kOutOfSight);
    } else if (_playerPosConfirmed || _bodyPointDetected[index]) {
        point.SetLocalPosition({landmark.x, landmark.y, 0});
    } else if (glm::distance(Vec2(point.LocalPosition()), Vec2(landmark)) < _distThreshold) {
        // Counted once, as the flag sends later landmarks to the branch above. With a threshold of
        // 1, a landmark 0.8 across and 0.5 up is 0.94 away and counts.
        _bodyPointDetected[index] = true;
        point.Require<SpriteRenderer>().color = _greenMaterial;
        ++_detectedBodyParts;
    }
}

Sequence MotionModule::StartCountDown() {
    if (_skipRecognitionStage) co_return;
    // One beat with the outline, one without it, then four counts of a beat each: 6 seconds until
    // StartGame.
    co_await Milliseconds(kBeatMilliseconds);
    Show(_bodyOutline, false);
    co_await Milliseconds(kBeatMilliseconds);
    for (const char* count : kCounts) {
        ShowCount(count);
        co_await Milliseconds(kBeatMilliseconds);
    }
    for (const Handle<Object>& point : _bodyPoints) ShowDot(point, true);
    // The empty text is also what makes CountDownSwitch hide the shared display.
    ShowCount("");
    host_->StartGame();
    ApplyAfterStartSettings();
    for (const Handle<Object>& button : _gameBtns) Show(button, true);
    running_ = true;
    // For the step detector this zero-length call only notes the foot heights, so the next fixed
    // step has something to compare with.
    WatchFeet(0);
    SetRecognitionAspect();
}

void MotionModule::ShowCount(const char* text) {
    if (_countText) _countText->text = text;
}

void MotionModule::ApplyAfterStartSettings() {
    if (_changeCamSizeAfterStart) _renderCam->orthographicSize = _camSizeAfterStart;
    if (_changeCamPosAfterStart) _renderCam->object.SetPosition(_camPosAfterStart);
    if (_hideWebCamAfterStart) Show(_webcam, false);
    if (_showShadowAfterStart) Show(_shadow, true);
    if (_hideBodyPointsAfterStart) HideBodyPoints();
}

void MotionModule::HideBodyPoints() {
    for (const Handle<Object>& point : _bodyPoints) {
        // Comes first because ShowDot passes over an inactive point. The object stays on and can
        // still be placed while its dot is hidden.
        if (_useAllBodyPointsAfterStart) Show(point, true);
        ShowDot(point, false);
    }
    // After the loop, which has just hidden the dots: a hand whose circles are watched is drawn
    // again, with its trail.
    if (_handCircleGestureR) ShowHand(_rightHand);
    if (_handCircleGestureL) ShowHand(_leftHand);
}

void MotionModule::SetRecognitionAspect() {
    if (_recognitionCam) _recognitionCam->minAspect = kRecognitionAspect;
}

float MotionModule::Tilt(BodyPointIndex left, BodyPointIndex right) const {
    return TiltAngle(_bodyPoints[left]->Position(), _bodyPoints[right]->Position());
}

void MotionModule::WatchFeet(float seconds) {
    // The feet are read only past this check, so their handles may be empty while both signals are
    // off.
    if (!_jumpDetect && !_walkDetect) return;
    const float left = _leftFoot->Position().y;
    const float right = _rightFoot->Position().y;
    if (_jumpDetect && jump_.Step(left, right, seconds)) onJumped.Raise();
    if (!_walkDetect) return;
    steps_.Step(left, right, seconds, stepResetInterval);
    isWalking = steps_.isWalking;
    walkSpeed = steps_.walkSpeed;
}

}  // namespace trellis
