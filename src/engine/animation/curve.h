#pragma once

#include <initializer_list>
#include <vector>

namespace trellis {

enum class Interpolation {
    Smooth,  ///< Flows through the keys, slowing into every peak and both ends, and never overshoots.
    Linear,
    Step,  ///< Holds each key until the next.
};

/// A value that varies with another, usually time: `AnimationCurve steer{{0, 30}, {20, 12}, {60, 4}};`
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Key> keys) : AnimationCurve(std::vector<Key>(keys)) {}
    /// Keys come in rising time. A `cyclic` curve ends on its first value and flows through that seam.
    explicit AnimationCurve(const std::vector<Key>& keys, Interpolation interpolation = Interpolation::Smooth,
                            bool cyclic = false);

    /// Holds the first and last values outside the keys; 0 with no keys.
    float Evaluate(float time) const;

private:
    struct Knot : Key {
        float slope = 0;
    };

    std::vector<Knot> knots_;
    Interpolation interpolation_ = Interpolation::Smooth;
};

}  // namespace trellis
