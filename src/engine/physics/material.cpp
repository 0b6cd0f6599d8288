/*
 * Works out one friction or bounciness for two touching materials, whichever order they come in.
 */
#include "engine/physics/material.h"

#include <algorithm>

namespace trellis {
namespace {

float Mix(Combine mode, float a, float b) {
    switch (mode) {
        case Combine::Minimum: return std::min(a, b);
        case Combine::Multiply: return a * b;
        case Combine::Maximum: return std::max(a, b);
        case Combine::Average: break;
    }
    return (a + b) / 2;
}

}  // namespace

float CombinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b) {
    // The later enumerator wins: 0.6 with Average against 0.5 with Multiply gives 0.3, not 0.55.
    return Mix(std::max(a.frictionCombine, b.frictionCombine), a.friction, b.friction);
}

float CombinedBounciness(const PhysicsMaterial& a, const PhysicsMaterial& b) {
    return Mix(std::max(a.bounceCombine, b.bounceCombine), a.bounciness, b.bounciness);
}

}  // namespace trellis
