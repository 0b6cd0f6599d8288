#pragma once

#include "engine/animation/clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "games/action/forest_defence/messages.h"

// What comes down the lanes. A clip without a name counts as not set; times are scaled seconds.
namespace trellis::ForestDefenseGame {

// Gives the object's Animator, if it has one, each clip that is set and that it lacks.
void RegisterClips(Object& object, std::initializer_list<const AnimationClip*> clips);
// Once, on the audio source of the object with this tag, if there is one.
void PlayOnTagged(const Component& from, const std::string& tag, const AudioClip& sound);

// Plays its spawn clip and then walks along its own forward axis. Without an Animator it waits for
// EndSpawning.
class Walker : public Component, public Receiver, public ContactListener {
public:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void Receive(std::string_view operation, const Argument& argument) override;

    void SetSpeed(float value);
    void EndSpawning() { isSpawning = false; }

    float moveSpeed = 1;
    std::string touchTargetTag = kPlayerTag;
    std::vector<Types::TouchFunction> touchFunctions;
    AnimationClip spawnAnimation, moveAnimation;
    AudioClip soundHitTarget;
    std::string soundSourceTag = kControllerTag;
    bool isSpawning = true;

protected:
    virtual float SpeedFactor() const { return 1; }
    virtual void OnTouched() = 0;

    void Walk();
    void UpdateClipSpeed();
    // Plays `first` through, and goes on with the move clip.
    void Animate(const AnimationClip& first);
    void CrossFade(const AnimationClip& clip);
    // Leaves `effect` behind, counts as a kill and goes.
    void Score(const Template& effect);
};

class FDGEnemy : public Walker {
public:
    static inline float speedMultiplier = 1;

    void OnStart() override;
    void OnUpdate() override;
    void Receive(std::string_view operation, const Argument& argument) override;

    // For all enemies.
    void SetSpeedMultiplier(float value);
    void ChangeHealth(float change);
    void Die();

    // It has got past the player's line.
    Event<> passed;

    float health = 5;
    float healthMax = 5;
    float hurtTime = 1;
    Template deathEffect;
    Handle<Object> lowHealthEffect;
    AnimationClip hurtAnimation, attackAnimation;
    AudioClip soundHurt;
    bool removed = false;

private:
    float SpeedFactor() const override { return speedMultiplier; }
    void OnTouched() override;
};

// Picked up by reaching the player. Shots cannot harm it, and it goes once it is well past the player.
class FDGItem : public Walker {
public:
    void OnUpdate() override;

    Template pickupEffect;

private:
    void OnTouched() override;
};

class FDGTriggerFunction : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

    std::vector<std::string> touchTargetTags;
    std::vector<Types::TouchFunction> touchFunctions;
    AudioClip soundHit;
    std::string soundSourceTag = kControllerTag;
};

// Throws rigid bodies apart when it starts.
class FDGExplodeGibs : public Component {
public:
    void OnStart() override;

    std::vector<Handle<Object>> gibObjects;
    Vec3 explosionCenter{0};  // From the object.
    float explosionPower = 10;
};

}  // namespace trellis::ForestDefenseGame
