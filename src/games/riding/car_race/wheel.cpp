/*
 * Casts one ray per frame to find how far the ground lies below the tyre, and lets that gap drive
 * both the contact flag shared with the vehicle controller and the height of the wheel's model.
 * Tyre and fire trails hang below the model while they are laid, then pass to the scene root so
 * that they stay behind. OnStart must come first, as the later steps rest on the radius,
 * suspension range and resting position it takes.
 */
#include "games/riding/car_race/wheel.h"

#include "engine/physics/physics.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/world.h"

namespace trellis::CarRace {
namespace {

constexpr float kNoGround = 10;
constexpr float kRiseRate = 14;
constexpr float kDropRate = 10;
constexpr float kFullLockDegrees = 33;
constexpr float kSpinDegreesPerUnit = 100;
constexpr float kTrailSeconds = 5;
constexpr float kNewTrailLife = 1;
constexpr float kProlongedTrailLife = 2;
constexpr float kThinnestFlame = 0.1F;

}  // namespace

wheel* wheel::On(const Object& object) {
    return std::ranges::count(kTyreNames, object.name) > 0 ? object.Get<wheel>() : nullptr;
}

void wheel::OnStart() {
    WheelstartPos = wheelObj->LocalPosition();
    radius = object.Require<SphereCollider>().Radius();
    // A radius of 0.4 with wheelHangDistance 1 gives 0.2: the model may hang that far, and a gap
    // up to that still counts as contact.
    suspensionRange = radius / 2 * wheelHangDistance;
    touchGround = false;
}

void wheel::OnUpdate() {
    const float gap = GapToGround();
    if ((gap <= suspensionRange) != touchGround) setTouchGround(!touchGround);
    MoveModel(gap);
    if (hasTrail && (trailLife -= Time().Delta()) <= 0) abandonCurrentTrail();
    if (hasFireTrail && shrinkFireTrail) ShrinkFire();
}

// A negative gap means that the ground is inside the tyre's radius. A miss gives the same 10 as a
// hit at the ray's far end.
float wheel::GapToGround() const {
    const auto hit = GetWorld().Use<Physics>().Raycast(object.Position(), -object.Up(), radius + kNoGround,
                                                       {.ignoreTriggers = true});
    return hit ? hit->distance - radius : kNoGround;
}

void wheel::MoveModel(float gap) {
    const float dt = Time().Delta();
    const Vec3 at = wheelObj->LocalPosition();
    goalPos = WheelstartPos - kUp * Clamp(gap, 0, suspensionRange);
    // dt times the rate is the share of the remaining way covered in this frame: at 0.02 s, 28%
    // when rising and 20% when dropping.
    wheelObj->SetLocalPosition(Lerp(at, goalPos, dt * (at.y < goalPos.y ? kRiseRate : kDropRate)));
    if (frontTire) turnObj->SetLocalEuler({0, vehicleObj->inputX * kFullLockDegrees, 0});
    wheelObj->Rotate({vehicleObj->zVel * dt * kSpinDegreesPerUnit, 0, 0});
}

void wheel::setTouchGround(bool touch) {
    vehicleObj->TouchOf(corner) = touchGround = touch;
    if (!touch) abandonCurrentTrail();
}

// The follower goes under the model's parent, not the model itself, which spins with the speed.
void wheel::HangBelowModel(Object& follower) const {
    follower.SetPosition(wheelObj->Position() - kUp * suspensionRange).SetParent(*wheelObj->Parent());
}

void wheel::createTrailRenderer(const Material& material) {
    trailLife = hasTrail ? kProlongedTrailLife : kNewTrailLife;
    // A trail already under way has its life set to 2 s and keeps its first colour.
    if (std::exchange(hasTrail, true)) return;
    trailObj = object.SceneRoot().AddChild(object.name + " trail");
    HangBelowModel(*trailObj);
    trail = trailObj->Add<TrailRenderer>(TrailOptions{.time = kTrailSeconds,
                                                      .startWidth = tireTrailWidth,
                                                      .startColor = material.color,
                                                      .endColor = material.color,
                                                      .normal = kUp});
}

void wheel::abandonCurrentTrail() {
    if (!std::exchange(hasTrail, false)) return;
    trailObj->SetParent(object.SceneRoot());
    // The last points laid last for kTrailSeconds, so the object must not go sooner.
    trailObj->Destroy(kTrailSeconds);
}

void wheel::enterSpeedBoost(Object& fireTrailL, Object& fireTrailR) {
    vehicleObj->hitSpeedBoost(fireTrailL, fireTrailR);
}

void wheel::attachFireTrail(Object& fireTrail) {
    if (std::exchange(hasFireTrail, true)) return;
    shrinkFireTrail = false;
    // Hidden while it is moved, so that no streak is drawn from its old place.
    fireTrailObj = fireTrail.SetActive(false);
    HangBelowModel(fireTrail);
    fireTrail.SetActive(true).Require<TrailRenderer>().startWidth = tireTrailWidth;
}

void wheel::ShrinkFire() {
    float& width = fireTrailObj->Require<TrailRenderer>().startWidth;
    // Loses a share of its width equal to the frame's time, so 0.5 takes about 1.6 s to reach 0.1.
    width = Lerp(width, 0.F, Time().Delta());
    if (width > kThinnestFlame) return;
    fireTrailObj->SetParent(object.SceneRoot());
    hasFireTrail = shrinkFireTrail = false;
}

}  // namespace trellis::CarRace
