#pragma once

#include "engine/scene/component.h"

namespace trellis {
class Animator;
}

namespace trellis::Squash {

class SquashBall;

// The player's partner, who never misses. The ball tells it when to run and to strike.
class OpponentSquash : public Component {
public:
    static constexpr float kLineZ = 7.7F;

    void OnStart() override { Idle(); }
    void OnUpdate() override;

    void Idle();
    void Run();
    // Only while running; starts the ball's stroke.
    void Hit();

    Handle<Animator> aim;
    Handle<SquashBall> ball;

private:
    void SetState(bool running, bool hitting);

    bool _isRunning = false;
    bool _isHitting = false;
};

}  // namespace trellis::Squash
