/*
 * Ties the simulation to the frame's phases and passes layer settings on to it.
 */
#include "engine/physics/physics_base.h"

#include "engine/physics/internal/simulation.h"
#include "engine/scene/world.h"

namespace trellis {

PhysicsBase::PhysicsBase(World& world, std::unique_ptr<physics::Simulation> simulation)
    : clock_(world.Time()), simulation_(std::move(simulation)) {}

// Defined here, where Simulation is a complete type, as unique_ptr needs to delete it.
PhysicsBase::~PhysicsBase() = default;

void PhysicsBase::SetLayersMeet(int first, int second, bool meet) {
    simulation_->SetLayersMeet(first, second, meet);
}

void PhysicsBase::BeginFrame() {
    // A blend of 1 shows the last step's end pose, undoing the interpolation from BeforeUpdate.
    simulation_->ShowPoses(1);
}

void PhysicsBase::FixedStep() {
    simulation_->Step();
}

void PhysicsBase::BeforeUpdate() {
    simulation_->ShowPoses(clock_.FixedFraction());
}

}  // namespace trellis
