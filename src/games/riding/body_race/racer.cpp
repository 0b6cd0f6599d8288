/*
 * Turns the player's running and side steps into the racer's movement, and handles what the racer
 * eats and how the camera trails it. Each frame playersController resets its speed, works it out
 * again from the tracked walking speed, moves ahead, steers, and then sets the animation to match.
 * Shares of a remaining way are converted by ShareOver, so the pace does not hang on the frame
 * rate.
 */
#include "games/riding/body_race/racer.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "games/riding/body_race/game_controller_body_race.h"
#include "games/riding/body_race/road.h"
#include "platform/input.h"
#include "tracking/motion_module_v2.h"

namespace trellis::BodyRace {
namespace {

constexpr float kFramesPerSecond = 60;
constexpr float kWalkSpeedPerUnit = 100;
constexpr float kStandingSpeed = 0.09F;
constexpr float kAnimationPerSpeed = 5;
constexpr float kFarthestAside = 5;
// The shares of the remaining way that one frame covers.
constexpr float kSpeedShare = 0.03F;
constexpr float kSteerShare = 0.2F;

// What is left after each frame is multiplied, not added: a share of 0.2 over 2 frames gives 1 -
// 0.8 * 0.8 = 0.36. Half frames work too.
float ShareOver(float frames, float share) {
    return 1 - std::pow(1 - share, frames);
}

}  // namespace

// Where the feet are now becomes the middle of the road, so the player should be standing in place
// when this is called.
void playersController::StartRun() {
    gamerun = true;
    speedForward = 0;
    _startX = FeetX();
}

void playersController::OnUpdate() {
    if (Input().primary.pressed && !gamerun) StartRun();
    const GameController& game = *GameController_BodyRace::_instance;
    // Cleared first, so that a paused, ended or unstarted run shows a standing figure.
    // speedForward is kept and carries on after a pause.
    moveSpeed = 0;
    if (gamerun && !game._gameEnded && !game.IsPaused()) {
        const float frames = Time().Delta() * kFramesPerSecond;
        Accelerate(frames);
        object.Translate(kForward * moveSpeed * frames);
        if (moveSpeed > 0) Steer(frames);
    }
    Animate();
}

float playersController::FeetX() const {
    return (lFoot->LocalPosition().x + rFoor->LocalPosition().x) / 2;
}

void playersController::Accelerate(float frames) {
    const float walkSpeed = MotionModuleV2::Instance ? MotionModuleV2::Instance->walkSpeed : 0;
    // A walking speed of 25 already gives the top speed, 0.25. Only moveSpeed is capped, so a
    // faster runner has some speed in reserve when slowing down.
    speedForward = Lerp(speedForward, walkSpeed / kWalkSpeedPerUnit, ShareOver(frames, kSpeedShare));
    moveSpeed = speedForward > kStandingSpeed ? std::min(speedForward, kTopSpeed) : 0;
}

void playersController::Steer(float frames) {
    _posX = FeetX();
    // Feet 150 to the side give a target of 2 units; one frame at 60 a second covers 0.4 of them.
    const float target = Clamp((_posX - _startX) / kFeetPerUnit, -kFarthestAside, kFarthestAside);
    _newPosX = Lerp(_newPosX, target, ShareOver(frames, kSteerShare));
    object.SetPosition({_newPosX, kRunningHeight, object.Position().z});
}

void playersController::Animate() {
    anim->SetBool("isWalking", moveSpeed > 0);
    anim->speed = moveSpeed > 0 ? moveSpeed * kAnimationPerSpeed : 1;
}

void fatfitCtr::OnStart() {
    for (const auto& effect : eff) effect->Stop();
}

void fatfitCtr::OnTriggerEnter(Collider& other) {
    GameController_BodyRace& game = *GameController_BodyRace::_instance;
    const bool healthy = other.object.tag == kHealthyTag;
    // Other triggers, such as those of the road's tiles, also arrive here and are passed over by
    // their tags.
    if (game._gameEnded || (!healthy && other.object.tag != kUnhealthyTag)) return;
    other.object.Destroy();
    Random().Pick(eff)->Play();
    ManageLvl::instance->MakeNewFood();
    healthy ? game.RightHit() : game.WrongHit();
    ate.Raise(healthy);
}

void camFollow::OnStart() {
    const auto* racer = GetWorld().FindOfType<playersController>();
    if (!racer) return;
    racer_ = racer->object;
    offset_ = object.Position() - racer_->Position();
}

void camFollow::OnLateUpdate() {
    if (!racer_) return;
    object.SetPosition(Lerp(object.Position(), racer_->Position() + offset_, speed * Time().Delta()));
}

}  // namespace trellis::BodyRace
