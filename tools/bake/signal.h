/*
 * Holds the sample format and the small pieces of arithmetic that sound synthesis shares: time to
 * frames, decibels to gain, and a filter that is run one sample at a time.
 */
#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace trellis::bake {

constexpr int kSampleRate = 44100;

// Stereo frames; full scale is 1.
using Frame = std::array<float, 2>;
using Signal = std::vector<Frame>;

// Rounds to the nearest frame, so 0.2 s is 8820. Time must not be negative, since the result is
// unsigned.
inline size_t FramesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

inline double GainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

// A two-pole state-variable filter, which stays stable while it is retuned.
class Filter {
public:
    static constexpr double kFlat = std::numbers::sqrt2 / 2;

    struct Output {
        double low, band, high;
    };

    explicit Filter(double hertz, double q = kFlat) : damping_(1 / q) { Tune(hertz); }

    // Leaves the filter's state alone, so it can be called between samples. Hertz must stay below
    // half the sample rate, where the tangent blows up.
    void Tune(double hertz) { gain_ = std::tan(std::numbers::pi * hertz / kSampleRate); }

    Output Run(double input) {
        const double high = (input - (damping_ + gain_) * band_ - low_) / (1 + gain_ * (damping_ + gain_));
        const double band = band_ + gain_ * high;
        const double low = low_ + gain_ * band;
        band_ = band + gain_ * high;
        low_ = low + gain_ * band;
        return {low, band, high};
    }

private:
    double damping_;
    double gain_ = 0;
    double band_ = 0;
    double low_ = 0;
};

}  // namespace trellis::bake
