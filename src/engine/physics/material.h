#pragma once

namespace trellis {

// How the values of two touching materials become one. Of two different modes the later one holds.
enum class Combine { Average, Minimum, Multiply, Maximum };

struct PhysicsMaterial {
    // 0 is ice. Friction turns part of a bouncing ball's speed into spin.
    float friction = 0.6F;
    // The share of the approach speed that a bounce gives back, 0..1.
    float bounciness = 0;
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;
};

// Slower approaches, in units a second, do not bounce, which lets a ball come to rest.
inline constexpr float kBounceThreshold = 1;

float CombinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b);
float CombinedBounciness(const PhysicsMaterial& a, const PhysicsMaterial& b);

}  // namespace trellis
