#pragma once

#include <deque>

#include "tracking/motion_module_v2.h"

namespace trellis {

// Where in body space a hand must be for its body point to lie at this place in the world.
inline Vec2 HandPositionFor(Vec2 world) {
    const Object& bodySpace = *MotionModuleV2::Instance->_bodyPoints[BodyPointIndex::RightWrist]->Parent();
    return bodySpace.InverseTransformPoint({world, 0});
}

// A person's eye on one moving thing: it notices a turn late, and carries on the line that it last saw.
class Eye {
public:
    static constexpr float kReactionSeconds = 0.3F;

    void See(Vec2 position, float now) {
        seen_.push_back({position, now});
        while (seen_.size() > 2 && now - seen_[2].time >= kReactionSeconds) seen_.pop_front();
    }
    void LookAway() { seen_.clear(); }
    bool HasNoticed() const {
        return seen_.size() > 2 && seen_.back().time - seen_[1].time >= kReactionSeconds;
    }
    // Where the thing is expected `ahead` seconds from now. Needs HasNoticed.
    Vec2 Expect(float ahead) const {
        const Vec2 velocity = (seen_[1].position - seen_[0].position) / (seen_[1].time - seen_[0].time);
        return seen_[1].position + velocity * (kReactionSeconds + ahead);
    }

private:
    struct Sighting {
        Vec2 position;
        float time;
    };

    std::deque<Sighting> seen_;
};

// How far a hand held out in the air strays from its aim, up to 1 either way.
inline Vec2 Waver(float seconds) {
    return {std::sin(2.3F * seconds), std::sin(3.1F * seconds + 1)};
}

}  // namespace trellis
