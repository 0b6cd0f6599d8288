#include "games/action/rope_jump/game_controller_rope_jump.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "frame/hud/hud_canvas.h"
#include "tracking/motion_module_v2.h"

namespace trellis::RopeJump {
namespace {

constexpr int kPlaySeconds = 60;
constexpr float kBaseSpeed = 100, kSpeedPerLevel = 13, kSpeedPerJump = 3;
constexpr float kSampleSeconds = 0.1F;
constexpr float kJumpRise = 40;
// A hop of a hand's breadth lifts the shoulders of a player of this size in the picture by `kJumpRise` in
// a sample; a smaller one's hops go unseen, and the rise is the game's own rule, so such a player is
// asked to come closer.
constexpr float kSmallestPlayer = 0.8F;
constexpr int kLatchMilliseconds = 1200;
constexpr int kPointGapMilliseconds = 10;
// Of the flying points, in the HUD's own space.
constexpr float kPointZ = -125, kPointScale = 0.5F;

}  // namespace

void RopePost::OnUpdate() {
    object.Rotate({-speed * Time().Delta(), 0, 0});
}

float RopePost::SecondsToGround() const {
    const Vec3 hanging = object.LocalRotation() * -kUp;
    return speed > 0 ? Repeat(std::atan2(-hanging.z, -hanging.y) * kRadToDeg, 360) / speed : INFINITY;
}

void Ground::OnTriggerEnter(Collider& other) {
    if (other.object.tag == "Ball") GameController_RopeJump::_instance->CheckForJump();
}

void GameController_RopeJump::OnStart() {
    _instance = this;
    smallestPlayer = kSmallestPlayer;
    leftFoot = MotionModuleV2::Instance->_bodyPoints[BodyPointIndex::LeftShoulder];
    rightFoot = MotionModuleV2::Instance->_bodyPoints[BodyPointIndex::RightShoulder];
    TakeOverModule();
    rope->object.SetActive(true);
    anim->object.SetActive(true);
}

void GameController_RopeJump::StartGame() {
    GameController::StartGame();
    _currentJump = 0;
    rope->speed = static_cast<float>(lvl) * kSpeedPerLevel + kBaseSpeed;
    Run(StartCheckJump());
    HudCanvas::Instance->StartTimer(kPlaySeconds);
}

void GameController_RopeJump::EndTime() {
    GameController::EndTime();
    rope->speed = 0;
}

float GameController_RopeJump::ShoulderHeight() const {
    return (leftFoot->LocalPosition().y + rightFoot->LocalPosition().y) / 2;
}

Sequence GameController_RopeJump::StartCheckJump() {
    while (true) {
        const float before = ShoulderHeight();
        co_await Seconds(kSampleSeconds);
        if (ShoulderHeight() - before > kJumpRise) OnJumped();
    }
}

void GameController_RopeJump::OnJumped() {
    if (_isJumping || _gameEnded) return;
    anim->Play("jump");
    sfxJump->Play();
    // The wait of an earlier jump must not cut this one short.
    latch_.Stop();
    latch_ = RunAsync(HoldLatch());
}

Sequence GameController_RopeJump::HoldLatch() {
    _isJumping = true;
    co_await Milliseconds(kLatchMilliseconds);
    _isJumping = false;
}

void GameController_RopeJump::CheckForJump() {
    if (!IsPlaying()) return;
    if (_isJumping) {
        RunAsync(CorrectJumpAsync());
    } else {
        WronJump();
    }
    _isJumping = false;
    ropePassed.Raise(_currentJump);
}

Sequence GameController_RopeJump::CorrectJumpAsync() {
    sfxTrue->Play();
    rope->speed += kSpeedPerJump;
    for (int left = ++_currentJump; left > 0; --left) {
        // Each a little apart, across the middle of the screen, which the scene leaves clear of the jumper.
        const Vec3 at(Random().Range(-200, 200), Random().Range(-16, -13), kPointZ);
        HudCanvas::Instance->GiveStar(at, 1, true, kPointScale);
        co_await Milliseconds(kPointGapMilliseconds);
    }
}

void GameController_RopeJump::WronJump() {
    sfxFalse->Play();
    _currentJump = 0;
}

}  // namespace trellis::RopeJump
