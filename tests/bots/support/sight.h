#pragma once

#include <deque>

#include "engine/core/math.h"

namespace trellis::bots {

// What a person makes of one moving thing from the places where they saw it drawn: how fast it goes and
// where it will be. It judges from the last tenth of a second, and starts over when the thing turns, as
// after a stroke or a bounce, so that it needs a moment to read each new flight.
template <class V>
class Sight {
public:
    static constexpr float kStudySeconds = 0.1F;

    void See(V position, float now) {
        if (!seen_.empty() && Turned(position, now)) seen_.erase(seen_.begin(), seen_.end() - 1);
        seen_.push_back({position, now});
        while (seen_.size() > 2 && now - seen_[1].time >= kStudySeconds) seen_.pop_front();
    }
    void LookAway() { seen_.clear(); }
    // Whether it has watched the present flight for long enough to judge it.
    bool HasNoticed() const { return seen_.size() >= 2 && Span() >= kStudySeconds - 1e-4F; }
    // The last place seen.
    V Position() const { return seen_.back().position; }
    // Needs HasNoticed.
    V Velocity() const { return (seen_.back().position - seen_.front().position) / Span(); }
    // Where it will be `ahead` seconds from the last sighting, if it keeps going. Needs HasNoticed.
    V Expect(float ahead) const { return Position() + Velocity() * ahead; }
    // When one coordinate will reach `value`, from the last sighting; negative if it is moving away.
    float SecondsUntil(int axis, float value) const {
        const float speed = Velocity()[axis];
        return std::abs(speed) < 1e-4F ? -1 : (value - Position()[axis]) / speed;
    }

private:
    struct Sighting {
        V position;
        float time;
    };

    float Span() const { return seen_.back().time - seen_.front().time; }

    // A step that goes another way than the ones before, by more than a bend of gravity.
    bool Turned(V position, float now) const {
        const Sighting& last = seen_.back();
        if (now <= last.time) return false;
        const V step = (position - last.position) / (now - last.time);
        if (seen_.size() < 2) return false;
        const V before = (last.position - seen_[seen_.size() - 2].position) /
                         std::max(last.time - seen_[seen_.size() - 2].time, 1e-4F);
        const float change = glm::length(step - before);
        return change > 0.35F * std::max(glm::length(before), 1.F);
    }

    std::deque<Sighting> seen_;
};

}  // namespace trellis::bots
