/*
 * Decides what happens when an obstacle meets a car or one of the two lines behind it. Cars score
 * and hide obstacles of their own colour, the upper line only marks a missed circle, and the lower
 * one hides whatever is left, which frees it for the pools.
 */
#include "games/riding/dual_cars/triggers.h"

#include "engine/physics/collider_2d.h"
#include "engine/render/particle_system.h"
#include "games/riding/dual_cars/game_controller_dual_cars.h"
#include "games/riding/dual_cars/sound_manager.h"

namespace trellis::DualCar {
namespace {

bool IsCircle(const Object& object) {
    return object.tag == kBlueTags.circle || object.tag == kRedTags.circle;
}

bool IsCube(const Object& object) {
    return object.tag == kBlueTags.cube || object.tag == kRedTags.cube;
}

}  // namespace

void CarScript::Meet(Object& obstacle, const ObstacleTags& tags, AudioSource& catchSound,
                     ParticleSystem& explosion) {
    GameController_DualCars& game = *GameController_DualCars::_instance;
    const bool circle = obstacle.tag == tags.circle;
    // The other colour's obstacles are passed by, as is everything once the game has ended.
    if (game._gameEnded || (!circle && obstacle.tag != tags.cube)) return;
    // Hidden before anything else, which also gives it back to its pool; its position is still
    // read below.
    obstacle.SetActive(false);
    if (circle) {
        catchSound.Play();
        game.RightHit();
    } else {
        SoundManagerScript::cubeHitAudioSource->Play();
        explosion.object.SetPosition(obstacle.Position()).SetActive(true);
        explosion.Play();
        game.WrongHit();
    }
    met.Raise(obstacle.Position(), circle);
}

void BlueCarScript::OnTriggerEnter(Collider2D& other) {
    Meet(other.object, kBlueTags, *SoundManagerScript::cubeAudioSource, *blueExplosion);
}

void RedCarScript::OnTriggerEnter(Collider2D& other) {
    Meet(other.object, kRedTags, *SoundManagerScript::circleAudioSource, *redExplosion);
}

void SensorMissedCircle::OnTriggerEnter(Collider2D& other) {
    // A missed cube draws no response, and a missed circle changes no score here.
    if (!IsCircle(other.object)) return;
    SoundManagerScript::missedAudioSource->Play();
    Wobble(other.object, 0.21F).SetLoops(4, LoopType::Yoyo);
}

void BottomGroundScript::OnTriggerEnter(Collider2D& other) {
    if (IsCircle(other.object) || IsCube(other.object)) other.object.SetActive(false);
}

// Punches x and y by `share` and leaves z alone; the caller sets the loops.
Tween Wobble(Object& object, float share) {
    return tween::PunchScale(object, {share, share, 0}, 0.5F, 5, 0.5F);
}

}  // namespace trellis::DualCar
