#pragma once

#include "engine/breakable/breakable_sprite.h"

namespace trellis {
class AudioSource;
}

namespace trellis::Shooter {

// A sight that trails one wrist, and fires by itself when something breakable is under that hand.
class Gun : public Component {
public:
    static constexpr int kShotsPerLoad = 5;
    static constexpr float kReloadSeconds = 2;

    void OnStart() override;
    void OnUpdate() override;

    // One attempt; true if a shot was fired.
    bool Shoot();
    // Pushes the pieces away from where the shot hit.
    void OnEndSplit(const BreakableSprite::Pieces& pieces);

    Event<> fired;
    Event<> reloading;

    bool isR = true;
    Handle<AudioSource> reloadSfx;
    Template MuzzlePrefab;
    Template BulletPrefab;

    Handle<Object> hand;
    Handle<Object> lHand;
    Handle<Object> activeHand;
    bool canShoot = false;
    int bulletC = 0;
    Vec2 explosionPosition{0};
    float Force = 0;

private:
    Sequence KeepShooting();
};

}  // namespace trellis::Shooter
