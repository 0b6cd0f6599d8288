#pragma once

#include "engine/physics/body_base.h"

namespace trellis {

class WheelCollider;

struct Explosion {
    float force = 0;
    Vec3 center;
    // The force fades to nothing at this distance; with 0 it does not fade.
    float radius = 0;
    // Pushes as if from this far below the centre.
    float upward = 0;
    ForceMode mode = ForceMode::Force;
};

// A 3D body, made of the colliders on its object and below it. However fast, it does not pass through
// solid colliders. A body that is one sphere bounces at the very point and time of impact and flies on for
// the rest of the step.
class Rigidbody : public BodyBase {
public:
    Vec3 velocity;
    // Radians a second about the world's axes.
    Vec3 angularVelocity;
    bool useGravity = true;
    // About the body's own axes. Empty: that of the solid colliders at this mass.
    std::optional<Vec3> inertiaTensor;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    // Along the object's own axes.
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddExplosionForce(const Explosion& explosion);
    // Zeroes the velocity and the spin.
    void Stop() { velocity = angularVelocity = {}; }

    // The pose after the last step, which an interpolated transform trails.
    Vec3 Position() const { return SimulatedPosition(); }
    Quat Rotation() const { return SimulatedRotation(); }
    // Goes there in the next step, and is drawn gliding there.
    void MovePosition(Vec3 position) { MoveTo(position); }
    void MoveRotation(Quat rotation) { TurnTo(rotation); }

    // The values in force, whether set or worked out.
    Vec3 CenterOfMass() const;
    Vec3 InertiaTensor() const;
    Vec3 WorldCenterOfMass() const;
    // Of the body's point that is at this world position.
    Vec3 PointVelocity(Vec3 position) const;

    // Its enabled wheels.
    std::span<WheelCollider* const> Wheels() const { return wheels_; }

private:
    friend class WheelCollider;

    physics::Simulation& Space() const final;

    std::vector<WheelCollider*> wheels_;
};

}  // namespace trellis
