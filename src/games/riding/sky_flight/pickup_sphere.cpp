/*
 * Runs a ring from its placing to its end. A ring goes either when the bird touches it, which
 * scores, or when the bird enters the zone behind it, which does not. Both ways ask the controller
 * for one new ring and then call DestroyNow, so the number of rings in play stays the same. The
 * _isDestroyed flag keeps a ring from being replaced twice.
 */
#include "games/riding/sky_flight/pickup_sphere.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/tween.h"
#include "frame/menu_choice.h"
#include "games/riding/sky_flight/game_controller_sky_flight.h"

namespace trellis::SkyFlight {
namespace {

constexpr float kFirstSpread = 1.5F;
constexpr float kSpreadPerLevel = 0.4F;
const Vec2 kDriftSpeedsPerLevel{0.05F, 0.15F};
const Vec2 kDriftRangesPerLevel{0.3F, 0.8F};
constexpr float kGuideAlpha = 0.6F;
constexpr float kGuideFadeSeconds = 7;

// Rings go on drifting behind the end screen, and may touch the bird there.
bool IsFlyingBird(const Collider& collider) {
    return collider.object.tag == kPlayerTag && GameController_SkyFlight::_instance->IsPlaying();
}

}  // namespace

void PickupSphere::OnStart() {
    const auto level = static_cast<float>(MenuChoice::level);
    // From 1.5 to either side on level 0 to 3.1 on level 4.
    const float spread = kFirstSpread + kSpreadPerLevel * level;
    startX = Random().Range(-spread, spread);
    SetX(startX);
    // Both values grow with the level: on level 4 the speed lies between 0.2 and 0.6 and the range
    // between 1.2 and 3.2. Level 0 has no drift.
    if (level > 0) {
        moveSpeed = Random().Range(kDriftSpeedsPerLevel.x, kDriftSpeedsPerLevel.y) * level;
        moveRange = Random().Range(kDriftRangesPerLevel.x, kDriftRangesPerLevel.y) * level;
        canMove = true;
    }
    // Once under the scene root, the dotted ring no longer follows the drifting ring, and
    // DestroyNow has to destroy it separately.
    dottedRing->object.SetParent(object.SceneRoot());
    tween::Fade(*dottedRing, kGuideAlpha, kGuideFadeSeconds);
}

void PickupSphere::OnUpdate() {
    const float turn = ringRotationSpeed * Time().Delta();
    ring1->Rotate(kRight * turn);
    ring2->Rotate(kUp * turn);
    // Worked out from startX and the clock rather than from the last position, so errors do not
    // add up from frame to frame.
    if (canMove) SetX(startX + PingPong(static_cast<float>(Time().Now()) * moveSpeed, moveRange));
}

void PickupSphere::SetX(float x) {
    const Vec3 at = object.LocalPosition();
    object.SetLocalPosition({x, at.y, at.z});
}

void PickupSphere::OnTriggerEnter(Collider& other) {
    if (_isDestroyed || !IsFlyingBird(other)) return;
    // Set before DestroyNow, which passes it on to the listeners of vanished.
    _activated = true;
    GameController_SkyFlight::_instance->PickUp();
    DestroyNow();
}

void PickupSphere::DestroyNow() {
    // The exchange sets the flag and tells whether it was set already, so a second call, even one
    // made by a listener of vanished, does nothing.
    if (std::exchange(_isDestroyed, true)) return;
    vanished.Raise(_activated);
    for (Object* part : {sphere.Get(), ring1.Get(), ring2.Get(), &dottedRing->object, &object})
        part->Destroy();
}

void PickupDestroyTrigger::OnTriggerEnter(Collider& other) {
    // This component sits on a child, so the ring is its parent. A ring that was flown through is
    // already marked destroyed, and its zone then counts no miss.
    auto& ring = object.Parent()->Require<PickupSphere>();
    if (ring.IsDestroyed() || !IsFlyingBird(other)) return;
    GameController_SkyFlight::_instance->CreateNewPickup();
    ring.DestroyNow();
}

}  // namespace trellis::SkyFlight
