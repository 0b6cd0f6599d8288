#pragma once

#include "engine/scene/component.h"

namespace trellis {
class Animator;
}

// The figures of the full-size courts. They stand in court space, and their animators have the boolean
// parameters "run" and "hit".
namespace trellis::rally {

class RallyBall;

// The player's figure.
class Avatar : public Component {
public:
    void OnStart() override { Idle(); }

    void Idle();
    // Ignored during the second that a swing lasts.
    void Swing();
    // One frame's step towards the lane that the mean shoulder x chooses.
    void StepToLane(float shoulderX, float z, float speed);

    Handle<Animator> anim;

private:
    bool _isHitting = false;
};

// The computer's figure. It decides nothing: the ball tells it when to run, strike and rest. It follows the
// ball along its baseline, and serves when it reaches one that waits.
class Rival : public Component {
public:
    void OnStart() override { Idle(); }
    void OnUpdate() override;

    virtual void Idle();
    // Ignored while running or striking.
    void Run(bool isToServicePos);

    Handle<Animator> aim;
    Handle<RallyBall> ball;

protected:
    // `logsRunToService`: writes its distance from the ball to the log on every frame of a run to serve.
    Rival(float baselineZ, bool logsRunToService)
        : baselineZ_(baselineZ), logsRunToService_(logsRunToService) {}

    virtual void PlayService() = 0;

    bool _isIdle = false;
    bool _isRunning = false;
    bool _isHitting = false;
    bool _playedTurn = false;  // It has struck, and stays where it is until it is told to rest.
    bool _isRunToServicePos = false;

private:
    const float baselineZ_;
    const bool logsRunToService_;
};

}  // namespace trellis::rally
