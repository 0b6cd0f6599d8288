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

// Whether the way from `from` to `to` passes through `box`, in x and y.
bool Crosses(Vec3 from, Vec3 to, const Bounds& box) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float step = to[axis] - from[axis];
        if (std::abs(step) < 1e-6F) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        const float a = (box.min[axis] - from[axis]) / step, b = (box.max[axis] - from[axis]) / step;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave;
}

}  // namespace

void PointMover::Set(Vec3 pos, Object& target, Object& holder, int point, float starScale) {
    target_ = target;
    holder_ = holder;
    point_ = point;
    object.SetPosition(pos);
    _coin_Icon->SetLocalScale(starScale);
    tween::PunchScale(*_coin_Icon, Vec3(1), kPopSeconds).OnComplete(*this, [this] { Hop(); });
}

bool PointMover::KeepClearOf(const Bounds& box, const Bounds& area) {
    if (box.IsEmpty()) return true;
    // The icon at the top of its pop.
    const float half = RectTransform::Of(*_coin_Icon).Size().x * (_coin_Icon->LocalScale().x + 1) / 2;
    // With room for what it keeps clear of to move on the screen while the point lingers at its start, as a
    // rider on a bend does, where the area has it.
    const float gap = half + kDrift;
    const Vec3 from = object.LocalPosition();
    const Vec3 to = target_->LocalPosition();
    const float arc = std::max(std::abs(_jumpPower1), std::abs(_JumpPower2));
    const auto onScreen = [&](Vec3 at) {
        return Vec3(glm::clamp(Vec2(at), Vec2(area.min) + half, Vec2(area.max) - half), 0);
    };
    const bool leftwards = to.x < box.Center().x;
    const Vec3 beside = onScreen(
        {leftwards ? std::min(from.x, box.min.x - gap) : std::max(from.x, box.max.x + gap), from.y, 0});
    const Vec3 above = onScreen({from.x, std::max(from.y, box.max.y + gap), 0});
    // Its way runs straight to the target, bowed up or down by at most the jump's power, or only up; what it
    // keeps clear of moves less while the point flies than while it lingers.
    for (const auto& [at, up] : {std::pair{beside, false}, {above, true}}) {
        const Vec3 spread{half + kDrift / 2, half + (up ? 0 : arc), 0};
        if (!Crosses(at, to, {box.min - spread, box.max + spread})) {
            object.SetLocalPosition(at);
            arcUp_ = up;
            return true;
        }
    }
    return false;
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
