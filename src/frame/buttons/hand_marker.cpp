/*
 * Builds the hand that works the hover buttons: a canvas layer with a tagged trigger circle that
 * follows the tracked hand, and a glow and a glove to show it. An optional draw effect fades it by
 * its distance from one object.
 */
#include "frame/buttons/hand_marker.h"

#include "art/palette.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/image.h"
#include "tracking/hand_pointer.h"

namespace trellis {
namespace {

constexpr int kSortingOrder = 90;
// Less than half the gap between two buttons, so that the hand leaves one before it enters the next.
constexpr float kTouchRadius = 8;
constexpr float kFullyVisibleWithin = 130;
constexpr float kInvisibleBeyond = 280;

class FadeWithDistance : public DrawEffect {
public:
    explicit FadeWithDistance(Object& target) : target_(target) {}

    void OnLateUpdate() override {
        const float distance = glm::distance(object.Position(), target_->Position());
        // Halfway between the two limits, at a distance of 205, alpha is 0.5. The target is used
        // unchecked, so it has to live as long as the hand.
        alpha = InverseLerp(kInvisibleBeyond, kFullyVisibleWithin, distance);
    }

private:
    Handle<Object> target_;
};

}  // namespace

Object& AddHandMarker(Object& parent, Handle<Object> onlyNear) {
    Object& layer = AddCanvas(parent, "HandLayer", kSortingOrder).object;
    Object& hand = layer.SetPosition({}).AddChild("Hand");
    // HoverButton ignores colliders without this tag.
    hand.tag = kHandTag;
    hand.Add<HandPointer>();
    hand.Add<CircleCollider2D>(kTouchRadius).isTrigger = true;
    if (onlyNear) hand.Add<FadeWithDistance>(*onlyNear);

    const Shape glow{.radius = Shape::kRound, .softness = 40};
    // Added before the glove, since later children lie in front.
    AddRect(hand, "Glow", {.size = Vec2(130)}).object.Add<Image>(glow, art::kAccent.WithAlpha(0.7f));
    AddRect(hand, "Glove", {.size = Vec2(110)}).object.Add<Image>(Sprite("ui/hand"));
    return hand;
}

}  // namespace trellis
