#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace trellis {

// A small seeded generator that gives the same numbers on every machine.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 1) : state_(seed) {}

    // From `a` up to or down to, but without, `b`; `a` when they are equal.
    int Range(int a, int b);
    // Between `a` and `b`, both included, in either order.
    float Range(float a, float b);

    float Value() { return Range(0.F, 1.F); }
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    template <class Items>
    auto& Pick(Items& items) {
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

    std::uint64_t Next();

private:
    std::uint64_t state_;
};

}  // namespace trellis
