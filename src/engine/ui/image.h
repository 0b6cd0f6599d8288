#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"

namespace trellis {

// A rounded rectangle with smooth edges at any size. Lengths are in the object's units.
struct Shape {
    // As a radius, makes a circle or a capsule.
    static constexpr float kRound = 1e6f;

    float radius = 0;
    // A vertical gradient, which the image's colour multiplies.
    Color top;
    Color bottom;
    float border = 0;  // Inside the edge.
    Color borderColor;
    float ring = 0;      // When above 0, only a band this wide inside the edge is drawn.
    float softness = 0;  // Blurs the edge over this width, for glows.
    float gloss = 0;     // The strength, 0..1, of a highlight on the upper half.
    float lip = 0;       // The thickness that shows below the shape, as on a key.
    Color lipColor;
    float shadow = 0;  // The blur of a drop shadow, which falls half as far.
    Color shadowColor{0.05f, 0.07f, 0.2f, 0.35f};
};

enum class FillMethod {
    Horizontal,  // From the left.
    Vertical,    // From the bottom.
    Radial,      // Clockwise from the top.
    Grow,        // From the left, narrowing instead of cutting, so a bar keeps its round end.
};

// Draws a sprite over its rectangle, or its shape when it has no sprite.
class Image : public Graphic {
public:
    explicit Image(Color tint = {}) : color(tint) {}
    explicit Image(Sprite picture, Color tint = {}) : color(tint), sprite(std::move(picture)) {}
    explicit Image(const Shape& form, Color tint = {}) : color(tint), shape(form) {}

    void Paint(UiPainter& painter) const override;

    Color color;  // Its alpha also fades a shape's border, lip and shadow.
    Sprite sprite;
    Shape shape;

    float fillAmount = 1;  // Clamped to 0..1 when drawn.
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillReversed = false;  // From the right, from the top or anticlockwise.

    bool preserveAspect = false;
    bool mirrored = false;  // Left and right.
    // Nine-slice: the sprite's left, bottom, right and top margins in pixels, each drawn one unit a pixel.
    Vec4 slices{0};
};

}  // namespace trellis
