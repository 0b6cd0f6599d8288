#pragma once

#include "engine/scene/component.h"

namespace trellis::Runner {

inline constexpr const char* kObstacleTag = "Obstacle";
inline constexpr const char* kCoinTag = "Coin";

// How an obstacle is passed. With no flag set it stops nobody.
struct Passage {
    bool Stops(bool jumping, bool sliding) const {
        if (block) return true;
        return (jump || scroll) && !(jump && jumping) && !(scroll && sliding);
    }

    bool block = false;
    bool jump = false;
    bool scroll = false;  // By sliding.
};

// On every object tagged "Obstacle".
class Obstacle : public Component, public Passage {
public:
    explicit Obstacle(const Passage& passage) : Passage(passage) {}
};

}  // namespace trellis::Runner
