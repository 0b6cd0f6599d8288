/*
 * Moves the pair of balls and settles what their contacts mean: an obstacle costs a hit and starts
 * a grace time, a diamond scores, and the end of the road either finishes the run or crashes it.
 * The controller does the counting and is reached through its global instance, which has to exist
 * before any of these components update.
 */
#include "games/ball/ball_road/player.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "games/ball/ball_road/audio_manager.h"
#include "games/ball/ball_road/game_controller_ball_road.h"
#include "games/ball/ball_road/presentation.h"

namespace trellis::BallRoad {
namespace {

constexpr float kGraceSeconds = 1;
constexpr float kShareToFinish = 0.99F;
constexpr float kShareToCelebrate = 0.9F;
constexpr float kOutOfSight = 12;

GameController_BallRoad& Game() {
    return *GameController_BallRoad::_instance;
}

}  // namespace

void Player::OnUpdate() {
    object.Translate(-kRight * moveForwardSpeed * Game().RollDelta());
}

void Player::OnTriggerEnter(Collider& other) {
    if (!Game().IsRolling()) return;
    if (other.object.tag == "Obstacle" && !_isHit) Bump(other.object);
    if (other.object.tag == "Pass") ReachFinish();
}

void Player::Bump(Object& obstacle) {
    Game().WrongHit();
    Instantiate(_explosionPrefab, obstacle.Position());
    obstacle.Destroy();
    SetHit(true);
    // While `_isHit` is set, further obstacles are ignored, so one brush with a row costs a single
    // hit.
    After(Seconds(kGraceSeconds), [this] { SetHit(false); });
    bumped.Raise();
}

void Player::SetHit(bool hit) {
    _isHit = hit;
    // Only the balls go numb; the hoop's collider stays on and can still catch diamonds.
    for (const Handle<Object>& ball : {_leftBall, _rightBall}) ball->Require<Collider>().SetEnabled(!hit);
}

void Player::ReachFinish() {
    if (Game().fillAmount < kShareToFinish) return Crash();
    AudioManager::Instance->PlayEffects(AudioManager::Instance->shoot);
    Game().Finish();
}

void Player::Crash() {
    moveForwardSpeed = 0;
    expl1->Explode();
    expl2->Explode();
    object.Require<Rigidbody>().FreezeAll();
    Game().GameOver();
}

void Diamond::OnUpdate() {
    if (object.Position().z < Game()._playerTransform->Position().z - kOutOfSight) object.Destroy();
}

void Diamond::OnTriggerEnter(Collider& other) {
    // Both balls and the hoop carry the tag, so a second contact could arrive before the diamond
    // is gone; the flag keeps it from scoring twice.
    if (other.object.tag != "Player" || _isHit) return;
    Game().RightHit();
    Instantiate(_explosionPrefab, object.Position());
    _isHit = true;
    object.Destroy();
}

void FinishLine::OnTriggerEnter(Collider& other) {
    if (other.object.tag != "Player") return;
    if (Game().fillAmount < kShareToCelebrate) return SetEnabled(false);
    // Relies on the celebrations being the first children, in front of any other.
    for (int i = 0; i < kCelebrations; ++i) object.Child(i).SetActive(true);
}

}  // namespace trellis::BallRoad
