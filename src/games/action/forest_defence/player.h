#pragma once

#include <optional>

#include "engine/animation/clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "games/action/forest_defence/messages.h"

namespace trellis::ForestDefenseGame {

enum ShotKind { kRisingShot, kFallingShot, kLevelShot };

// The shot that a hand's move asks for, in body-point units with x outwards; none unless it is a swipe.
std::optional<ShotKind> ShotKindOf(Vec2 outwardMove);

// Turns outward swipes of either hand into shots.
class ShootBtnTrigger : public Component {
public:
    void OnStart() override;

    // The tracking module's wrists, unless they are set.
    Handle<Object> rHand;
    Handle<Object> lhand;

private:
    Sequence Watch();
};

struct ShotTemplate {
    Template build;  // With a Rigidbody.
    // Handed to the FDGShot of each copy.
    bool shotKillsAll = false;
};

class FDGPlayer : public Component, public Receiver {
public:
    static inline Handle<FDGPlayer> ins;

    void OnStart() override;
    void OnUpdate() override;
    void Receive(std::string_view operation, const Argument& argument) override;

    // Does nothing within `shootRate` scaled seconds of the last shot, or behind the end screen.
    void Shoot(int shotType);
    void DestroyPlayer();
    // From 0 just after a shot to 1 once the next one may go.
    float Readiness() const { return shootRate > 0 ? std::min(shootRateCount / shootRate, 1.F) : 1; }

    // With the shot's kind and its object.
    Event<int, Object&> fired;
    // A swipe that came before the ranger was ready again.
    Event<> refused;

    std::vector<ShotTemplate> shotObjects;
    Handle<Object> shotSource;
    Template shootEffect;
    float shotSpeed = 10;
    float shootRate = 0.2F;
    float shootRateCount = 0;
    bool isDead = false;
    Template deathEffect;
    AnimationClip spawnAnimation, idleAnimation, dieAnimation;
    AudioClip soundShoot;
    std::string soundSourceTag = kControllerTag;
    Handle<AudioSource> soundSource;
    Vec2 pitchRange{0.9F, 1.1F};
    int colorNum = 0;
};

// Ends at the first thing that it meets, or beyond the lanes.
class FDGShot : public Component, public ContactListener {
public:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    bool shotKillsAll = false;
    std::string targetTag = "Enemy1";
    std::string targetTag1 = kTreeTag;
    float shotDamage = 5;
    AudioClip soundHit, soundMiss;
    std::string soundSourceTag = kControllerTag;
    Template hitEffect;

private:
    void Hit(Object& target);
    void Miss(Object& obstacle);
    void End(const AudioClip& sound);
};

}  // namespace trellis::ForestDefenseGame
