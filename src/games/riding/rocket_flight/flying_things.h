#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace trellis::RocketFly {

inline constexpr const char* kEnemyTag = "Enemy";
inline constexpr const char* kCoinTag = "Coin";
inline constexpr const char* kDiamondTag = "Diamond";

struct FromToValue {
    float GetRandom(Rng& random) const { return random.Range(from, to); }

    float from = 0;
    float to = 0;
};

// Goes once the rocket has left it far enough behind.
class LeftBehind : public Component {
public:
    void OnUpdate() override;

    Handle<Object> targetToRemove;
    float distanceToRemove;

protected:
    explicit LeftBehind(float distance) : distanceToRemove(distance) {}
};

class BackgroundObject : public LeftBehind {
public:
    BackgroundObject() : LeftBehind(40) {}
};

// What the rocket can meet. It picks its own height.
class FlyingThing : public LeftBehind {
public:
    void OnStart() override;
    // Bursts and goes.
    void Remove();

    // Scene data.
    Template particeSystemRemoving;
    FromToValue positionGenerateY;

protected:
    FlyingThing() : LeftBehind(20) {}
};

// A coin or a diamond.
class CoinController : public FlyingThing {};

// Its object carries a SpriteRenderer.
class Enemy : public FlyingThing {
public:
    void OnStart() override;
    void OnUpdate() override;

    int _skin = 0;
    bool canRotate = false;
    float rotateSpeed = 0;  // Degrees a second.
    Event<> fired;

    // Scene data.
    std::vector<Sprite> skins;
    std::vector<bool> skinCanRotates;
    bool canShoot = false;
    Handle<Object> attack_Point;
    Template bulletPrefab;

private:
    Sequence Shoot();
};

// Flies along x, and goes when its time is up.
class Bullet : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

    float speed = 5;
    float deactivateTimer = 3;  // The scaled seconds of play that it has left.
    bool isEnemyBullet = false;
};

}  // namespace trellis::RocketFly
