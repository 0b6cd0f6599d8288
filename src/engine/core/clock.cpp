/*
 * Adds each frame's clamped and scaled length to a store that fixed steps drain: 0.05 seconds from
 * empty give two steps and leave 0.01.
 */
#include "engine/core/clock.h"

#include <algorithm>

namespace trellis {

float Clock::FixedFraction() const {
    return std::clamp(static_cast<float>(unstepped_ / kFixedStep), 0.F, 1.F);
}

void Clock::BeginFrame(float realSeconds) {
    ++frame_;
    realDelta_ = std::clamp(realSeconds, 0.F, kMaxFrame);
    delta_ = realDelta_ * EffectiveScale();
    realNow_ += realDelta_;
    now_ += delta_;
    unstepped_ += delta_;
}

bool Clock::NextFixedStep() {
    // The last, false call also switches Delta back to the frame's length.
    inFixedStep_ = unstepped_ >= kFixedStep;
    if (inFixedStep_) unstepped_ -= kFixedStep;
    return inFixedStep_;
}

}  // namespace trellis
