#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace trellis {

namespace physics {
class BodyProxy;
class Simulation;
}  // namespace physics

enum class ForceMode {
    Force,           // Acts for one fixed step: the velocity changes by value x 0.02 / mass.
    Acceleration,    // value x 0.02
    Impulse,         // value / mass
    VelocityChange,  // value
};

// A choice of the world's axes.
struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;
};
inline constexpr Axes kAllAxes{true, true, true};

// What 3D and 2D bodies share. Everything may be set at any time, also before the object is first active.
// Each fixed step of dt does, in world space:
//
//     velocity = (velocity + gravity x dt + the pushes since the last step) / (1 + drag x dt)
//     position += velocity x dt
//
// Setting the object's position or rotation puts the body there at once and keeps its velocity.
class BodyBase : public Component {
public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05F;
    // Radians a second.
    float maxAngularVelocity = 7;
    // A kinematic body goes where its transform goes; velocity, gravity and pushes do not move it.
    bool isKinematic = false;
    // Outside the fixed steps the transform then lies between the poses of the last two steps.
    bool interpolate = true;
    Axes freezePosition;
    Axes freezeRotation;
    // From the object's origin along its own axes, in world units. Empty: that of the solid colliders.
    // Setting it leaves the inertia as it is.
    std::optional<Vec3> centerOfMass;

    void FreezeAll() { freezePosition = freezeRotation = kAllAxes; }
    void Unfreeze() { freezePosition = freezeRotation = {}; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // A force and a torque that wait for the next step.
    struct Push {
        Vec3 force;
        Vec3 torque;
        ForceMode mode;
        // Where the force acts; empty for the centre of mass.
        std::optional<Vec3> point;
    };

    void Queue(const Push& push) { pushes_.push_back(push); }
    void MoveTo(Vec3 position) { nextPosition_ = position; }
    void TurnTo(Quat rotation) { nextRotation_ = rotation; }
    Vec3 SimulatedPosition() const;
    Quat SimulatedRotation() const;
    // Up to date with the colliders; null while the body takes no part.
    physics::BodyProxy* SyncedProxy() const;

private:
    friend class physics::BodyProxy;

    virtual physics::Simulation& Space() const = 0;

    physics::BodyProxy* proxy_ = nullptr;
    std::vector<Push> pushes_;
    std::optional<Vec3> nextPosition_;
    std::optional<Quat> nextRotation_;
};

}  // namespace trellis
