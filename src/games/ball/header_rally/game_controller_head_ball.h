#pragma once

#include "games/ball/header_rally/head_ball_ball.h"
#include "games/ball/rally/rally_controller.h"

namespace trellis::HeadBall {

// A rally of headers over a net: the player steps sideways to the ball and jumps to head it back.
class GameController_HeadBall : public rally::RallyController {
public:
    static constexpr float kAvatarZ = 11.6F;
    static inline Handle<GameController_HeadBall> _instance;

    void OnStart() override;
    void OnUpdate() override;
    void StartGame() override;
    void EndTime() override;

    // The header comes 0.2 real seconds into the jump; the avatar keeps its lane for 0.6 more.
    void Jump();
    bool IsJumping() const { return _isJumping; }

    Handle<HeadBallBall> ball;
    Handle<PlayerHeadBall> player;
    Handle<AudioSource> jumpSfx;

private:
    Vec2 Shoulders() const;
    Sequence JumpSequence();

    Handle<Object> lShoulder;
    Handle<Object> rShoulder;
    bool _isJumping = false;
};

}  // namespace trellis::HeadBall
