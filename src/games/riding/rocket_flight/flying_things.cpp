/*
 * Behaviour of what the rocket meets: things pick a random height on starting and go once the
 * rocket is far enough past them. Enemies add a random skin, size and spin, and fire bullets that
 * last for a limited time. Shots and bullets are timed by the game controller's play clock, so its
 * _instance must be set first.
 */
#include "games/riding/rocket_flight/flying_things.h"

#include "engine/render/sprite_renderer.h"
#include "games/riding/rocket_flight/game_controller_rocket_fly.h"

namespace trellis::RocketFly {
namespace {

constexpr FromToValue kEnemyScale{0.9F, 2.1F};
constexpr FromToValue kSpinSpeed{30, 70};
constexpr FromToValue kSecondsBetweenShots{1, 3};
constexpr float kDefaultSpinSpeed = 50;

const GameController& Game() {
    return *GameController_RocketFly::_instance;
}

}  // namespace

void LeftBehind::OnUpdate() {
    if (targetToRemove->Position().x - object.Position().x > distanceToRemove) object.Destroy();
}

void FlyingThing::OnStart() {
    const Vec3 at = object.Position();
    object.SetPosition({at.x, positionGenerateY.GetRandom(Random()), at.z});
}

void FlyingThing::Remove() {
    Instantiate(particeSystemRemoving, object.Position());
    object.Destroy();
}

void Enemy::OnStart() {
    _skin = Random().Range(0, static_cast<int>(skins.size()));
    // skinCanRotates runs parallel to skins and needs an entry for each one.
    canRotate = skinCanRotates.at(_skin);
    object.Require<SpriteRenderer>().sprite = skins.at(_skin);
    object.SetLocalScale(object.LocalScale() * kEnemyScale.GetRandom(Random()));

    rotateSpeed = canRotate ? kSpinSpeed.GetRandom(Random()) : kDefaultSpinSpeed;
    if (canRotate && Random().Chance(0.5F)) rotateSpeed = -rotateSpeed;
    Run(Shoot());
    FlyingThing::OnStart();
}

void Enemy::OnUpdate() {
    if (canRotate) object.Rotate({0, 0, rotateSpeed * Time().Delta()});
    FlyingThing::OnUpdate();
}

Sequence Enemy::Shoot() {
    // Tested before the wait, so clearing canShoot during it still lets one more shot go. Once the
    // loop ends, setting the flag again does not restart it.
    while (canShoot) {
        co_await Game().PlaySeconds(kSecondsBetweenShots.GetRandom(Random()));
        Instantiate(bulletPrefab, attack_Point->Position()).Require<Bullet>().isEnemyBullet = true;
        fired.Raise();
    }
}

void Bullet::OnStart() {
    // Read once, so the flag must be set before this runs. At the default speed of 5 and 3
    // seconds, an enemy's bullet covers 15 units to the left.
    if (isEnemyBullet) speed = -speed;
}

void Bullet::OnUpdate() {
    const float seconds = Game().PlayDelta();
    object.SetPosition(object.Position() + kRight * speed * seconds);
    deactivateTimer -= seconds;
    if (deactivateTimer <= 0) object.Destroy();
}

}  // namespace trellis::RocketFly
