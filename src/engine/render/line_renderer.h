#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace trellis {

// A band through points that faces the camera.
class LineRenderer : public FlatRenderer {
public:
    explicit LineRenderer(std::vector<Vec3> path = {}, float width = 0.1F)
        : points(std::move(path)), startWidth(width), endWidth(width) {}

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) const override;

    std::vector<Vec3> points;
    // Otherwise the points are in the object's space.
    bool worldSpace = true;
    // In world units.
    float startWidth;
    float endWidth;
    Color startColor;
    Color endColor;
    bool roundEnds = true;

private:
    Vec3 InWorld(Vec3 point) const { return worldSpace ? point : object.TransformPoint(point); }
};

}  // namespace trellis
