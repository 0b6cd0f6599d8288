#pragma once

#include <string>

#include "engine/scene/tween.h"

namespace trellis {

// Anchors and pivots are shares of a rectangle: (0, 0) is its bottom left, (1, 1) its top right.
namespace anchor {
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

struct Rect {
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    Vec2 PointAt(Vec2 share) const { return min + Size() * share; }
    Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

    Vec2 min;
    Vec2 max;
};

// The rectangle of an interface object. Its pivot is the object's position, so the anchored position and
// the local position are two readings of one value and either may be set. When the parent's rectangle
// changes, the object follows its anchors. A parent without a rectangle counts as one of its own
// parent's size.
class RectTransform : public Component {
public:
    // The object's rectangle, added if it has none: 100 by 100, anchored and pivoted at the centre.
    static RectTransform& Of(Object& object);

    // From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    RectTransform& SetAnchoredPosition(Vec2 position);

    Vec2 Size() const;
    RectTransform& SetSize(Vec2 size);
    // The size beyond the span between the anchors: the size itself unless the rectangle stretches.
    Vec2 SizeDelta() const { return sizeDelta_; }
    RectTransform& SetSizeDelta(Vec2 sizeDelta);

    // These keep the anchored position and the size delta.
    RectTransform& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetPivot(Vec2 pivot);
    Vec2 Pivot() const { return pivot_; }

    // Fills the parent's rectangle but for `margin` at each side.
    RectTransform& Stretch(Vec2 margin = {});
    // Lies along a line of the parent's space and overhangs its ends by half the thickness, so that a
    // capsule shape draws the line with round caps.
    RectTransform& SpanBetween(Vec2 from, Vec2 to, float thickness);

    // In the object's own space.
    Rect LocalRect() const;
    // These are in world space, which for a canvas is canvas units.
    Vec2 WorldCenter() const;
    bool Contains(Vec2 worldPoint) const;

private:
    Vec2 AnchorPoint() const;
    void Reshape(const std::function<void()>& change);

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{100};
};

struct Placement {
    Vec2 position;
    Vec2 size{100};
    Vec2 anchor{0.5f};
    Vec2 pivot{0.5f};
};

// A new child of `parent` with a rectangle.
RectTransform& AddRect(Object& parent, std::string name, const Placement& placement = {});

namespace tween {

Tween AnchoredMove(RectTransform& rect, Vec2 to, float seconds);
Tween AnchoredMove(RectTransform& rect, Axis axis, float to, float seconds);
Tween Resize(RectTransform& rect, Vec2 sizeDelta, float seconds);

}  // namespace tween
}  // namespace trellis
