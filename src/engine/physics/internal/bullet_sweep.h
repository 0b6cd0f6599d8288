#pragma once

#include "engine/physics/internal/bullet_body.h"
#include "engine/physics/internal/simulation.h"

namespace trellis::physics {

// The velocity of the object's point that is at this world position.
btVector3 VelocityAt(const btCollisionObject& object, const btVector3& position);

// Moves the body by its velocity for `time` seconds, bouncing off what lies in the way and reporting it.
void SweepBody(BulletBody& body, btScalar time, btCollisionWorld& world, Simulation& simulation);

}  // namespace trellis::physics
