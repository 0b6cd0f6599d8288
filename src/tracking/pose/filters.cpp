#include "tracking/pose/filters.h"

#include <cmath>

#include "platform/log.h"

namespace trellis {
namespace {

constexpr double kAssumedFrameRate = 30;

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
        const float scaleBefore =
            mode_ == DistanceEstimationMode::LegacyTransition ? lastValueScale_ : valueScale;
        const float velocity =
            Velocity({value * valueScale - lastValue_ * scaleBefore, timestamp - lastTimestamp_});
        alpha = 1 - 1 / (1 + VelocitySacle * std::abs(velocity));
    }
    lastTimestamp_ = timestamp;
    lastValue_ = value;
    lastValueScale_ = valueScale;
    return lowPass_.Apply(value, alpha);
}

float RelativeVelocityFilter::Velocity(Move latest) {
    const double longest = static_cast<double>(1 + window_.size()) / kAssumedFrameRate;
    Move sum = latest;
    for (const Move& move : window_) {
        if (sum.duration + move.duration > longest) break;
        sum = {sum.distance + move.distance, sum.duration + move.duration};
    }
    window_.push_back(latest);
    if (window_.size() > windowSize_) window_.pop_front();
    return static_cast<float>(sum.distance / sum.duration);
}

}  // namespace trellis
