#pragma once

#include "engine/physics/rigidbody.h"

namespace trellis::rally {

// Tells when a ball in play has been so slow along the court, for so long, that it will reach no one.
class DeadBallWatch {
public:
    // Call it once in every frame, or once in every fixed step.
    bool HasDied(const Rigidbody& ball) {
        const bool crawls = ball.useGravity && std::abs(ball.velocity.z) < kCrawlSpeed;
        crawlSeconds_ = crawls ? crawlSeconds_ + ball.Time().Delta() : 0;
        return crawlSeconds_ > kMostSeconds;
    }

private:
    static constexpr float kCrawlSpeed = 1;
    static constexpr float kMostSeconds = 1.5F;

    float crawlSeconds_ = 0;
};

}  // namespace trellis::rally
