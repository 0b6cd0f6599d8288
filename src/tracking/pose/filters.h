#pragma once

#include <deque>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace trellis {

class LowPassFilter {
public:
    // The first value passes through; later ones move the output by `alpha` (0..1) of the way.
    float Apply(float value);
    float Apply(float value, float newAlpha);

    float alpha = 1;

private:
    std::optional<float> output_;
};

enum class DistanceEstimationMode { LegacyTransition = 0, ForceCurrentScale = 1 };

// Smooths a value the more, the slower it moves: jitter goes, and a quick move is not delayed.
class RelativeVelocityFilter {
public:
    RelativeVelocityFilter(int windowSize, float velocityScale, DistanceEstimationMode mode)
        : VelocitySacle(velocityScale), windowSize_(windowSize), mode_(mode) {}

    // `timestamp` is in seconds, not negative, and must rise. `valueScale` is 1 over the size of what moves.
    float Apply(double timestamp, float valueScale, float value);

    // Higher follows sooner.
    float VelocitySacle;

private:
    struct Move {
        float distance = 0;
        double duration = 0;
    };

    float Velocity(Move latest);

    std::size_t windowSize_;
    DistanceEstimationMode mode_;
    double lastTimestamp_ = -1;
    float lastValue_ = 0;
    float lastValueScale_ = 1;
    std::deque<Move> window_;
    LowPassFilter lowPass_;
};

// One filter for each axis of a point.
template <int Axes>
class RelativeVelocityFilterND {
public:
    using Point = glm::vec<Axes, float>;

    RelativeVelocityFilterND(int windowSize, float velocityScale, DistanceEstimationMode mode)
        : axes_(Axes, {windowSize, velocityScale, mode}) {}

    Point Apply(double timestamp, float valueScale, Point value) {
        for (int i = 0; i < Axes; ++i) value[i] = axes_[i].Apply(timestamp, valueScale, value[i]);
        return value;
    }

    Point VelocityScale() const {
        Point scale;
        for (int i = 0; i < Axes; ++i) scale[i] = axes_[i].VelocitySacle;
        return scale;
    }

    void SetVelocityScale(Point scale) {
        for (int i = 0; i < Axes; ++i) axes_[i].VelocitySacle = scale[i];
    }

private:
    std::vector<RelativeVelocityFilter> axes_;
};

using RelativeVelocityFilter2D = RelativeVelocityFilterND<2>;
using RelativeVelocityFilter3D = RelativeVelocityFilterND<3>;

}  // namespace trellis
