#pragma once

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "games/ball/head_catch/game_controller_head_ball.h"

namespace trellis {
class SpriteRenderer;
}

namespace trellis::HeadBallGame {

// A ball. Its parent flies in a straight line, growing until the aim point and shrinking away after it. Its
// own object carries a trigger and a kinematic body, which a header sets free.
class HeadBallObj : public Component, public ContactListener {
public:
    void Set(Source LR, float speed, int lvl);
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    bool IsBad() const { return _isBadBall; }
    bool IsMoving() const { return _moving; }
    Vec2 Velocity() const { return _moveDir * _speed; }

    // Once its kind is drawn.
    Event<> launched;

    Handle<SpriteRenderer> image;
    Template _hitVfx;

private:
    void Aim(Source source);
    void DrawLook();
    void Resize(float travelled);
    Sequence Rebound(Handle<Object> head);

    Handle<Object> _paret;
    std::string sound_;
    Vec3 target;
    Vec2 _moveDir;
    float _speed = 0;
    float _rotaionSpeed = 0;
    float _targetScale = 0;
    bool _isBadBall = false;
    bool _moving = false;
    bool _touched = false;
    bool _crossedTarget = false;
};

// Takes the balls of one tag out of the game; a good one is a miss.
class DestroyTrigger : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

    // With the ball's position.
    Event<Vec3> removed;

    std::string _tag;
};

}  // namespace trellis::HeadBallGame
