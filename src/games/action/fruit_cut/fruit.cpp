/*
 * Turns contact between hands, fruit and bombs into cuts and score changes. Blade measures its
 * hand's movement in each physics step, and Thrown passes a hand's touch on to Fruit or Bomb
 * unless isSliced is set. FruitDestroyTrigger clears away whatever falls, telling whole fruit from
 * cut fruit by the tag that a cut removes.
 */
#include "games/action/fruit_cut/fruit.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "games/action/fruit_cut/game_manager.h"

namespace trellis::FruitCutter {
namespace {

constexpr float kCutPush = 2;
// Time for the other half to fall out of sight too.
constexpr float kHalvesLingerSeconds = 1.5F;

}  // namespace

void Blade::StartSlice() {
    slicing = true;
    // Starting from the present place keeps the first step from measuring a jump from an old one.
    prevPos = object.Position();
}

void Blade::OnFixedUpdate() {
    if (!slicing) return;
    // Left at full length, so the push on the halves grows with the hand's speed.
    direction = object.Position() - prevPos;
    velocity = glm::length(direction) / Clock::kFixedStep;
    prevPos = object.Position();
}

void Thrown::OnCreate() {
    // No touch gets through while this is set, so the timer can never reopen a fruit that has been
    // cut.
    isSliced = true;
    After(Milliseconds(kGuardMs), [this] { isSliced = false; });
}

void Thrown::OnTriggerEnter(Collider& other) {
    if (!isSliced && other.object.tag == kHandTag) Touch(other.object.Require<Blade>());
}

void Fruit::Touch(const Blade& blade) {
    // A hand that is too slow leaves the fruit whole and still open to a later touch.
    if (!blade.CanSlice()) return;
    isSliced = true;
    object.tag = "Untagged";
    GameManager::_instance->IncreaseScore();
    whole->SetActive(false);
    // Turns the x axis of the halves along the stroke: a direction of (1, 1) gives 45 degrees.
    sliced->SetRotation(Euler(0, 0, std::atan2(blade.direction.y, blade.direction.x) * kRadToDeg));
    sliced->SetActive(true);
    juiceEffect->Play();
    for (Rigidbody* half : sliced->GetAllInChildren<Rigidbody>()) {
        half->velocity = fruitRigidbody->velocity;
        half->AddForceAtPosition(kCutPush * blade.direction, blade.object.Position(), ForceMode::Impulse);
        half->AddTorque(kCutPush * kForward);
    }
    // The halves are its children, and must not be carried along twice.
    fruitRigidbody->isKinematic = true;
    cut.Raise();
}

// Unlike a fruit, a bomb does not ask for speed, so even a resting hand sets it off.
void Bomb::Touch(const Blade& /*blade*/) {
    isSliced = true;
    Instantiate(vfx, object.Position());
    GameManager::_instance->DecreaseScore();
    object.Destroy();
}

void FruitDestroyTrigger::OnTriggerEnter(Collider& other) {
    Object& fallen = other.object;
    if (fallen.tag == kFruitTag) {
        GameManager::_instance->DecreaseScore();
        missed.Raise(fallen.Position());
    }
    if (fallen.tag == kFruitTag || fallen.tag == kBombTag) {
        // A whole fruit or a bomb goes at once, and the bomb costs nothing here. A half has
        // neither tag, so its Fruit is looked up among the parents and removed with both halves.
        fallen.Destroy();
    } else if (const Fruit* cutFruit = fallen.GetInParents<Fruit>()) {
        cutFruit->object.Destroy(kHalvesLingerSeconds);
    }
}

}  // namespace trellis::FruitCutter
