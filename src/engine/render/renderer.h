#pragma once

#include "engine/core/bounds.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace trellis {

class Painter;

// Something that cameras draw while it is enabled and its object is active and on a layer that they see.
class Renderer : public Component {
public:
    // A world-space box round all that it draws.
    virtual Bounds WorldBounds() const = 0;
    // Whether it is in the view of any camera now. Needs no drawing.
    bool IsVisible() const;

    // Multiplies all its other colours.
    Color color{1, 1, 1, 1};
    // Opaque meshes are drawn first and hide whatever is behind them. All else is laid over them by rising
    // order; within one order from far to near, and then from old to new.
    int sortingOrder = 0;
};

// A renderer of unlit triangles that it makes anew for each picture: sprites, lines, particles, text.
// Derive from it to draw anything else in sprite order.
class FlatRenderer : public Renderer {
public:
    virtual void Paint(Painter& painter) const = 0;

    // Adds its colour to what is behind it, as light does.
    bool additive = false;
};

}  // namespace trellis
