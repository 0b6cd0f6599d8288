#pragma once

#include "engine/core/bounds.h"
#include "engine/physics/material.h"
#include "engine/scene/component.h"

namespace trellis {

namespace physics {
class ColliderProxy;
class Simulation;
}  // namespace physics

// What 3D and 2D colliders share. A collider takes part while it is enabled and its object is active. Its
// measures are in its object's space, so it moves, turns and scales with the object, and it has the
// object's layer. It belongs to the nearest body on its object or above it. With no body, or a kinematic
// one, it goes where its transform goes and pushes the bodies in its way.
class ColliderBase : public Component {
public:
    // A trigger reports what overlaps it and stops nothing.
    bool isTrigger = false;
    PhysicsMaterial material;

    // An empty box at the object's position while the collider takes no part.
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit ColliderBase(Vec3 center) : center_(center) {}

    Vec3 LocalCenter() const { return center_; }
    void SetLocalCenter(Vec3 center);
    void MarkReshaped();
    Component* NearestBody() const;

private:
    friend class physics::ColliderProxy;
    friend class physics::Simulation;

    virtual physics::Simulation& Space() const = 0;

    Vec3 center_;
    physics::ColliderProxy* proxy_ = nullptr;
    bool hasMoved_ = false;
};

}  // namespace trellis
