#pragma once

#include "engine/core/math.h"

namespace trellis {

class Collider;
class Collider2D;

// A solid contact, in world space, as the side that receives the event sees it.
template <class ColliderType, class Vector>
struct BasicCollision {
    ColliderType& other;
    ColliderType& own;
    Vector point;
    // Of unit length, from `other` towards `own`.
    Vector normal;
    // The other side's velocity less this side's, before the contact acted.
    Vector relativeVelocity;
    // What the contact gave this side along `normal` in this step.
    Vector impulse;
};

// Inherit this beside Component to hear of contacts. Events come after each fixed step, exits first, in
// the order in which the colliders were enabled. They reach every listener, enabled or not, on the
// collider's object and on its body's object while that object is active. A listener may create, hide and
// remove anything.
//
// - Trigger events need a trigger on either side and no body. Only a trigger and a solid collider that
//   have no bodies and have never moved ignore each other, so that scenery does not set off the zones
//   placed on it.
// - A body sets off the triggers that it passes through within a step, by its velocity or by MovePosition.
// - Collision events need two solid colliders, at least one of them on a body that is not kinematic.
// - Stay comes in every step after the one of Enter.
// - Exit also comes when a collider is disabled or hidden, but not when it is removed.
template <class ColliderType, class Vector>
class BasicContactListener {
public:
    virtual void OnTriggerEnter(ColliderType& /*other*/) {}
    virtual void OnTriggerStay(ColliderType& /*other*/) {}
    virtual void OnTriggerExit(ColliderType& /*other*/) {}
    virtual void OnCollisionEnter(const BasicCollision<ColliderType, Vector>& /*collision*/) {}
    virtual void OnCollisionStay(const BasicCollision<ColliderType, Vector>& /*collision*/) {}
    virtual void OnCollisionExit(const BasicCollision<ColliderType, Vector>& /*collision*/) {}

protected:
    ~BasicContactListener() = default;
};

using Collision = BasicCollision<Collider, Vec3>;
using Collision2D = BasicCollision<Collider2D, Vec2>;
using ContactListener = BasicContactListener<Collider, Vec3>;
using ContactListener2D = BasicContactListener<Collider2D, Vec2>;

}  // namespace trellis
