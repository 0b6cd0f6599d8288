#pragma once

#include "engine/physics/body_base.h"

namespace trellis {

// A body in the world's x-y plane, made of the 2D colliders on its object and below it. It keeps its z,
// turns about z only (`freezeRotation.z` stops that), and is no faster than 100 units a second.
class Rigidbody2D : public BodyBase {
public:
    Vec2 velocity;
    // Radians a second; positive turns x towards y.
    float angularVelocity = 0;
    float gravityScale = 1;

    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec2 force, Vec2 position, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);
    // Along the object's own axes.
    void AddRelativeForce(Vec2 force, ForceMode mode = ForceMode::Force);

    // The position after the last step, which an interpolated transform trails.
    Vec2 Position() const { return SimulatedPosition(); }
    // Goes there in the next step, and is drawn gliding there.
    void MovePosition(Vec2 position);

private:
    physics::Simulation& Space() const final;
};

}  // namespace trellis
