/*
 * Works out rectangles from anchors, pivot and size relative to the parent, on demand and without
 * caching. What is stored in the object is its plain local position, so every change of shape goes
 * through `Reshape`, which moves the rectangles below it along with their anchor points. Positions
 * are given as offsets from that anchor point.
 */
#include "engine/ui/rect_transform.h"

namespace trellis {
namespace {

Rect RectOf(const Object* object) {
    if (!object) return {};
    if (const auto* rect = object->Get<RectTransform>()) return rect->LocalRect();
    // An object without a rectangle passes on the size of the nearest one above it, centred on
    // itself.
    const Vec2 half = RectOf(object->Parent()).Size() / 2.0f;
    return {-half, half};
}

}  // namespace

RectTransform& RectTransform::Of(Object& object) {
    auto* existing = object.Get<RectTransform>();
    return existing ? *existing : object.Add<RectTransform>();
}

Vec2 RectTransform::AnchorPoint() const {
    // The pivot picks the point between the two anchors: with anchors 0 and 1 and a pivot of 0.5
    // it is the parent's middle.
    return RectOf(object.Parent()).PointAt(glm::mix(anchorMin_, anchorMax_, pivot_));
}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(object.LocalPosition()) - AnchorPoint();
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    object.SetLocalPosition({AnchorPoint() + position, object.LocalPosition().z});
    return *this;
}

Vec2 RectTransform::Size() const {
    if (anchorMin_ == anchorMax_) return sizeDelta_;
    // Between separate anchors the stored size is only a difference: a parent 400 wide, fully
    // spanned, with -20 gives 380.
    return RectOf(object.Parent()).Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

RectTransform& RectTransform::SetSize(Vec2 size) {
    // Takes off the part that comes from the parent: to be 300 wide in that parent of 400, the
    // difference becomes -100.
    return SetSizeDelta(size - (Size() - sizeDelta_));
}

RectTransform& RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    // An unchanged size is skipped, as `Reshape` visits the whole subtree.
    if (sizeDelta != sizeDelta_) Reshape([&] { sizeDelta_ = sizeDelta; });
    return *this;
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Reshape([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
    Reshape([&] { pivot_ = pivot; });
    return *this;
}

void RectTransform::Reshape(const std::function<void()>& change) {
    // Anchor points follow from the current shape, so they have to be read before the change.
    // Afterwards each object moves by the difference, which keeps its anchored position: if a
    // parent with a centred pivot grows from 100 to 200, a child anchored to its right edge moves
    // by 50.
    std::vector<std::pair<RectTransform*, Vec2>> anchorPoints;
    for (RectTransform* rect : object.GetAllInChildren<RectTransform>()) {
        anchorPoints.emplace_back(rect, rect->AnchorPoint());
    }
    change();
    for (const auto& [rect, before] : anchorPoints) {
        const Vec3 shift(rect->AnchorPoint() - before, 0);
        if (shift != Vec3(0)) rect->object.SetLocalPosition(rect->object.LocalPosition() + shift);
    }
}

RectTransform& RectTransform::Stretch(Vec2 margin) {
    // The margin comes off both sides, hence twice. The sides are equal when the pivot is centred.
    return SetAnchors({0, 0}, {1, 1}).SetSizeDelta(-2.0f * margin).SetAnchoredPosition({});
}

RectTransform& RectTransform::SpanBetween(Vec2 from, Vec2 to, float thickness) {
    const Vec2 way = to - from;
    // The bar reaches half its thickness past both points, given a centred pivot. From (0, 0) to
    // (30, 40) with a thickness of 10 it is 60 long, around (15, 20).
    SetSize({glm::length(way) + thickness, thickness});
    object.SetLocalPosition({(from + to) / 2.0f, 0})
        .SetLocalEuler({0, 0, std::atan2(way.y, way.x) * kRadToDeg});
    return *this;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the local origin: at 0.5 a width of 100 runs from -50 to 50.
    return {-pivot_ * size, (1.0f - pivot_) * size};
}

Vec2 RectTransform::WorldCenter() const {
    return object.TransformPoint({LocalRect().Center(), 0});
}

bool RectTransform::Contains(Vec2 worldPoint) const {
    const Mat4& world = object.WorldMatrix();
    const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
    // An object scaled to nothing has no inverse and contains no point.
    if (glm::determinant(axes) == 0) return false;
    return LocalRect().Contains(glm::inverse(axes) * (worldPoint - Vec2(world[3])));
}

RectTransform& AddRect(Object& parent, std::string name, const Placement& placement) {
    // The position comes last because it is measured from the anchor point, which depends on
    // anchor and pivot.
    return parent.AddChild(std::move(name))
        .Add<RectTransform>()
        .SetAnchor(placement.anchor)
        .SetPivot(placement.pivot)
        .SetSizeDelta(placement.size)
        .SetAnchoredPosition(placement.position);
}

namespace tween {

Tween AnchoredMove(RectTransform& rect, Vec2 to, float seconds) {
    // The rectangle is held by reference, so it has to exist for as long as the tween reads or
    // moves it.
    return To(
        rect.object, [&rect] { return rect.AnchoredPosition(); },
        [&rect](Vec2 position) { rect.SetAnchoredPosition(position); }, to, seconds);
}

Tween AnchoredMove(RectTransform& rect, Axis axis, float to, float seconds) {
    const int index = axis == Axis::X ? 0 : 1;
    const auto set = [&rect, index](float value) {
        // The other axis is read afresh at each step, so two tweens can move x and y at once.
        Vec2 position = rect.AnchoredPosition();
        position[index] = value;
        rect.SetAnchoredPosition(position);
    };
    return To(
        rect.object, [&rect, index] { return rect.AnchoredPosition()[index]; }, set, to, seconds);
}

Tween Resize(RectTransform& rect, Vec2 sizeDelta, float seconds) {
    // Going through the setter keeps anchored children in place at every step.
    return To(
        rect.object, [&rect] { return rect.SizeDelta(); }, [&rect](Vec2 size) { rect.SetSizeDelta(size); },
        sizeDelta, seconds);
}

}  // namespace tween
}  // namespace trellis
