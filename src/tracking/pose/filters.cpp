/*
 * Two smoothers share one plan: measure how fast a value moves, in sizes of what moves per second,
 * and turn that speed into the share of the way the output goes to the new value.
 * RelativeVelocityFilter takes the speed from a window of recent moves, OneEuroFilter from a
 * low-passed derivative. Both carry state from call to call, so an instance serves one value, fed
 * in order of time.
 */
#include "tracking/pose/filters.h"

#include <cmath>
#include <numbers>

#include "platform/log.h"

namespace trellis {
namespace {

constexpr double kAssumedFrameRate = 30;

// The share of the way to a new value that a low-pass filter of `cutoff` hertz goes in `seconds`.
float LowPassShare(float cutoff, double seconds) {
    // At a cutoff of 1 hertz and 1/30 of a second, the time constant is 0.159 and the share 1 / (1
    // + 4.77), about 0.17.
    const double timeConstant = 1 / (2 * std::numbers::pi * cutoff);
    return static_cast<float>(1 / (1 + timeConstant / seconds));
}

}  // namespace

float LowPassFilter::Apply(float value) {
    output_ = output_ ? (1 - alpha) * *output_ + alpha * value : value;
    return *output_;
}

float LowPassFilter::Apply(float value, float newAlpha) {
    alpha = newAlpha;
    return Apply(value);
}

float RelativeVelocityFilter::Apply(double timestamp, float valueScale, float value) {
    if (timestamp <= lastTimestamp_) {
        LogWarning("New timestamp is equal or less than the last one.");
        return value;
    }
    float alpha = 1;
    if (lastTimestamp_ >= 0) {
        // With the old scale on the old value, a change of scale counts as movement: a still 0.5
        // whose scale goes from 2 to 2.2 has moved by 0.1.
        const float scaleBefore =
            mode_ == DistanceEstimationMode::LegacyTransition ? lastValueScale_ : valueScale;
        const float velocity =
            Velocity({value * valueScale - lastValue_ * scaleBefore, timestamp - lastTimestamp_});
        // With a velocity scale of 10, a speed of 0.1 gives 0.5 and a speed of 1 gives 0.91; at
        // speed 0 the output stays where it is.
        alpha = 1 - 1 / (1 + VelocitySacle * std::abs(velocity));
    }
    lastTimestamp_ = timestamp;
    lastValue_ = value;
    lastValueScale_ = valueScale;
    return lowPass_.Apply(value, alpha);
}

float OneEuroFilter::Apply(double timestamp, float valueScale, float value) {
    if (timestamp <= lastTimestamp_) return value;
    if (lastTimestamp_ < 0) {
        lastTimestamp_ = timestamp;
        lastValue_ = output_ = value;
        return value;
    }
    const double seconds = timestamp - lastTimestamp_;
    const float speed = static_cast<float>((value - lastValue_) * valueScale / seconds);
    speed_ += LowPassShare(options_.derivativeCutoff, seconds) * (speed - speed_);
    const float cutoff = options_.minCutoff + options_.beta * std::abs(speed_);
    output_ += LowPassShare(cutoff, seconds) * (value - output_);
    lastTimestamp_ = timestamp;
    lastValue_ = value;
    return output_;
}

float RelativeVelocityFilter::Velocity(Move latest) {
    // A full window of 5 allows 6 / 30 = 0.2 seconds: with moves of 0.06 seconds, the latest and
    // two more are summed.
    const double longest = static_cast<double>(1 + window_.size()) / kAssumedFrameRate;
    Move sum = latest;
    for (std::size_t k = 0; k < window_.size(); ++k) {
        const Move& move = window_[order_ == WindowOrder::OldestFirst ? k : window_.size() - 1 - k];
        if (sum.duration + move.duration > longest) break;
        sum = {sum.distance + move.distance, sum.duration + move.duration};
    }
    // Stored only after the sum, which already starts from it; stored earlier it would count
    // twice.
    window_.push_back(latest);
    if (window_.size() > windowSize_) window_.pop_front();
    return static_cast<float>(sum.distance / sum.duration);
}

}  // namespace trellis
