#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "platform/body/body_pose.h"

namespace trellis {

// Textured polygons in body space, from back to front, cut to a rectangle round the origin.
class Sketch {
public:
    // Convex.
    struct Polygon {
        TexturePtr texture;
        Color color;
        std::vector<Vec4> corners;  // Position, then texture coordinate.
    };

    explicit Sketch(Vec2 size = kBodySpaceSize) : size_(size) {}

    Vec2 Size() const { return size_; }

    // `right` is the unit direction of the sprite's x axis.
    void Add(const Sprite& sprite, Vec2 centre, Vec2 size, Color color = {}, Vec2 right = {1, 0});
    void Dot(Vec2 centre, float diameter, Color color);
    // With round ends.
    void Line(Vec2 from, Vec2 to, float thickness, Color color);

    std::vector<Polygon> TakePolygons() { return std::move(polygons_); }

private:
    Vec2 size_;
    std::vector<Polygon> polygons_;
};

}  // namespace trellis
