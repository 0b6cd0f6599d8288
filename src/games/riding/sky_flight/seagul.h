#pragma once

#include "engine/scene/component.h"

namespace trellis {
class Animator;
}

namespace trellis::SkyFlight {

inline constexpr const char* kPlayerTag = "Player";

// Flies its object forwards at a constant height, turning as far as it banks.
class Seagul : public Component {
public:
    // Degrees a second for each degree of bank.
    static constexpr float kTurnRate = 0.5F;

    void OnUpdate() override;

    Handle<Animator> anim;
    Handle<Object> body;
    float moveSpeed = 0;
    float animSpeed = 0;
    float rotateSpeed = 0;  // This frame's turn in degrees.
    float bodyAngle = 0;    // Degrees of bank to the right.
};

}  // namespace trellis::SkyFlight
