#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/body_base.h"
#include "engine/physics/collider_base.h"
#include "engine/scene/object.h"

struct btDbvtNode;

namespace trellis::physics {

struct Pose {
    Vec3 position;
    Quat rotation = kNoRotation;

    bool operator==(const Pose&) const = default;
};

// In world space; `spin` in radians a second.
struct Motion {
    Vec3 velocity;
    Vec3 spin;
};

// How a mass of 1 is spread, along a body's own axes. The default is a ball one unit across.
struct MassSpread {
    Vec3 center;
    Vec3 inertia{0.1F};
};

struct RayHit {
    ColliderBase* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

// 0 on the chosen axes and 1 on the others.
inline Vec3 FreeAxes(Axes frozen) {
    return Vec3(!frozen.x, !frozen.y, !frozen.z);
}

// What a simulation knows of a collider while that takes part. Each solver derives its own.
class ColliderProxy {
public:
    explicit ColliderProxy(ColliderBase& source) : collider(source), object(source.object) {}
    virtual ~ColliderProxy() = default;

    // Makes the geometry anew for `scale` and `carrier`, and puts it into the solver if it stands alone.
    virtual void Rebuild() = 0;
    // Brings the geometry to `pose`.
    virtual void Follow() {}
    // Tells the solver that in this step a collider that stands alone goes from `from` to `pose`.
    virtual void Glide(const Pose& from, const Motion& motion) = 0;
    virtual Bounds WorldBounds() const = 0;
    virtual bool Overlaps(const ColliderProxy& other) const = 0;
    virtual bool IsWithin(Vec3 center, float radius) const = 0;
    // `direction` is of unit length.
    virtual std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float length) const = 0;

    // Solid, and not part of a body that the solver moves.
    bool StandsAlone() const { return !trigger && !carrier; }
    bool IsScenery() const { return !body && !collider.hasMoved_; }
    Vec3 ScaledCenter() const { return collider.center_ * scale; }

    ColliderBase& collider;
    Object& object;
    // Rises in the order of enabling.
    std::uint64_t id = 0;
    BodyProxy* body = nullptr;
    // `body`, if this is a solid part of it and the solver moves it.
    BodyProxy* carrier = nullptr;
    Pose pose;
    // From the carrier's origin along its axes, in world units.
    Pose onCarrier;
    Vec3 scale;
    int layer = 0;
    bool trigger = false;
    bool reshaped = true;

private:
    friend class Simulation;
    friend class ColliderTree;

    Pose stepStart_;
    std::uint32_t version_ = 0;
    btDbvtNode* leaf_ = nullptr;
    bool changed_ = false;
    bool gliding_ = false;
};

// What a simulation knows of a body while that takes part. Each solver derives its own.
class BodyProxy {
public:
    explicit BodyProxy(BodyBase& source);
    virtual ~BodyProxy() = default;

    // Makes the solver's body anew from `parts`, and works out `spread`.
    virtual void Rebuild() = 0;

    // Takes over whatever the game has changed in the transform.
    void ReadTransform();
    // Sets the transform to the pose `blend` (0..1) of the way through the last step.
    void WriteTransform(float blend);
    // Whether something else has moved the transform since this last read or wrote it.
    bool IsDisplaced() const { return object.TransformVersion() != version_; }
    // Whether the transform is this body's to write.
    bool IsDriving() const { return !kinematic || previous_ != pose; }
    void BeginStep();
    // The way gone in the last step, teleports aside.
    Vec3 Travel() const { return pose.position - previous_.position; }

    // `motion` after one step of gravity, waiting pushes and drag.
    Motion Accelerate(Motion motion, Vec3 gravity, Vec3 inertia);
    Motion Constrain(Motion motion) const;
    // Takes the pose that the solver came to, except on frozen axes.
    void Arrive(const Pose& solved);
    float Mass() const;
    Vec3 CenterOfMass() const { return body.centerOfMass.value_or(spread.center); }

    BodyBase& body;
    Object& object;
    Pose pose;
    bool kinematic;
    // The colliders whose carrier this is.
    std::vector<ColliderProxy*> parts;
    bool partsChanged = true;
    MassSpread spread;

private:
    Motion Effect(const BodyBase::Push& push, Vec3 inertia) const;
    void Remember();

    Pose previous_;
    // The transform as last read or written.
    Pose shown_;
    std::uint32_t version_ = 0;
};

}  // namespace trellis::physics
