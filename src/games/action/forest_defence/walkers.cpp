/*
 * Moves enemies and items down the lanes and settles what happens when they meet the player, are
 * shot or get past. Walker holds the shared part: a spawn phase in which it stands still, then
 * walking, with touches passed to OnTouched. Enemies add health and a penalty for crossing z = 0,
 * while items are collected on touch. Both end in Score when they count, which reports to the
 * controller by message. Destruction is only pending at first, so several steps test for it to
 * avoid counting an object twice.
 */
#include "games/action/forest_defence/walkers.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "frame/util/scene_components.h"
#include "games/action/forest_defence/game_controller_forest_defence.h"

namespace trellis::ForestDefenseGame {
namespace {

using Controller = GameController_ForestDefence;

// Length of the blend from one clip to the next.
constexpr float kFadeSeconds = 0.3F;
constexpr float kClipSpeedPerUnit = 0.2F;
constexpr float kLowHealthShare = 0.2F;
// An enemy that has crossed the line walks on for this long before it is removed.
constexpr float kSecondsPastTheLine = 2;
constexpr float kItemGoneZ = -6;
constexpr float kGibRadius = 100;
constexpr float kGibTorque = 500;

}  // namespace

void RegisterClips(Object& object, std::initializer_list<const AnimationClip*> clips) {
    auto* animator = object.Get<Animator>();
    for (const AnimationClip* clip : clips) {
        if (animator && !clip->name.empty() && !animator->HasState(clip->name)) animator->AddState(*clip);
    }
}

void PlayOnTagged(const Component& from, const std::string& tag, const AudioClip& sound) {
    if (AudioSource* source = FindSoundSource(from.GetWorld(), tag)) source->PlayOneShot(sound);
}

// The clips must be registered before UpdateClipSpeed, which sets a speed only on a state that
// exists.
void Walker::OnStart() {
    RegisterClips(object, {&spawnAnimation, &moveAnimation});
    UpdateClipSpeed();
    Animate(spawnAnimation);
}

void Walker::Receive(std::string_view operation, const Argument& argument) {
    if (operation == "SetSpeed") SetSpeed(argument.number);
    if (operation == "EndSpawning") EndSpawning();
}

void Walker::SetSpeed(float value) {
    moveSpeed = value;
    UpdateClipSpeed();
}

void Walker::UpdateClipSpeed() {
    auto* animator = object.Get<Animator>();
    if (!animator) return;
    // The clip runs faster as the walker does: a moveSpeed of 3 with a factor of 2 gives 1 + 3 *
    // 0.2 * 2 = 2.2, and a standing walker plays at 1. Call this after any change to either value.
    const float speed = 1 + moveSpeed * kClipSpeedPerUnit * SpeedFactor();
    if (animator->HasState(moveAnimation.name)) animator->SetStateSpeed(moveAnimation.name, speed);
    animator->SetFloat("SpeedMultiplier", speed);
}

void Walker::Animate(const AnimationClip& first) {
    auto* animator = object.Get<Animator>();
    if (!animator) return;
    if (!first.name.empty()) animator->Play(first.name);
    // The spawn clip is recognised by its address, so OnStart must pass the member itself and not
    // a copy. An attack clip therefore returns to the move clip without touching isSpawning.
    After(Seconds(first.length), [this, spawning = &first == &spawnAnimation] {
        if (spawning) EndSpawning();
        CrossFade(moveAnimation);
    });
}

void Walker::CrossFade(const AnimationClip& clip) {
    auto* animator = object.Get<Animator>();
    if (animator && animator->HasState(clip.name)) animator->CrossFade(clip.name, kFadeSeconds);
}

void Walker::Walk() {
    if (!isSpawning) object.Translate(kForward * (moveSpeed * SpeedFactor() * Controller::PieceDelta()));
}

void Walker::OnTriggerEnter(Collider& other) {
    if (other.object.tag != touchTargetTag || object.IsDestroyPending() || Controller::IsOver()) return;
    RunTouchFunctions(touchFunctions, object, other.object);
    OnTouched();
    PlayOnTagged(*this, soundSourceTag, soundHitTarget);
}

void Walker::Score(const Template& effect) {
    // Two shots in the same frame may both get here, and this lets only the first one count. The
    // object still exists after Destroy, so its position and address can be used below.
    if (object.IsDestroyPending()) return;
    object.Destroy();
    if (effect) Instantiate(effect, object.Position());
    SendToController(object, "ChangeKillCount", {1});
    SendToController(object, "HitBonus", {.sender = &object});
}

void FDGEnemy::OnStart() {
    // Full health is whatever was set before the start, and any value given to healthMax is
    // overwritten.
    healthMax = health;
    RegisterClips(object, {&hurtAnimation, &attackAnimation});
    Walker::OnStart();
}

void FDGEnemy::OnUpdate() {
    Walk();
    // At exactly z = 0 the enemy has not passed yet. The removed flag makes the penalty, the timer
    // and the event happen once, though Walk keeps running every frame until the object goes.
    if (object.Position().z >= 0 || removed || object.IsDestroyPending()) return;
    Controller::ins->WrongHit();
    removed = true;
    After(Seconds(kSecondsPastTheLine), [this] { object.Destroy(); });
    passed.Raise();
}

void FDGEnemy::Receive(std::string_view operation, const Argument& argument) {
    if (operation == "SetSpeedMultiplier") SetSpeedMultiplier(argument.number);
    if (operation == "ChangeHealth") ChangeHealth(argument.number);
    if (operation == "Die") Die();
    // SetSpeed and EndSpawning are handled in the base, so this call has to stay.
    Walker::Receive(operation, argument);
}

void FDGEnemy::SetSpeedMultiplier(float value) {
    // The value is shared, so one call changes the pace of all enemies. The clip speed is set on
    // this one's Animator alone.
    speedMultiplier = value;
    UpdateClipSpeed();
}

void FDGEnemy::ChangeHealth(float change) {
    health += change;
    // With a healthMax of 5 the effect comes on at a health of 1 or less.
    if (lowHealthEffect && health <= kLowHealthShare * healthMax) lowHealthEffect->SetActive(true);
    if (health <= 0) Die();
    // A negative change is damage, and only that brings the hurt clip and sound. A deadly hit gets
    // here too, and its sound plays from the tagged source, not from the dying enemy.
    if (change >= 0) return;
    CrossFade(hurtAnimation);
    PlayOnTagged(*this, soundSourceTag, soundHurt);
    After(Seconds(hurtTime), [this] { CrossFade(moveAnimation); });
}

void FDGEnemy::Die() {
    Score(deathEffect);
}

void FDGEnemy::OnTouched() {
    Animate(attackAnimation);
}

void FDGItem::OnUpdate() {
    Walk();
    // An item that was missed goes without Score, so it adds neither a kill nor a bonus.
    if (object.Position().z < kItemGoneZ) object.Destroy();
}

void FDGItem::OnTouched() {
    // A pickup counts as a kill as well as lengthening the streak.
    Score(pickupEffect);
    SendToController(object, "ChangeStreak", {1});
}

void FDGTriggerFunction::OnTriggerEnter(Collider& other) {
    // The loop does not stop at a match, so a tag listed twice runs the functions twice.
    for (const std::string& tag : touchTargetTags) {
        if (tag != other.object.tag) continue;
        RunTouchFunctions(touchFunctions, object, other.object, &object);
        PlayOnTagged(*this, soundSourceTag, soundHit);
    }
}

void FDGExplodeGibs::OnStart() {
    for (const Handle<Object>& gib : gibObjects) {
        auto& body = gib->Require<Rigidbody>();
        body.AddExplosionForce(
            {.force = explosionPower, .center = object.Position() + explosionCenter, .radius = kGibRadius});
        body.AddTorque(Vec3(kGibTorque));
    }
}

}  // namespace trellis::ForestDefenseGame
