#include "frame/hud/point_mover.h"

#include "engine/scene/tween.h"
#include "engine/ui/rect_transform.h"
#include "frame/hud/hud_canvas.h"

namespace trellis {
namespace {

constexpr float kPopSeconds = 0.35F;
constexpr float kHolderSeconds = 0.3F;
constexpr float kHolderPunch = 0.1F;
constexpr float kLingerSeconds = 2;
constexpr float kDrift = 120;

}  // namespace

void PointMover::Set(Vec3 pos, Object& target, Object& holder, int point, float starScale) {
    target_ = target;
    holder_ = holder;
    point_ = point;
    object.SetPosition(pos);
    _coin_Icon->SetLocalScale(starScale);
    tween::PunchScale(*_coin_Icon, Vec3(1), kPopSeconds).OnComplete(*this, [this] { Hop(); });
}

void PointMover::KeepClearOf(const Bounds& box) {
    if (box.IsEmpty()) return;
    // The icon at the top of its pop, and room for what it keeps clear of to move on the screen while the
    // point lingers at its start, as a rider on a bend does.
    const float gap = RectTransform::Of(*_coin_Icon).Size().x * (_coin_Icon->LocalScale().x + 1) / 2 + kDrift;
    Vec3 at = object.LocalPosition();
    const Vec3 to = target_->LocalPosition();
    // Its way runs straight across, bowed up or down by at most the jump's power.
    if (to.x < box.min.x - gap) {
        at.x = std::min(at.x, box.min.x - gap);
    } else if (to.x > box.max.x + gap) {
        at.x = std::max(at.x, box.max.x + gap);
    } else {
        at.y = std::max(at.y, box.max.y + gap);
        arcUp_ = true;
    }
    object.SetLocalPosition(at);
}

void PointMover::Hop() {
    float power = Random().Range(_jumpPower1, _JumpPower2);
    if (arcUp_) power = std::abs(power);
    const float seconds = Random().Range(_cycleLength1, _cycleLength2);
    tween::LocalJump(object, target_->LocalPosition(), power, 1, seconds)
        .SetEase(Ease::InCubic)
        .OnComplete(*this, [this] { Arrive(); });
}

void PointMover::Arrive() {
    tween::Scale(*_coin_Icon, 0, kPopSeconds).SetEase(Ease::InOutFlash);
    // From its own size, or a stream of points would pump the holder up.
    holder_->SetLocalScale(1);
    tween::PunchScale(*holder_, Vec3(kHolderPunch), kHolderSeconds).OnComplete(*this, [this] {
        tween::Scale(*holder_, 1, kHolderSeconds);
        Score();
    });
    object.Destroy(kLingerSeconds);
}

void PointMover::LandNow() {
    Score();
    object.Destroy();
}

void PointMover::Score() {
    const int point = std::exchange(point_, 0);
    if (point > 0 && HudCanvas::Instance) HudCanvas::Instance->GetScore(point);
}

}  // namespace trellis
