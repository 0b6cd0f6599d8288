/*
 * Draws every number from one 64-bit state, so the order of calls decides what each caller gets.
 */
#include "engine/core/random.h"

namespace trellis {

// SplitMix64.
std::uint64_t Rng::Next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

int Rng::Range(int a, int b) {
    if (a == b) return a;
    // In 64 bits, as the difference of two ints may not fit in one.
    const std::int64_t span = std::int64_t{b} - a;
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? a + offset : a - offset);
}

float Rng::Range(float a, float b) {
    constexpr float kLargestDraw = (1 << 24) - 1;
    // A float holds 24 bits exactly, and dividing by the largest draw lets `t` reach 1.
    const float t = static_cast<float>(Next() >> 40) / kLargestDraw;
    return std::lerp(a, b, t);
}

Vec2 Rng::InsideUnitCircle() {
    const float angle = Range(0.F, 2 * kPi);
    // Without the root, points would crowd at the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 Rng::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.F, 1.F), Range(-1.F, 1.F), Range(-1.F, 1.F)};
        // Throws away the cube's corners, which keeps the spread even.
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace trellis
