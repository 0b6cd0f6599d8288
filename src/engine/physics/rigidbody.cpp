/*
 * Turns the various ways to push a 3D body into queued requests, and works out mass properties and
 * point velocities. The relative and explosion forms reduce to AddForce and AddTorque, which take
 * world axes.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/internal/proxies.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace trellis {

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    Queue({.force = force, .mode = mode});
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    Queue({.force = force, .mode = mode, .point = position});
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    Queue({.torque = torque, .mode = mode});
}

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) {
    AddForce(Rotation() * force, mode);
}

void Rigidbody::AddRelativeTorque(Vec3 torque, ForceMode mode) {
    AddTorque(Rotation() * torque, mode);
}

void Rigidbody::AddExplosionForce(const Explosion& explosion) {
    const Vec3 away = Position() - explosion.center;
    // Fades linearly: at distance 4 with radius 10 the strength is 0.6, and from 10 on nothing is
    // queued.
    const float strength = explosion.radius > 0 ? 1 - glm::length(away) / explosion.radius : 1;
    if (strength <= 0) return;
    // The lift tilts the direction only; the strength already rests on the true distance.
    const Vec3 lifted = away + kUp * explosion.upward;
    // A body exactly at the centre has no direction to normalize, so it goes up.
    const Vec3 direction = glm::length(lifted) > 0 ? glm::normalize(lifted) : kUp;
    AddForce(direction * explosion.force * strength, explosion.mode);
}

Vec3 Rigidbody::CenterOfMass() const {
    if (centerOfMass) return *centerOfMass;
    const physics::BodyProxy* proxy = SyncedProxy();
    return proxy ? proxy->spread.center : Vec3();
}

Vec3 Rigidbody::InertiaTensor() const {
    if (inertiaTensor) return *inertiaTensor;
    const physics::BodyProxy* proxy = SyncedProxy();
    // The spread holds inertia for a mass of 1, so it scales with the current mass.
    return mass * (proxy ? proxy->spread : physics::MassSpread()).inertia;
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    return Position() + Rotation() * CenterOfMass();
}

Vec3 Rigidbody::PointVelocity(Vec3 position) const {
    // The spin adds nothing at the centre of mass and more the further the point is from it.
    return velocity + glm::cross(angularVelocity, position - WorldCenterOfMass());
}

physics::Simulation& Rigidbody::Space() const {
    return GetWorld().Use<Physics>().Internals();
}

}  // namespace trellis
