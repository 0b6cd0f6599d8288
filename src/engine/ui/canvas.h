#pragma once

#include <string>

#include "engine/ui/rect_transform.h"

namespace trellis {

class UiPainter;

// The root of a piece of interface, drawn over the scene: 900 units high, as wide as the screen's aspect
// makes it, with the world's origin at the screen's centre. The world x and y of the objects below it are
// canvas units. They are drawn parents first, then in sibling order. A canvas below another keeps its own
// place in the sorting order.
class Canvas : public Component {
public:
    static constexpr float kHeight = 900;

    explicit Canvas(int order = 0);

    void OnEnable() override;
    void OnDisable() override;

    RectTransform& rect;
    int sortingOrder;       // Higher is in front; among equals, the one shown later.
    bool raycaster = true;  // Whether it takes taps, together with the canvases below it.
};

Canvas& AddCanvas(Object& parent, std::string name, int sortingOrder = 0);

Vec2 CanvasSize(const World& world);
// Screen pixels count from the bottom left.
Vec2 ScreenToCanvas(const World& world, Vec2 pixel);
Vec2 CanvasToScreen(const World& world, Vec2 point);

// Changes how its object and everything below it are drawn, and nothing else: positions, colliders and
// taps stay as they are. Several on one object multiply.
class DrawEffect : public Component {
public:
    float alpha = 1;
    float zoom = 1;  // About the object's position.
};

// Fades a whole panel, and can let taps pass through it.
class CanvasGroup : public DrawEffect {
public:
    bool takesTaps = true;
};

// Something that a canvas draws in its object's rectangle, while the component is enabled.
class Graphic : public Component {
public:
    virtual void Paint(UiPainter& painter) const = 0;

    RectTransform& rect = RectTransform::Of(object);
};

namespace tween {

inline Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Field(group, group.alpha, alpha, seconds);
}

}  // namespace tween
}  // namespace trellis
