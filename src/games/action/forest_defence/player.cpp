/*
 * Turns swipes of the wrists into shots and settles what each shot does on contact. Watch samples
 * the hands, ShotKindOf sorts the move, and Shoot launches a copy of the matching template; the
 * two components meet only through `ins`, which is set in FDGPlayer::OnStart. The shot then flies
 * by its rigidbody until a contact or the end of the lanes removes it, and reports by message to
 * its target or the controller.
 */
#include "games/action/forest_defence/player.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "frame/util/scene_components.h"
#include "games/action/forest_defence/game_controller_forest_defence.h"
#include "games/action/forest_defence/walkers.h"
#include "tracking/motion_module_v2.h"

namespace trellis::ForestDefenseGame {
namespace {

using Controller = GameController_ForestDefence;

constexpr float kSampleSeconds = 0.2F;
constexpr float kSwipeLength = 200;
constexpr float kSteepDegrees = 30;
constexpr float kRangeBeyondLanes = 3;

}  // namespace

// Inward, straight up or down, and short moves give nothing. A move of (250, 50) is 255 long at 11
// degrees, so level; (200, 200) is 283 long at 45 degrees, so rising. Exactly 30 degrees is still
// level.
std::optional<ShotKind> ShotKindOf(Vec2 outwardMove) {
    if (outwardMove.x <= 0 || glm::length(outwardMove) <= kSwipeLength) return std::nullopt;
    const float rise = std::atan2(outwardMove.y, outwardMove.x) * kRadToDeg;
    if (rise > kSteepDegrees) return kRisingShot;
    return rise < -kSteepDegrees ? kFallingShot : kLevelShot;
}

void ShootBtnTrigger::OnStart() {
    if (const Handle<MotionModuleV2> module = MotionModuleV2::Instance) {
        if (!rHand) rHand = module->_bodyPoints[BodyPointIndex::RightWrist];
        if (!lhand) lhand = module->_bodyPoints[BodyPointIndex::LeftWrist];
    }
    Run(Watch());
}

Sequence ShootBtnTrigger::Watch() {
    while (true) {
        const Vec2 right = rHand->LocalPosition();
        const Vec2 left = lhand->LocalPosition();
        co_await Seconds(kSampleSeconds);
        const Vec2 rightMove = Vec2(rHand->LocalPosition()) - right;
        // The left hand's x is flipped, so that outwards is positive for both.
        const Vec2 leftMove = (Vec2(lhand->LocalPosition()) - left) * Vec2(-1, 1);
        // If both hands swipe in one sample, the first shot resets the counter and the second is
        // refused.
        for (const Vec2& move : {rightMove, leftMove}) {
            if (const auto kind = ShotKindOf(move); kind && FDGPlayer::ins) FDGPlayer::ins->Shoot(*kind);
        }
    }
}

void FDGPlayer::OnStart() {
    ins = this;
    RegisterClips(object, {&spawnAnimation, &idleAnimation, &dieAnimation});
    soundSource = FindSoundSource(GetWorld(), soundSourceTag);
}

void FDGPlayer::OnUpdate() {
    // Counts up from 0, so the first shot also has to wait for `shootRate`.
    if (shootRateCount < shootRate) shootRateCount += Time().Delta();
}

void FDGPlayer::Receive(std::string_view operation, const Argument& argument) {
    if (operation == "Shoot") Shoot(argument.Whole());
    if (operation == "DestroyPlayer") DestroyPlayer();
}

void FDGPlayer::Shoot(int shotType) {
    // After the end a swipe is ignored silently; only one that comes too early raises `refused`.
    if (isDead || Controller::IsOver()) return;
    if (shootRateCount < shootRate) {
        refused.Raise();
        return;
    }
    shootRateCount = 0;
    const Vec3 from = shotSource ? shotSource->Position() : object.Position();
    const ShotTemplate& kind = shotObjects.at(shotType);
    Object& shot = Instantiate(kind.build, from);
    // Or-ed in, so a flag that the template set itself is kept.
    if (auto* rules = shot.Get<FDGShot>()) rules->shotKillsAll |= kind.shotKillsAll;
    if (shootEffect) Instantiate(shootEffect, from);
    shot.Require<Rigidbody>().velocity = {0, 0, shotSpeed};
    PlayPitched(soundSource.Get(), soundShoot, pitchRange);
    fired.Raise(shotType, shot);
}

void FDGPlayer::DestroyPlayer() {
    if (deathEffect) Instantiate(deathEffect, object.Position());
    object.Destroy();
}

void FDGShot::OnUpdate() {
    const bool beyond = object.Position().z > Controller::ins->laneLength + kRangeBeyondLanes;
    if (beyond || Controller::IsOver()) object.Destroy();
}

void FDGShot::OnTriggerEnter(Collider& other) {
    // One shot can touch several colliders before it is removed; only the first counts.
    if (object.IsDestroyPending() || Controller::IsOver()) return;
    const std::string& tag = other.object.tag;
    if (tag == targetTag || tag == targetTag1 || shotKillsAll) {
        Hit(other.object);
    } else if (tag != kModuleTag) {
        Miss(other.object);
    }
}

void FDGShot::Hit(Object& target) {
    if (target.tag == targetTag1) {
        SendToController(object, "MinusScore", {.sender = &object});
    } else {
        Send(target, "ChangeHealth", {-shotDamage});
    }
    if (hitEffect) Instantiate(hitEffect, object.Position());
    End(soundHit);
}

void FDGShot::Miss(Object& obstacle) {
    SendToController(object, "ResetStreak");
    // The effect is attached to the obstacle, so it moves along with it.
    if (hitEffect) Instantiate(hitEffect, object.Position()).SetParent(obstacle);
    End(soundMiss);
}

void FDGShot::End(const AudioClip& sound) {
    // Played on another object, since this one is about to go.
    PlayOnTagged(*this, soundSourceTag, sound);
    object.Destroy();
}

}  // namespace trellis::ForestDefenseGame
