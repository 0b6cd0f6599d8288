/*
 * Adds short ways to build colliders and to advance physics to the world fixture. Objects go under
 * root, and nothing moves until Steps or the inherited Frames runs.
 */
#pragma once

#include "support/contact_log.h"
#include "support/world_test.h"

namespace trellis {

class PhysicsFixture : public WorldTest {
protected:
    static constexpr float kStep = Clock::kFixedStep;

    // Frames of exactly one fixed step each.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(kStep);
    }

    // A new object with one collider.
    template <class Shape, class... Args>
    Shape& Solid(std::string name, Vec3 position, Args... args) {
        return root.AddChild(std::move(name), position).Add<Shape>(args...);
    }
    template <class Shape, class... Args>
    Shape& Trigger(std::string name, Vec3 position, Args... args) {
        // Solid until the next line, which is harmless because no step runs in between.
        Shape& shape = Solid<Shape>(std::move(name), position, args...);
        shape.isTrigger = true;
        return shape;
    }

    static PhysicsMaterial Bouncy(float bounciness) {
        return {0, bounciness, Combine::Minimum, Combine::Maximum};
    }
};

}  // namespace trellis
