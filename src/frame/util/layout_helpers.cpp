/*
 * Adapts objects to the shape of the screen, one component by scale and the other by sideways
 * position.
 */
#include "frame/util/layout_helpers.h"

#include "engine/animation/animator.h"
#include "engine/scene/tween.h"
#include "platform/services.h"

namespace trellis {
namespace {

constexpr float kWidestTablet = 1.5f;
constexpr float kEntranceSeconds = 0.4f;
constexpr float kRescaleSeconds = 0.2f;
constexpr float kReferenceAspect = 2.34f;

}  // namespace

Sequence SetScaleForTablets::Rescale() {
    if (Platform().screen.Aspect() > kWidestTablet) co_return;
    // An animator would overwrite the scale, so it plays its entrance first.
    if (auto* animator = object.Get<Animator>()) {
        animator->SetEnabled(true);
        co_await Seconds(kEntranceSeconds);
        // Switched off again so that the tween below has the scale to itself.
        animator->SetEnabled(false);
    }
    tween::Scale(object, scale, kRescaleSeconds);
}

void SetXForAspect::OnStart() {
    // With `lX` 0, `rX` 100 and an aspect of 2.0 the shift is 34, so the left side stands at 34
    // and the right at 66.
    const float shift = (kReferenceAspect - Platform().screen.Aspect()) * (rX - lX);
    Vec3 position = object.LocalPosition();
    position.x = side == Pos::Left ? lX + shift : rX - shift;
    object.SetLocalPosition(position);
}

}  // namespace trellis
