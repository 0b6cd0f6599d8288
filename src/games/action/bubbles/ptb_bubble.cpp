/*
 * Takes a bubble from kick to pop by the tags of what it touches: a foot turns it green once, and
 * after that a hand scores a point and destroys it. One that sinks below the limit goes without a
 * score. A block answers a bubble's touch with an effect and a spell of hiding.
 */
#include "games/action/bubbles/ptb_bubble.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/action/bubbles/ptb_game_controller.h"

namespace trellis::PopTheBubble {
namespace {

constexpr float kGreenScale = 0.5F;
constexpr float kKickForce = 90;
constexpr float kBlockHiddenSeconds = 3;

}  // namespace

void PTBBubble::OnUpdate() {
    if (object.Position().y < kLostBelow) object.Destroy();
}

void PTBBubble::OnCollisionEnter(const Collision2D& collision) {
    const std::string& tag = collision.other.object.tag;
    if (tag == "Foot" && !isGreen) Kick();
    // Both hands may arrive in the same step.
    if (tag == "Hand" && isGreen && !object.IsDestroyPending()) Pop();
}

void PTBBubble::Kick() {
    isGreen = true;
    object.SetLocalScale(kGreenScale);
    baseSprite->color = {0, 1, 0, 1};
    object.Require<Rigidbody2D>().AddForce({0, kKickForce});
    // Raised last, so that listeners find the bubble already green and pushed.
    kicked.Raise();
}

void PTBBubble::Pop() {
    PTBGameController::_instance->ChangeScore(1);
    Instantiate(popEffect, object.Position());
    object.Destroy();
}

void PTBBlock::OnCollisionEnter(const Collision2D& collision) {
    Object& other = collision.other.object;
    if (!other.Get<PTBBubble>()) return;
    other.Require<Animator>().Play("BubbleBounce");
    Instantiate(breakEffect, object.Position());
    // The sequence switches off its own object and must still run on to switch it back.
    RunAsync(HideForAWhile());
}

Sequence PTBBlock::HideForAWhile() {
    object.SetActive(false);
    co_await Seconds(kBlockHiddenSeconds);
    object.SetActive(true);
}

}  // namespace trellis::PopTheBubble
