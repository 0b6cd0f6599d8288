#pragma once

#include "engine/physics/internal/bullet_body.h"

namespace trellis::physics {

// Adds one step's suspension and tyre impulses to the velocities with which a body enters the solver.
void SolveWheels(BulletBody& body, Simulation& simulation);

}  // namespace trellis::physics
