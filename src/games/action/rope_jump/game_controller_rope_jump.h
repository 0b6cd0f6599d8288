#pragma once

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "frame/game_controller.h"

namespace trellis {
class Animator;
}

namespace trellis::RopeJump {

// Turns the rope: over the top towards -z, and backwards along the ground.
class RopePost : public Component {
public:
    void OnUpdate() override;

    // Scaled seconds until the rope next hangs straight down; infinite while it stands still.
    float SecondsToGround() const;

    float speed = 5;  // Degrees a second.
};

// The trigger under the rope.
class Ground : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;
};

// A minute of skipping. The k-th jump in a row is worth k points, and each one speeds the rope up.
class GameController_RopeJump : public GameController {
public:
    static inline Handle<GameController_RopeJump> _instance;

    void OnStart() override;
    void StartGame() override;
    void EndTime() override;

    void OnJumped();
    void CheckForJump();

    // With the streak after each pass of the rope: 0 for a miss.
    Event<int> ropePassed;

    Handle<Animator> anim;
    Handle<RopePost> rope;
    Handle<AudioSource> sfxTrue;
    Handle<AudioSource> sfxFalse;
    Handle<AudioSource> sfxJump;
    bool _isJumping = false;
    int _currentJump = 0;

private:
    float ShoulderHeight() const;
    Sequence StartCheckJump();
    Sequence HoldLatch();
    Sequence CorrectJumpAsync();
    void WronJump();

    // The shoulders, which the camera sees more surely than the feet.
    Handle<Object> leftFoot;
    Handle<Object> rightFoot;
    SequenceHandle latch_;
};

}  // namespace trellis::RopeJump
