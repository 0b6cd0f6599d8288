#pragma once

#include <cstdint>
#include <optional>

namespace trellis {

// The one source of time, in seconds. "Real" time is also this clock's: it ignores the time scale, not
// the simulation.
class Clock {
public:
    static constexpr float kFixedStep = 0.02F;
    // A longer frame counts as this long, so that a stall cannot spiral.
    static constexpr float kMaxFrame = 0.1F;

    // This frame's scaled length; inside a fixed step, that step's.
    float Delta() const { return inFixedStep_ ? kFixedStep : delta_; }
    float RealDelta() const { return realDelta_; }
    double Now() const { return now_; }
    double RealNow() const { return realNow_; }
    std::int64_t Frame() const { return frame_; }
    // How far time has run past the last fixed step, in steps (0..1).
    float FixedFraction() const;

    // The scale that the game has asked for, also while an override holds.
    float Scale() const { return scale_; }
    void SetScale(float scale) { scale_ = scale > 0 ? scale : 0; }
    // Holds time at another scale, as a pause does, until it is given none.
    void OverrideScale(std::optional<float> scale) { override_ = scale; }
    float EffectiveScale() const { return override_.value_or(scale_); }

    void BeginFrame(float realSeconds);
    // Enters the next fixed step that is due; false when there is none left in this frame.
    bool NextFixedStep();

private:
    double now_ = 0;
    double realNow_ = 0;
    double unstepped_ = 0;
    std::int64_t frame_ = 0;
    float delta_ = 0;
    float realDelta_ = 0;
    float scale_ = 1;
    std::optional<float> override_;
    bool inFixedStep_ = false;
};

}  // namespace trellis
