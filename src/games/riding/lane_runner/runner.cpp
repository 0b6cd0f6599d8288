/*
 * Drives the runner from the player's shoulders and carries it through jumps, slides and crashes.
 * Each frame OnUpdate() moves it forward and sideways, while the CheckY() sequence compares
 * shoulder heights over time and starts Jump() or Scroll(). Those set a flag and a different
 * speed, which RunOn() puts back when the move ends. OnTriggerEnter() weighs the same flags
 * against an obstacle and may start WrongMove(), which halts the run by clearing isRunning and
 * later starts CheckY() anew.
 */
#include "games/riding/lane_runner/runner.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/tween.h"
#include "frame/hud/hud_canvas.h"
#include "frame/module_hand_back.h"
#include "games/riding/lane_runner/level_generator.h"
#include "games/riding/lane_runner/obstacle.h"
#include "games/riding/lane_runner/tutorial.h"
#include "tracking/motion_module_v2.h"

namespace trellis::Runner {
namespace {

// In body-point units.
constexpr float kSteeringDeadZone = 100;
constexpr float kSuddenMove = 100;
// A good jump lifts the shoulders of a player of this size in the picture by `kSuddenMove` in a check; a
// smaller one's jumps go unseen, and the rise is the game's own rule, so such a player is asked to come
// closer.
constexpr float kSmallestPlayer = 0.75F;

constexpr float kSteeringRate = 8;
constexpr float kCheckSeconds = 0.2F;
constexpr float kTutorialCheckSeconds = 0.002F;
constexpr float kJumpPower = 0.8F;
constexpr float kKnockBack = 4.5F;
constexpr int kSecondsDown = 3;
constexpr int kSecondsGettingUp = 2;
constexpr float kAnimFadeSeconds = 0.12F;
constexpr float kFlyingPointScale = 0.5F;

}  // namespace

void Runner::OnStart() {
    lShoulder = MotionModuleV2::Instance->_bodyPoints[BodyPointIndex::LeftShoulder];
    rShoulder = MotionModuleV2::Instance->_bodyPoints[BodyPointIndex::RightShoulder];
    charTransform = anim->object;
    smallestPlayer = kSmallestPlayer;
    speed = levelSpeeds.at(lvl);
    if (!stableModule->IsActiveInHierarchy()) TakeOverModule();
}

void Runner::StartGame() {
    GameController::StartGame();
    StartRun();
    // The standing height has to be taken before CheckY() runs, which measures jumps against it.
    _initY = Shoulders().y;
    Run(CheckY());
    levelGenerator->SetActive(true);
    if (lvl == 0) TutorialObjects->SetActive(true);
}

void Runner::StartRun() {
    // Kept because jumps and slides overwrite `speed`.
    _initSpeed = speed;
    charTransform->SetActive(true);
    isRunning = true;
    RunOn();
    HudCanvas::Instance->StartTimer(kRunSeconds);
    music->Play();
}

void Runner::EndGame() {
    isRunning = isJumping = isScrolloing = false;
    // The timer runs on through a pause, so the end may find the runner waiting to get up.
    StopAllSequences();
    charTransform->SetActive(false);
    GameController::EndGame();
    After(Seconds(1), [] { HandBackModule(); });
}

Vec2 Runner::Shoulders() const {
    return (lShoulder->LocalPosition() + rShoulder->LocalPosition()) / 2.F;
}

void Runner::OnUpdate() {
    if (!isRunning) return;
    object.Translate(kForward * speed * Time().Delta());
    Steer();
}

void Runner::Steer() {
    _xPos = Shoulders().x;
    const bool aside = std::abs(_xPos) > kSteeringDeadZone;
    Vec3 at = object.LocalPosition();
    // Within the dead zone the aim is the middle lane. At 60 frames a second each step closes
    // about 13% of the gap.
    at.x = Lerp(at.x, aside ? _xPos / kShoulderUnitsPerTrackUnit : 0, kSteeringRate * Time().Delta());
    at.x = Clamp(at.x, -kLaneWidth, kLaneWidth);
    object.SetLocalPosition(at);
    if (aside && isTutorial) tutorial->Moved();
}

Sequence Runner::CheckY() {
    while (isRunning) {
        const float before = Shoulders().y;
        co_await Seconds(isTutorial ? kTutorialCheckSeconds : kCheckSeconds);
        const float now = Shoulders().y;
        if (before - now > kSuddenMove) Scroll();
        // Straightening up after a slide is no jump: with _initY at 200, a player who ducks to 50
        // and rises to 200 gains 150 but does not pass it, while a rise from 200 to 310 counts.
        if (now - before > kSuddenMove && now > _initY) Jump();
    }
}

void Runner::Jump() {
    if (!isRunning || isJumping || cantJump) return;
    if (isTutorial) {
        if (tutorial->state != Tutorial::kJump) return;
        tutorial->Jumped();
    }
    isJumping = true;
    // A jump may cut a slide short. With the flag cleared, FinishScroll() won't go back to running
    // in mid-air.
    isScrolloing = false;
    speed = kMoveSpeed;
    Animate(jumpAnim, kJumpAnimSpeed);
    sfx->PlayOneShot(jumpSfx);
    // Only the figure leaves the ground; the object itself keeps moving forward and steering
    // meanwhile.
    tween::LocalJump(*charTransform, charTransform->LocalPosition(), kJumpPower, 1, kJumpSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(*this, [this] { Land(); });
}

void Runner::Land() {
    // After a crash in mid-air, what follows restores the speed but neither starts the running
    // animation nor raises the event.
    isJumping = false;
    RunOn();
    if (isRunning) landed.Raise();
}

void Runner::Scroll() {
    if (!isRunning || isJumping || isScrolloing || cantScroll) return;
    if (isTutorial) {
        if (tutorial->state != Tutorial::kSlide) return;
        tutorial->Scrolled();
    }
    speed = kMoveSpeed;
    isScrolloing = true;
    Animate(scrollAnim);
    sfx->PlayOneShot(scrollSfx);
    RunAsync(FinishScroll());
}

Sequence Runner::FinishScroll() {
    co_await Milliseconds(static_cast<int>(1000 * scrollAnim.length));
    // Also after a slide that a crash cut short, or the tutorial would refuse every later jump.
    isTutorial = false;
    if (std::exchange(isScrolloing, false)) RunOn();
}

void Runner::RunOn() {
    speed = _initSpeed;
    if (isRunning) Animate(runAnim, animSpeeds.at(lvl));
}

void Runner::OnTriggerEnter(Collider& other) {
    if (!IsPlaying()) return;
    Object& touched = other.object;
    // Coins still count while the runner is down, but obstacles do not.
    if (touched.tag == kCoinTag) TakeCoin(touched);
    if (touched.tag == kObstacleTag && isRunning &&
        touched.Require<Obstacle>().Stops(isJumping, isScrolloing))
        Run(WrongMove(touched));
}

void Runner::TakeCoin(Object& coin) {
    coinSfx->Play();
    HudCanvas::Instance->GiveStar({}, 1, true, kFlyingPointScale);
    coinTaken.Raise(coin.Position());
    coin.Destroy();
}

Sequence Runner::WrongMove(Handle<Object> obstacle) {
    isRunning = isJumping = isScrolloing = false;
    Animate(loseAnim);
    tween::LocalMove(object, tween::Axis::Z, object.LocalPosition().z - kKnockBack, 1);
    sfx->PlayOneShot(hitSfx);
    crashed.Raise(obstacle->Position());
    // With less than the 5 seconds for lying and getting up left, the runner stays down until the
    // timer ends the game.
    if (!HudCanvas::Instance->HasTime(kSecondsDown + kSecondsGettingUp)) co_return;

    co_await Seconds(kSecondsDown);
    // Checked again because the obstacle may be gone after the wait.
    if (obstacle) obstacleCleared.Raise(obstacle->SetActive(false).Position());
    speed = _initSpeed;
    Animate(idleAnim);
    co_await Seconds(kSecondsGettingUp);
    isRunning = true;
    RunOn();
    // The earlier CheckY() has left its loop by now, as it waits at most 0.2 seconds against the 5
    // here, so the two don't run side by side.
    Run(CheckY());
}

void Runner::Animate(const AnimationClip& clip, float animSpeed) {
    anim->speed = animSpeed;
    anim->CrossFade(clip.name, kAnimFadeSeconds * animSpeed);
}

}  // namespace trellis::Runner
