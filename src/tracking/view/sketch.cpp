/*
 * Collects textured shapes as polygons and clips each to the sketch's rectangle as it is added, so
 * a painter need not clip to it again. Dots and lines are built from Add as well.
 */
#include "tracking/view/sketch.h"

namespace trellis {
namespace {

using Corners = std::vector<Vec4>;

// The dot and the bar fill this much of their pictures; the rest is a margin for smooth edges.
constexpr float kInkedShare = 60.F / 64;

// Keeps what lies at most `limit` along `outwards`.
Corners Cut(const Corners& corners, Vec2 outwards, float limit) {
    // Walks the edges round the polygon, the last one leading back to the first corner. A convex
    // polygon stays convex, and one wholly outside comes back empty.
    Corners kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec4 a = corners[i];
        const Vec4 b = corners[(i + 1) % corners.size()];
        const float beyondA = glm::dot(Vec2(a), outwards) - limit;
        const float beyondB = glm::dot(Vec2(b), outwards) - limit;
        if (beyondA <= 0) kept.push_back(a);
        if ((beyondA <= 0) == (beyondB <= 0)) continue;
        // Distances of 10 and -30 give 10 / 40 = 0.25 of the way from a to b. Interpolating the
        // whole Vec4 moves the texture coordinate too, so the picture is cropped and not squeezed.
        const float t = beyondA / (beyondA - beyondB);
        kept.push_back(Lerp(a, b, t));
    }
    return kept;
}

}  // namespace

void Sketch::Add(const Sprite& sprite, Vec2 centre, Vec2 size, Color color, Vec2 right) {
    // `right` turned a quarter anticlockwise.
    const Vec2 up{-right.y, right.x};
    Corners corners;
    for (const Vec2& share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 offset = (share - 0.5F) * size;
        corners.push_back({centre + offset.x * right + offset.y * up, sprite.Uv(share)});
    }
    for (const float sign : {-1.F, 1.F}) {
        corners = Cut(corners, {sign, 0}, size_.x / 2);
        corners = Cut(corners, {0, sign}, size_.y / 2);
    }
    // A quad outside the rectangle has lost its corners by now and leaves no polygon.
    if (corners.size() >= 3) polygons_.push_back({sprite.texture, color, std::move(corners)});
}

void Sketch::Dot(Vec2 centre, float diameter, Color color) {
    Add("tracking/dot", centre, Vec2(diameter / kInkedShare), color);
}

void Sketch::Line(Vec2 from, Vec2 to, float thickness, Color color) {
    // The length needs no allowance for the margin, as the dots cover both ends; a thickness of 60
    // makes the quad 64 high.
    const Vec2 size{glm::distance(from, to), thickness / kInkedShare};
    Add("tracking/bar", (from + to) / 2.F, size, color, Normalized(to - from));
    Dot(from, thickness, color);
    Dot(to, thickness, color);
}

}  // namespace trellis
