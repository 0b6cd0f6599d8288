/*
 * Flies one ball in a straight line until the head touches it, the remover takes it or it shrinks
 * to nothing. The parent object carries position and scale, while the child spins and holds the
 * collider and body. Set launches the ball, OnUpdate moves it, and OnTriggerEnter ends the flight
 * and hands the child over to physics. DestroyTrigger removes tagged balls that reach it and
 * reports the good ones as out.
 */
#include "games/ball/head_catch/head_ball_obj.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"

namespace trellis::HeadBallGame {
namespace {

const Vec3 kTopRightStart{6, 7, 0};
constexpr int kLanes = 3;

constexpr float kStartScale = 0.05F;
constexpr float kGoodScale = 0.6F;
constexpr float kBadScale = 0.5F;
constexpr float kGoneScale = 0.1F;
// The change of scale for each unit flown.
constexpr float kGrowth = 0.1F;
constexpr float kShrinkage = 0.2F;
constexpr float kTargetReach = 0.2F;

constexpr float kPushPerHeadTravel = 140;
constexpr float kLeastPush = 30;
constexpr float kMostPush = 180;
constexpr float kReboundTorque = 600;
constexpr float kSecondsAfterHeader = 2;

GameController_HeadBall& Game() {
    return *GameController_HeadBall::_instance;
}

}  // namespace

void HeadBallObj::Set(Source LR, float speed, int /*lvl*/) {
    // Aim and Resize both work on the parent, so it has to be stored first.
    _paret = object.Parent();
    Aim(LR);
    DrawLook();
    _speed = speed;
    _rotaionSpeed = static_cast<float>(Random().Range(100, 150));
    _paret->SetLocalScale(kStartScale);
    _moving = true;
    // Raised last because listeners ask IsBad, which is settled only in DrawLook.
    launched.Raise();
}

void HeadBallObj::Aim(Source source) {
    const bool left = source == Source::Left || source == Source::TopLeft;
    // One lane serves both ends of a side throw, so a ball flies from start n to target n. A top
    // throw uses it for the target alone.
    const int lane = Random().Range(0, kLanes);
    if (source == Source::Left || source == Source::Right) {
        _paret->SetPosition((left ? Game().starttPointsL : Game().starttPointsR)->Child(lane).Position());
    } else {
        // The left corner is the right one with x flipped: (-6, 7, 0).
        _paret->SetPosition(kTopRightStart * Vec3(left ? -1 : 1, 1, 1));
    }
    target = (left ? Game().targetPointsL : Game().targetPointsR)->Child(lane).Position();
    _moveDir = Normalized(target - object.Position());
}

void HeadBallObj::DrawLook() {
    const auto take = [this](const std::vector<Sprite>& pictures, const std::vector<std::string>& sounds) {
        const int index = Random().Range(0, static_cast<int>(pictures.size()));
        image->sprite = pictures[index];
        // Picture and sound share an index, so each sound list needs at least as many entries as
        // its picture list.
        sound_ = sounds.at(index);
    };
    take(Game()._goodBalls, Game()._goodBallSfx);
    // The draw gives 0 to 9, and 0 or 1 makes a bad ball: two in ten.
    _isBadBall = Random().Range(0, 10) <= 1;
    // Overwrites the good picture and sound already taken above.
    if (_isBadBall) take(Game()._badBalls, Game()._badBallSfx);
    _targetScale = _isBadBall ? kBadScale : kGoodScale;
}

void HeadBallObj::OnUpdate() {
    if (!_moving || !Game().IsPlaying()) return;
    const float travelled = _speed * Time().Delta();
    _paret->Translate({_moveDir * travelled, 0});
    Resize(travelled);
    object.Rotate({0, 0, _rotaionSpeed * Time().Delta()});
}

void HeadBallObj::Resize(float travelled) {
    const float scale = _paret->LocalScale().x;
    // The phase is one way: once the aim point is crossed the ball only shrinks. From 0.6 it loses
    // 0.2 for each unit flown and is gone after about 2.5 units.
    if (_crossedTarget) {
        _paret->SetLocalScale(scale - travelled * kShrinkage);
        if (_paret->LocalScale().x >= kGoneScale) return;
        Game().OnDestroyBall(_isBadBall);
        _paret->Destroy();
    } else if (glm::dot(Vec2(target - object.Position()), _moveDir) <= kTargetReach) {
        // Measured along the way, so that a long frame cannot step over the aim point.
        _crossedTarget = true;
    } else if (scale < _targetScale) {
        // Growth depends on distance, not time, so speed does not alter the size at the aim point.
        // A flight of 5.24 units takes the scale from 0.05 to about 0.57.
        _paret->SetLocalScale(scale + travelled * kGrowth);
    }
}

void HeadBallObj::OnTriggerEnter(Collider& other) {
    const bool onTop = other.object.tag == "HeadTop";
    // The first contact decides: _touched shuts out the second of the head's two colliders.
    if (_touched || !Game().IsPlaying() || (!onTop && other.object.tag != "Face")) return;
    // A good ball on the face is not reported at all; it just bounces off with its own sound.
    if (_isBadBall || onTop) Game().OnTouchBall(_isBadBall);
    if (_isBadBall || !onTop) PlaySound(*this, sound_);
    _speed = 0;
    _touched = true;
    _moving = false;
    // With its collider off, a headed ball can drop through the remover without also being
    // reported as out.
    object.Require<SphereCollider>().SetEnabled(false);
    Run(Rebound(other.object));
    Instantiate(_hitVfx, (object.Position() + other.object.Position()) / 2.F);
    _paret->Destroy(kSecondsAfterHeader);
}

Sequence HeadBallObj::Rebound(Handle<Object> head) {
    const Vec3 headAtContact = head->Position();
    const Vec3 direction = Normalized(object.Position() - headAtContact);
    // The head's movement between the contact and the end of the frame sets the strength. A move
    // of 0.5 gives 70, while anything under about 0.21 still gives 30.
    co_await EndOfFrame();
    const float push =
        Clamp(glm::distance(head->Position(), headAtContact) * kPushPerHeadTravel, kLeastPush, kMostPush);
    auto& body = object.Require<Rigidbody>();
    // Forces have no effect on a kinematic body, so it is released before the push.
    body.isKinematic = false;
    body.AddForce(direction * push);
    body.AddTorque(-kForward * kReboundTorque);
}

void DestroyTrigger::OnTriggerEnter(Collider& other) {
    if (other.object.tag != _tag) return;
    if (!other.object.Require<HeadBallObj>().IsBad() && GameController_HeadBall::_instance)
        Game().OnBallOut();
    removed.Raise(other.object.Position());
    // Destroying the parent takes the ball with it; destroying the ball alone would leave the
    // parent behind.
    other.object.Parent()->Destroy();
}

}  // namespace trellis::HeadBallGame
