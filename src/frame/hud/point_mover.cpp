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

// Points on its way that KeepClearOf looks at.
constexpr int kWaySteps = 48;

}  // namespace

void PointMover::Set(Vec3 pos, Object& target, Object& holder, int point, float starScale) {
    target_ = target;
    holder_ = holder;
    point_ = point;
    object.SetPosition(pos);
    _coin_Icon->SetLocalScale(starScale);
    tween::PunchScale(*_coin_Icon, Vec3(1), kPopSeconds).OnComplete(*this, [this] { Hop(); });
}

// As the local jump goes: straight on, and raised by an arc of that height.
Vec3 PointMover::Along(Vec3 from, Vec3 to, float power, float share) {
    return glm::mix(from, to, share) + kUp * (4 * power * share * (1 - share));
}

bool PointMover::WayCrosses(Vec3 from, const Bounds& box) const {
    const Vec3 to = target_->LocalPosition();
    for (const float power : {_jumpPower1, _JumpPower2}) {
        for (int step = 0; step <= kWaySteps; ++step) {
            const Vec3 at = Along(from, to, power, static_cast<float>(step) / kWaySteps);
            if (std::abs(at.x - box.Center().x) < box.Extents().x &&
                std::abs(at.y - box.Center().y) < box.Extents().y)
                return true;
        }
    }
    return false;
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
    const auto onScreen = [&](Vec3 at) {
        return Vec3(glm::clamp(Vec2(at), Vec2(area.min) + half, Vec2(area.max) - half), 0);
    };
    const bool leftwards = to.x < box.Center().x;
    const Vec3 beside = onScreen(
        {leftwards ? std::min(from.x, box.min.x - gap) : std::max(from.x, box.max.x + gap), from.y, 0});
    const Vec3 above = onScreen({from.x, std::max(from.y, box.max.y + gap), 0});
    // What it keeps clear of moves less while the point flies than while it lingers.
    const Vec3 spread{half + kDrift / 2, half + kDrift / 2, 0};
    for (const Vec3& at : {beside, above}) {
        if (!WayCrosses(at, {box.min - spread, box.max + spread})) {
            object.SetLocalPosition(at);
            return true;
        }
    }
    return false;
}

void PointMover::Hop() {
    const float power = Random().Range(_jumpPower1, _JumpPower2);
    const float seconds = Random().Range(_cycleLength1, _cycleLength2);
    tween::LocalJump(object, target_->LocalPosition(), power, 1, seconds)
        .SetEase(Ease::InCubic)
        .OnComplete(*this, [this] { Arrive(); });
    // On its way the icon grows or shrinks to the holder's size, which a narrow screen makes smaller.
    const float scale = _coin_Icon->LocalScale().x;
    tween::Custom(*_coin_Icon, seconds, [this, scale](float share) {
        const float landing = RectTransform::Of(*holder_).Size().x * holder_->WorldScale().x /
                              (RectTransform::Of(*_coin_Icon).Size().x * object.WorldScale().x);
        _coin_Icon->SetLocalScale(Lerp(scale, landing, share));
    }).SetEase(Ease::InCubic);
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
