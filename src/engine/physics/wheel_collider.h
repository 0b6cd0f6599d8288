#pragma once

#include "engine/physics/physics_base.h"
#include "engine/scene/component.h"

namespace trellis {

class Rigidbody;

namespace physics {
class WheelContact;
}

// A sprung, rolling wheel of the nearest body above it. It is no solid: it feels for the ground with a ray
// from its object down the object's y axis, and rolls along z. Its object marks the hub with the suspension
// fully compressed. The ground counts as standing still. Lengths are world units, whatever the scale.
class WheelCollider : public Component {
public:
    float radius = 0.5F;
    float suspensionDistance = 0.3F;
    // Force for each unit of compression, and for each unit a second. Any stiffness is stable.
    float spring = 35000;
    float damper = 4500;
    // How far above the ground the tyre's forces act on the body.
    float forceAppPointDistance = 0;
    // The tyre holds up to this many times its load, lengthways and sideways.
    float grip = 1;
    // Scales the sideways grip.
    float sidewaysStiffness = 1;
    // A braking torque that is always there.
    float rollingResistance = 0;
    // What it can stand on. Triggers and its own body never count.
    std::uint32_t groundLayers = QueryFilter().layers;

    float motorTorque = 0;
    float brakeTorque = 0;
    // Degrees to the right.
    float steerAngle = 0;

    // These three are as of the last fixed step.
    bool IsGrounded() const { return grounded_; }
    // How far the hub hangs below the object: 0 to `suspensionDistance`.
    float Extension() const { return suspensionDistance - compression_; }
    // Positive when rolling forwards. In the air it keeps its last value.
    float Rpm() const { return rpm_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::WheelContact;

    Handle<Rigidbody> body_;
    bool grounded_ = false;
    float compression_ = 0;
    float rpm_ = 0;
};

}  // namespace trellis
