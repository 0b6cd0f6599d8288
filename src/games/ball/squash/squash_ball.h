#pragma once

#include "engine/core/event.h"
#include "games/ball/rally/dead_ball_watch.h"

namespace trellis {
class AudioSource;
}

namespace trellis::Squash {

class OpponentSquash;

// Lies in court space and carries a Rigidbody and a TrailRenderer. One that dies is put back.
class SquashBall : public Component {
public:
    static constexpr float kStrikeZ = 12;
    static constexpr float kWallZ = 50;

    void OnStart() override;
    void OnFixedUpdate() override;

    void PlayerHit(float speed, Vec3 hitPos);
    void OpponentHit();
    void ResetPos();

    bool IsMoving() const { return _isMoving; }
    bool IsPlayerTurn() const { return _isPlayerTurn; }

    Event<> struck;

    Handle<AudioSource> hitSfx;
    Handle<OpponentSquash> opponent;
    Handle<Object> rocketPos;  // The racket's hitting point.

private:
    Sequence PlayerStroke();
    Sequence OpponentStroke();
    Sequence Stroke();
    void Freeze();

    Handle<Rigidbody> _rg;
    bool _isMoving = false;
    bool _canHit = false;
    bool _hasWallHit = false;
    bool _isPlayerTurn = false;
    Vec3 _startPos;
    rally::DeadBallWatch deadBall_;
};

}  // namespace trellis::Squash
