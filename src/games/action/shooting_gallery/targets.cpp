/*
 * Moves and turns the gallery's targets and settles what a hit does. Target::OnShot marks the
 * target, has its carrier stop and sink unless it flies, and reports the hit to the controller.
 * Until then a GalleryTarget turns and travels on every update, and lets its sprite break just
 * while the front is chosen.
 */
#include "games/action/shooting_gallery/targets.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/tween.h"
#include "frame/menu_choice.h"
#include "games/action/shooting_gallery/game_controller_shooter.h"

namespace trellis::Shooter {
namespace {

constexpr float kLeastSpeedPerLevel = 0.3F;
constexpr float kMostSpeedPerLevel = 0.6F;
constexpr float kSinkDelay = 1.5F;
constexpr float kSinkSeconds = 1;

}  // namespace

void Target::OnShot() {
    // Sets the mark and tests its old value in one step, so a second call leaves before it can
    // count again.
    if (std::exchange(isShot, true)) return;
    object.Require<PolygonColliderGenerator>().SetEnabled(false);
    if (!isFlying) {
        object.Require<Rigidbody2D>().gravityScale = 1;
        object.Require<SelfDestroy>().SetEnabled(true);
        object.Parent()->Require<GalleryTarget>().OnShot();
    }
    GameController_Shooter::_instance->TargetShot();
}

void GalleryTarget::OnStart() {
    MoveSpeed =
        Random().Range(kLeastSpeedPerLevel, kMostSpeedPerLevel) * static_cast<float>(MenuChoice::level);
}

void GalleryTarget::DrawCooldown() {
    cooldown =
        FrontShowing ? Random().Range(FrontTimeMin, FrontTimeMax) : Random().Range(BackTimeMin, BackTimeMax);
}

void GalleryTarget::OnUpdate() {
    if (isShot) return;
    Turn(Time().Delta());
    Travel(Time().Delta());
}

void GalleryTarget::Turn(float seconds) {
    cooldown -= seconds;
    if (cooldown <= 0) {
        FrontShowing = !FrontShowing;
        DrawCooldown();
    }
    angle = Lerp(angle, FrontShowing ? 0.F : 180.F, Approach(FlipSpeed, seconds));
    object.SetLocalEuler({0, angle, 0});
    // Follows the side chosen, not the angle reached: a target can be hit as soon as it begins to
    // turn to its front.
    Destructible->unbreakable = !FrontShowing;
}

void GalleryTarget::Travel(float seconds) {
    MoveProgress += MoveSpeed * seconds;
    const float distance = glm::distance(StartPosition, EndPosition);
    // Equal ends, as in the defaults, would divide by zero below; such a target keeps its place.
    if (distance <= 0) return;
    // To and fro with eased ends: over a distance of 4, a progress of 1 is 0.25 of the way, eased
    // to about 0.16, and a progress of 5 is already coming back at 0.75.
    const float share = glm::smoothstep(0.F, 1.F, PingPong(MoveProgress / distance, 1));
    object.SetLocalPosition(Lerp(StartPosition, EndPosition, share));
}

void GalleryTarget::OnShot() {
    isShot = true;
    tween::LocalMove(object, tween::Axis::Y, object.LocalPosition().y - kSinkDepth, kSinkSeconds)
        .SetDelay(kSinkDelay);
}

}  // namespace trellis::Shooter
