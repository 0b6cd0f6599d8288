/*
 * Gathers flat shapes in one mesh builder and turns them into an unlit model each time Layer is
 * called. Each shape takes its depth from Over, a little nearer the viewer than the last, and that
 * count runs on from layer to layer, so the order of painting decides what covers what.
 */
#include "art/backdrops/sketch.h"

#include "art/curves.h"
#include "art/model.h"
#include "art/shapes.h"

namespace trellis::art {
namespace {

/// Room for a thousand shapes in a unit of depth, and well within what a depth buffer resolves.
constexpr float kShapeGap = 8e-4f;
constexpr int kBehindEverything = -1000;
/// Full-width shapes reach this far past the edges, so that they may bob.
constexpr float kBleed = 0.6f;

}  // namespace

// The weights add up to 1, so the line stays within `height` of `level`. The factor of 1.9 keeps
// the waves from repeating exactly with each wavelength.
float Swell::At(float x) const {
    const float angle = 2 * kPi * x / wavelength + phase;
    return level + height * (0.75f * std::sin(angle) + 0.25f * std::sin(1.9f * angle + 1));
}

MeshBuilder::Scope Sketch::Push(Vec2 at, float scale, float degrees) {
    // A negative scale mirrors left and right but keeps shapes upright. Depth is left unscaled, so
    // that they stay kShapeGap apart.
    return builder_.Push({.at = {at, 0}, .turn = {0, 0, degrees}, .stretch = {scale, std::abs(scale), 1}});
}

Vec3 Sketch::Over(Vec2 at) {
    return {at, z_ -= kShapeGap};
}

Sketch& Sketch::Fill(Vec2 at, const Outline& outline, Paint paint, float degrees) {
    builder_.Polygon(Over(at), outline, paint, {0, 0, degrees});
    return *this;
}

Sketch& Sketch::Rect(Vec2 centre, Vec2 size, Paint paint) {
    return Fill(centre, RectOutline(size), paint);
}

Sketch& Sketch::Pill(Vec2 centre, Vec2 size, Paint paint, float degrees) {
    return Fill(centre, RoundedRectOutline(size, std::min(size.x, size.y) / 2), paint, degrees);
}

Sketch& Sketch::Circle(Vec2 centre, float radius, Paint paint) {
    return Oval(centre, Vec2(radius), paint);
}

Sketch& Sketch::Oval(Vec2 centre, Vec2 radii, Paint paint, float degrees) {
    // Counted before any scale from Push: a radius of 1 gives 34 sides, 0.25 gives 20.
    const int sides = 6 + static_cast<int>(28 * std::sqrt(std::max(radii.x, radii.y)));
    return Fill(centre, EllipseOutline(radii, sides), paint, degrees);
}

Sketch& Sketch::Glow(Vec2 centre, Vec2 radii, Color color) {
    builder_.Sides(20).Glow(Over(centre), radii, color, color.WithAlpha(0));
    return *this;
}

Sketch& Sketch::Line(Vec2 from, Vec2 to, float width, Paint paint) {
    const Vec2 side = Normalized(Vec2(from.y - to.y, to.x - from.x)) * (width / 2);
    return Fill({}, {from - side, to - side, to + side, from + side}, paint);
}

Sketch& Sketch::Band(float bottom, float top, Paint paint) {
    return Rect({0, (bottom + top) / 2}, {2 * (kHalfWidth + kBleed), top - bottom}, paint);
}

Sketch& Sketch::Ridge(const Swell& swell, float bottom, Paint paint) {
    // Roughly a dozen columns to a wave: a wavelength of 2.2 makes 136, and from 6.25 up the
    // minimum of 48 applies.
    const int columns = std::max(48, static_cast<int>(24 * kHalfWidth / swell.wavelength));
    const float z = Over({}).z;
    Mesh ridge;
    for (int i = 0; i <= columns; ++i) {
        const float x = (kHalfWidth + kBleed) * (2.f * i / columns - 1);
        ridge.vertices.push_back({{x, bottom, z}, -kForward, paint.bottom});
        ridge.vertices.push_back({{x, swell.At(x), z}, -kForward, paint.top});
    }
    shapes::StitchGrid(ridge, 2, columns + 1);
    builder_.Append(ridge);
    return *this;
}

Object& Sketch::Layer(std::string name, Vec2 at) {
    Object& layer = AddModel(
        root_, std::move(name), builder_,
        {.at = {at, 0}, .material = {.unlit = true, .haze = false}, .sortingOrder = kBehindEverything});
    builder_ = {};
    return layer;
}

void Sketch::Across(int count, const std::function<void(float, int)>& paint) {
    // One place in each of `count` equal slots, away from the slot's edges: with 7, slots are 3.57
    // wide and neighbours at least 1.07 apart.
    for (int i = 0; i < count; ++i) paint(kHalfWidth * (2 * (i + rng.Range(0.15f, 0.85f)) / count - 1), i);
}

}  // namespace trellis::art
