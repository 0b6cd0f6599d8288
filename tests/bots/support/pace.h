#pragma once

#include <deque>

#include "engine/core/math.h"

namespace trellis::bots {

// How fast a person judges something to go along one line, from where they saw it over the last half
// second. Steadier than a Sight for what the physics moves, which does not step every frame.
class Pace {
public:
    static constexpr float kStudySeconds = 0.5F;

    void See(float at, float now) {
        seen_.push_back({at, now});
        while (seen_.size() > 2 && now - seen_[1].y >= kStudySeconds) seen_.pop_front();
    }
    bool HasNoticed() const {
        return seen_.size() >= 2 && seen_.back().y - seen_.front().y >= kStudySeconds / 2;
    }
    // Units a second; needs HasNoticed.
    float Speed() const { return (seen_.back().x - seen_.front().x) / (seen_.back().y - seen_.front().y); }

private:
    std::deque<Vec2> seen_;  // Where, and when.
};

}  // namespace trellis::bots
