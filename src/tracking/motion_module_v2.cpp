#include "tracking/motion_module_v2.h"

#include "platform/services.h"
#include "tracking/picture_layer.h"
#include "tracking/pose_game/motion_module.h"

namespace trellis {
namespace {

using enum BodyPointIndex;

constexpr float kLowestNose = 100;
constexpr float kHighestNose = 512;
constexpr int kChecksBeforePause = 3;
constexpr float kHandImageRate = 8;
constexpr float kWalkSampleSeconds = 0.2F;
constexpr float kWalkingSpeed = 5;
// How soon the player's size follows what the points show, so that a bow or a point that slips for a
// moment does not ask the player to come closer.
constexpr float kSizeSeconds = 0.6F;
constexpr float kSmallestOwnSize = 0.35F;

bool IsOutOfOuterBox(Vec2 head) {
    return head.y > 550 || head.y < -150 || std::abs(head.x) > 700;
}

bool IsInInnerBox(Vec2 head) {
    return head.y > -150 && head.y < 450 && std::abs(head.x) < 400;
}

void Show(const Handle<Object>& optional, bool show) {
    if (optional) optional->SetActive(show);
}

void ShowDot(const Handle<Object>& point, bool show) {
    if (point && point->IsActive()) point->Require<BodyPointRenderer>().SetEnabled(show);
}

}  // namespace

void MotionModuleV2::OnCreate() {
    Platform().screen.targetFrameRate = 60;
    Platform().screen.neverSleep = true;
    Instance = this;
    SetDontDestroyOnLoad();
    Show(_goBackButton, false);
    _playerPosConfirmed = _skipRecognitionStage;
}

void MotionModuleV2::OnStart() {
    RunAsync(Track());
}

void MotionModuleV2::OnFixedUpdate() {
    if (!_canStartGame) return;
    shoulderAngle = TiltAngle(BodyPosition(LeftShoulder), BodyPosition(RightShoulder));
    headAngle = TiltAngle(BodyPosition(LeftEye), BodyPosition(RightEye));
    DetectCircles();
    if (jump_.Step(BodyPosition(LeftAnkle).y, BodyPosition(RightAnkle).y, Clock::kFixedStep, OwnSize()))
        onJumped.Raise();
}

void MotionModuleV2::OnUpdate() {
    playerSize_ += (seenSize_ - playerSize_) * std::min(1.F, Time().RealDelta() / kSizeSeconds);
    if (!showEndhand) return;
    const float share = kHandImageRate * Time().Delta();
    rHandImg->SetLocalPosition(Lerp(rHandImg->LocalPosition(), _rightHand->LocalPosition(), share));
}

void MotionModuleV2::ReStartModuel(bool doNotCountDown) {
    _doNotCountDown = doNotCountDown;
    // A pause belongs to the controller that is leaving, and would stay over the next one while its game
    // runs. The count stays, so a player who is still away is paused again at the next check.
    if (_reCalibrating) SetReCalibrating(false);
    if (_playerPosConfirmed) StartCountDown();
}

void MotionModuleV2::EndGame() {
    Show(_goBackButton, false);
    ShowHideHand(false);
}

void MotionModuleV2::ShowHideHand(bool show) {
    showEndhand = show;
    rHandImg->SetActive(show);
}

void MotionModuleV2::ShowPicture(PictureMode mode, const Trackable& owner) {
    pictureMode_ = mode;
    pictureOwner_ = owner;
}

void MotionModuleV2::RestFor(MotionModule& other) {
    restsFor_ = other;
    isInMenu = false;
    EndReCalibration();
}

Sequence MotionModuleV2::Track() {
    co_await Until([this] { return _trackingPointsParent->ChildCount() >= kBodyPointCount; });
    for (int i = 0; i < kBodyPointCount; ++i) {
        if (!_bodyPoints[i]) continue;
        _trackingBodyPoints[i] = _trackingPointsParent->Child(i);
        _trackingBodyPoints[i]->name = _bodyPoints[i]->name;
    }
    following_ = true;
    while (true) {
        co_await EndOfFrame();
        SetBodyPoints();
    }
}

// The jump and the walk are the module's own rules, which nothing outside fixes: a child's steps and jumps
// are as brisk as a grown-up's, only smaller in the picture, so they are read in the player's own size.
// Not below a size at which the points are too coarse to tell a step from jitter.
float MotionModuleV2::OwnSize() const {
    return std::max(playerSize_, kSmallestOwnSize);
}

bool MotionModuleV2::IsPlayerSmaller(float needed) const {
    return following_ && playerSize_ < needed;
}

const char* MotionModuleV2::SizeAdvice() const {
    if (!_playerPosConfirmed || _reCalibrating || playerLost) return "";
    return IsPlayerSmaller(host_->SmallestPlayer()) ? "tracking.closer" : "";
}

void MotionModuleV2::SetBodyPoints() {
    ++bodyPointMoves;
    BodyPose seen;
    for (int i = 0; i < kBodyPointCount; ++i) seen[i] = _trackingBodyPoints[i]->LocalPosition();
    seenSize_ = BodySize(seen);
    if (_playerPosConfirmed) {
        for (const BodyPointIndex index : activeBodyPointIndexes) Follow(index);
        return;
    }
    bool allDetected = true;
    for (const BodyPointIndex index : confirmingBodyPointIndexes) allDetected &= Confirm(index);
    if (!allDetected) return;

    _canStartGame = _playerPosConfirmed = true;
    StartCountDown();
    RunAsync(CheckPlayerPos());
    RunAsync(CheckWalk());
}

void MotionModuleV2::Follow(BodyPointIndex index) {
    _bodyPoints[index]->SetLocalPosition(_trackingBodyPoints[index]->LocalPosition());
}

// Until it is detected, a body point stands on its marker.
bool MotionModuleV2::Confirm(BodyPointIndex index) {
    if (_bodyPointDetected[index]) {
        Follow(index);
        return true;
    }
    const Vec2 tracked = _trackingBodyPoints[index]->LocalPosition();
    const bool onMarker = glm::distance(tracked, BodyPosition(index)) < _distThreshold;
    const bool atNoseHeight = index == Nose && tracked.y > kLowestNose && tracked.y < kHighestNose;
    if (!onMarker && !atNoseHeight) return false;
    _bodyPointDetected[index] = true;
    _bodyPoints[index]->Require<BodyPointRenderer>().material = _greenMaterial;
    return true;
}

void MotionModuleV2::StartCountDown() {
    countDown_.Stop();
    Show(_countDown, false);
    Show(_countDownEN, false);
    countDown_ = RunAsync(CountDownIE());
}

Sequence MotionModuleV2::CountDownIE() {
    if (_skipRecognitionStage) co_return;
    co_await Seconds(1);
    Show(_bodyOutline, false);
    if (!_doNotCountDown) {
        const Handle<Object> numbers = host_->IsEnglish() ? _countDownEN : _countDown;
        Show(numbers, true);
        co_await Seconds(kCountDownSeconds);
        Show(numbers, false);
    }
    _maskSettings->SetAlpha(_alpahAfterRecognition);
    for (const Handle<Object>& point : _bodyPoints) ShowDot(point, true);
    host_->StartGame();
    ApplyAfterStartSettings();
}

void MotionModuleV2::ApplyAfterStartSettings() {
    if (_changeModulePosAfterStart) _moduleRect->SetLocalPosition(_modulePosAfterStart);
    if (_hideWebCamAfterStart) _maskSettings->SetAlpha(0);
    if (_showShadowAfterStart) _maskSettings->SetShadow(_alpahAfterRecognition);
    if (!_hideBodyPointsAfterStart) return;
    for (const Handle<Object>& point : _bodyPoints) {
        if (_useAllBodyPointsAfterStart) Show(point, true);
        ShowDot(point, false);
    }
}

Sequence MotionModuleV2::CheckPlayerPos() {
    while (true) {
        co_await RealSeconds(1);
        CheckHead(_headPos->LocalPosition());
    }
}

// Resuming leaves the count as it is, so a player who steps straight out again is paused at once; so is
// one who comes to the menu or the end screen with the count of a pause, where nothing is counted.
// A count-down counts too, so that a player who walks off during it is paused at the first check of
// the game, but is not paused itself: its end would take the pause screen away again.
void MotionModuleV2::CheckHead(Vec2 head) {
    if (IsResting()) {
        EndReCalibration();
    } else if (_reCalibrating) {
        if (!playerLost && IsInInnerBox(head)) SetReCalibrating(false);
    } else if (!playerLost && !IsOutOfOuterBox(head)) {
        _outOfBoxCount = 0;
    } else {
        if (!isInMenu) ++_outOfBoxCount;
        if (_outOfBoxCount >= kChecksBeforePause && !countDown_.IsRunning()) SetReCalibrating(true);
    }
}

// As if the player had been missed at every check, so that a count-down still ends before the pause.
void MotionModuleV2::LoseCamera() {
    playerLost = true;
    if (isInMenu || IsResting()) return;
    _outOfBoxCount = std::max(_outOfBoxCount, kChecksBeforePause);
    if (!_reCalibrating && !countDown_.IsRunning()) SetReCalibrating(true);
}

void MotionModuleV2::SetReCalibrating(bool reCalibrating) {
    _reCalibrating = reCalibrating;
    Show(_bodyOutline, reCalibrating);
    _maskSettings->SetAlpha(reCalibrating ? 1 : 0);
    if (reCalibrating) {
        host_->PauseGame();
    } else {
        host_->ResumeGame();
    }
    Show(reCalibrationCam, reCalibrating);
}

void MotionModuleV2::EndReCalibration() {
    _outOfBoxCount = 0;
    if (_reCalibrating) SetReCalibrating(false);
}

Sequence MotionModuleV2::CheckWalk() {
    const auto kneeHeights = [this] { return Vec2(BodyPosition(LeftKnee).y, BodyPosition(RightKnee).y); };
    // The knees leave their markers only at the end of the next frame.
    co_await Seconds(kWalkSampleSeconds);
    while (true) {
        const Vec2 before = kneeHeights();
        co_await Seconds(kWalkSampleSeconds);
        const Vec2 change = glm::abs(kneeHeights() - before);
        walkSpeed = (change.x + change.y) / 2 / OwnSize();
        isWalking = walkSpeed > kWalkingSpeed;
    }
}

}  // namespace trellis
