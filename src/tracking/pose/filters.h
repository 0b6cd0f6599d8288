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

// Which moves of the window the speed is summed from, after the latest. At a camera's 15 frames a second
// only two of them fit in the time summed, and from the oldest those are of a quarter of a second back: a
// shake just after a quick move passes as if the move went on. From the newest it is the speed of now.
enum class WindowOrder { OldestFirst, NewestFirst };

// Smooths a value the more, the slower it moves: jitter goes, and a quick move is not delayed.
class RelativeVelocityFilter {
public:
    RelativeVelocityFilter(int windowSize, float velocityScale, DistanceEstimationMode mode,
                           WindowOrder order = WindowOrder::OldestFirst)
        : VelocitySacle(velocityScale), windowSize_(windowSize), mode_(mode), order_(order) {}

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
    WindowOrder order_;
    double lastTimestamp_ = -1;
    float lastValue_ = 0;
    float lastValueScale_ = 1;
    std::deque<Move> window_;
    LowPassFilter lowPass_;
};

// Smooths a value the more, the slower it moves, by a low-pass filter whose cutoff frequency rises with the
// value's speed: from `minCutoff` hertz at rest by `beta` hertz for each size of what moves a second. The
// speed is itself low-passed, at `derivativeCutoff`. A still value hardly shakes, and a quick move is
// followed at once.
class OneEuroFilter {
public:
    struct Options {
        float minCutoff = 1;
        float beta = 0;
        float derivativeCutoff = 1;
    };

    explicit OneEuroFilter(const Options& options) : options_(options) {}

    // `timestamp` is in seconds and must rise: a value of the same time or earlier passes unchanged and
    // leaves no trace. `valueScale` is 1 over the size of what moves.
    float Apply(double timestamp, float valueScale, float value);

private:
    Options options_;
    double lastTimestamp_ = -1;
    float lastValue_ = 0;
    float speed_ = 0;
    float output_ = 0;
};

// One filter for each axis of a point.
template <int Axes>
class RelativeVelocityFilterND {
public:
    using Point = glm::vec<Axes, float>;

    RelativeVelocityFilterND(int windowSize, float velocityScale, DistanceEstimationMode mode,
                             WindowOrder order = WindowOrder::OldestFirst)
        : axes_(Axes, {windowSize, velocityScale, mode, order}) {}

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

template <int Axes>
class OneEuroFilterND {
public:
    using Point = glm::vec<Axes, float>;

    explicit OneEuroFilterND(const OneEuroFilter::Options& options) : axes_(Axes, OneEuroFilter(options)) {}

    Point Apply(double timestamp, float valueScale, Point value) {
        for (int i = 0; i < Axes; ++i) value[i] = axes_[i].Apply(timestamp, valueScale, value[i]);
        return value;
    }

private:
    std::vector<OneEuroFilter> axes_;
};

using RelativeVelocityFilter2D = RelativeVelocityFilterND<2>;
using RelativeVelocityFilter3D = RelativeVelocityFilterND<3>;
using OneEuroFilter3D = OneEuroFilterND<3>;

}  // namespace trellis
