#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/scene/system.h"

namespace trellis {

namespace physics {
class Simulation;
}

// Which colliders a query sees.
struct QueryFilter {
    // Bit n stands for layer n.
    std::uint32_t layers = ~(1u << kInterfaceLayer);
    bool ignoreTriggers = false;
};

// What the 3D and the 2D physics share. Queries see every change made to transforms so far.
class PhysicsBase : public System {
public:
    static inline const Vec3 kGravity{0, -9.81F, 0};

    ~PhysicsBase() override;

    // Whether two layers (0..31) collide and set off each other's triggers. At first all do, except that
    // the interface layer meets only itself. The setting outlives scenes.
    void SetLayersMeet(int first, int second, bool meet);

    // For the engine's own components, such as joints.
    physics::Simulation& Internals() { return *simulation_; }

protected:
    PhysicsBase(World& world, std::unique_ptr<physics::Simulation> simulation);

private:
    void BeginFrame() override;
    void FixedStep() override;
    void BeforeUpdate() override;

    const Clock& clock_;
    std::unique_ptr<physics::Simulation> simulation_;
};

}  // namespace trellis
