#pragma once

#include "playtest/bot.h"

namespace trellis::bots {

// The right arm of a racket player: it hangs back, and swings upwards when asked to.
class RacketSwing {
public:
    void Play(const BotView& view, bool wanted, platform::BodyIntent& body) {
        if (wanted && view.seconds - swungAt_ > 2 * kStrokeSeconds) swungAt_ = view.seconds;
        body.rightArm.fromShoulder =
            view.seconds - swungAt_ < kStrokeSeconds ? Vec2(110, 280) : Vec2(150, -250);
    }

private:
    static constexpr float kStrokeSeconds = 0.2F;

    float swungAt_ = 0;
};

}  // namespace trellis::bots
