/*
 * Turns the shape in steps of 72 degrees by touch or by leaning, and settles what happens when
 * something meets it. PlayerManager makes turns out of a held touch, gives points for gates and
 * gems, and reports a struck object to the game controller. HitDetection sits on another object
 * and ends the run instead. LeanSteering smooths the shoulder angle, picks a stop from it and asks
 * GameSceneManager3 for one turn at a time until the shape stands there.
 */
#include "games/action/circular_dodge/player.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/scene/tween.h"
#include "games/action/circular_dodge/field.h"
#include "games/action/circular_dodge/game_controller_circular_dodge.h"
#include "games/action/circular_dodge/helpers.h"
#include "games/action/circular_dodge/menu.h"
#include "platform/services.h"
#include "tracking/motion_module_v2.h"

namespace trellis::CircularDodge {
namespace {

constexpr float kTurnSeconds = 0.2F;
constexpr float kGateLatchSeconds = 0.2F;
constexpr float kLeanSmoothing = 14;
// The share of a threshold at which a lean lets go again.
constexpr float kLetGo = 0.7F;
// A turn that began before the last had ended would end between two stops.
constexpr float kSecondsBetweenTurns = kTurnSeconds + 0.04F;

// From its beginning, also when it is still showing.
void ShowAt(Object& effect, Vec3 at) {
    effect.SetActive(false).SetPosition(at).SetActive(true);
}

}  // namespace

bool PlayerManager::CanTurn() {
    return TheGlobals::IsRunning() || TheGlobals::isTutorial;
}

void PlayerManager::OnStart() {
    _UIController = object.SceneRoot().GetInChildren<GameController_CircularDodge>();
}

void PlayerManager::OnUpdate() {
    if (!CanTurn()) return;
    const platform::ButtonState& touch = Input().primary;
    const int middle = Platform().screen.width / 2;
    if (touch.pressed) ScaleParent(downScale);
    if (touch.held) Input().pointer.x < static_cast<float>(middle) ? RotateLeft() : RotateRight();
    if (touch.released) ScaleParent(upScale);
}

void PlayerManager::ScaleParent(Vec3 to) {
    scaleLerper->LerpTheObject(*object.Parent(), object.Parent()->LocalScale(), to, 1);
}

void PlayerManager::Turn(float degrees) {
    // The target is counted from the angle of this moment, not from a stop, so the shape lands on
    // a stop only if it starts from one.
    tween::Rotate(object, {0, 0, object.WorldEuler().z + degrees}, kTurnSeconds);
    turned.Raise();
}

void PlayerManager::OnCollisionEnter(const Collision2D& collision) {
    Object& other = collision.other.object;
    // An object that is already waiting to be destroyed is passed over, so a second contact with
    // it counts for nothing.
    if (other.layer != kStruckLayer || other.IsDestroyPending() || _UIController->_gameEnded) return;
    TheGlobals::sManager->Play(SoundManager::kCrash);
    ShowAt(*crashParticle, object.Child(0).Position());
    _UIController->RightHit();
    other.Destroy();
    struck.Raise(other.Position());
}

void PlayerManager::OnTriggerEnter(Collider2D& other) {
    if (!TheGlobals::IsRunning()) return;
    if (other.object.layer == kGateLayer) PassGate();
    if (other.object.layer == kPlayerLayer && other.object.IsActive()) Collect(other.object);
}

void PlayerManager::PassGate() {
    // The exchange sets the latch and tells whether it was set before, so two triggers 0.1 seconds
    // apart give one point, and one that follows after 0.25 seconds gives another.
    if (std::exchange(scoreCounted, true)) return;
    _UIController->ScoreCounter(1);
    After(Seconds(kGateLatchSeconds), [this] { scoreCounted = false; });
}

void PlayerManager::Collect(Object& gem) {
    // Switched off first, because OnTriggerEnter takes only active gems: a second contact finds
    // nothing to collect.
    gem.SetActive(false);
    ShowAt(gemCollectEffect->object, gem.Position());
    gemCollectEffect->Play();
    _UIController->ScoreCounter(1);
    // Added to what the file holds, which another copy of the program may have raised meanwhile.
    Settings().AddInt(GamePreferences::GEMS, 1);
    _gemSpawner->StopDisablingGem();
    _gemSpawner->SpawnTheGem();
    collected.Raise(gem.Position());
}

void HitDetection::OnCollisionEnter(const Collision2D& collision) {
    if (collision.other.object.layer != kPlayerLayer || _UIController->_gameEnded) return;
    LogInfo("Player Detected");
    TheGlobals::sManager->Play(SoundManager::kCrash);
    if (Rigidbody2D* body = collision.other.AttachedRigidbody()) body->FreezeAll();
    ShowAt(*crashParticle, object.Child(0).Position());
    object.SetActive(false);
    _UIController->GameOver();
}

void LeanSteering::OnUpdate() {
    if (!MotionModuleV2::Instance) return;
    const float lean = Clamp(-MotionModuleV2::Instance->shoulderAngle, -2 * kDeepLean, 2 * kDeepLean);
    lean_ = Lerp(lean_, lean, Approach(kLeanSmoothing, Time().RealDelta()));
    if (const int stop = WantedStop(); stop != std::exchange(wanted_, stop)) arrived_ = false;
    sinceTurn_ += Time().Delta();
    if (arrived_ || sinceTurn_ < kSecondsBetweenTurns || !PlayerManager::CanTurn()) return;

    // Always by way of the top, as the body goes.
    const auto at = std::lround(DeltaAngle(PlayerManager::ins->object.WorldEuler().z, 0) / kTurnDegrees);
    // Read off the real angle, not counted. Five stops make the circle, so -2 and 2 are
    // neighbours, yet going from one to the other takes four turns through 0, at least 0.24
    // seconds apart.
    arrived_ = at == wanted_;
    if (arrived_) return;
    wanted_ > at ? GameSceneManager3::ins->MoveRight() : GameSceneManager3::ins->MoveLeft();
    sinceTurn_ = 0;
}

int LeanSteering::WantedStop() const {
    const int side = lean_ > 0 ? 1 : -1;
    const auto reaches = [&](int step, float degrees) {
        // A threshold counts in full on the way up and at 0.7 on the way back, so a lean near it
        // does not flicker. From upright, more than 9 degrees gives stop 1, kept until 6.3; stop 2
        // needs more than 28 and lasts until 19.6.
        return std::abs(lean_) > degrees * (wanted_ * side >= step ? kLetGo : 1);
    };
    return side * (reaches(1, kLean) + reaches(2, kDeepLean));
}

}  // namespace trellis::CircularDodge
