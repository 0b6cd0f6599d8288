/*
 * Queues 2D pushes in the 3D form that both kinds of body share, with forces in the x-y plane and
 * torque about z.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/physics/physics_2d.h"
#include "engine/scene/world.h"

namespace trellis {

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
    Queue({.force = Vec3(force, 0), .mode = mode});
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 position, ForceMode mode) {
    Queue({.force = Vec3(force, 0), .mode = mode, .point = Vec3(position, 0)});
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
    Queue({.torque = {0, 0, torque}, .mode = mode});
}

void Rigidbody2D::AddRelativeForce(Vec2 force, ForceMode mode) {
    // Rotated as a 3D vector, then cut back to x and y by AddForce.
    AddForce(SimulatedRotation() * Vec3(force, 0), mode);
}

void Rigidbody2D::MovePosition(Vec2 position) {
    // Keeps the body at its present depth.
    MoveTo(Vec3(position, SimulatedPosition().z));
}

physics::Simulation& Rigidbody2D::Space() const {
    return GetWorld().Use<Physics2D>().Internals();
}

}  // namespace trellis
