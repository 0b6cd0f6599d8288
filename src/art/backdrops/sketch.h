#pragma once

#include "art/mesh_builder.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace trellis::art {

/// A wavy skyline.
struct Swell {
    float level;
    float height;
    float wavelength;
    float phase = 0;

    float At(float x) const;
};

/// Paints a flat, unlit picture in which each shape lies over those before it. The picture spans
/// -kHalfWidth..kHalfWidth by -kHalfHeight..kHalfHeight.
class Sketch {
public:
    static constexpr float kHalfWidth = 12.5f;
    static constexpr float kHalfHeight = 5;

    Sketch(Object& root, unsigned seed) : rng(seed), root_(root) {}

    /// Moves, scales and turns the shapes that follow.
    MeshBuilder::Scope Push(Vec2 at, float scale = 1, float degrees = 0);

    Sketch& Fill(Vec2 at, const Outline& outline, Paint paint, float degrees = 0);
    Sketch& Rect(Vec2 centre, Vec2 size, Paint paint);
    Sketch& Pill(Vec2 centre, Vec2 size, Paint paint, float degrees = 0);
    Sketch& Circle(Vec2 centre, float radius, Paint paint);
    Sketch& Oval(Vec2 centre, Vec2 radii, Paint paint, float degrees = 0);
    /// Fades from `color` to nothing.
    Sketch& Glow(Vec2 centre, Vec2 radii, Color color);
    Sketch& Line(Vec2 from, Vec2 to, float width, Paint paint);
    /// These two run across the whole picture.
    Sketch& Band(float bottom, float top, Paint paint);
    Sketch& Ridge(const Swell& swell, float bottom, Paint paint);

    /// Turns what was painted since the last layer into an object at `at`. Opaque layers are the cheap
    /// ones, so see-through shapes belong on layers of their own.
    Object& Layer(std::string name, Vec2 at = {});
    /// Calls `paint` with `count` uneven places from side to side.
    void Across(int count, const std::function<void(float x, int index)>& paint);

    Rng rng;

private:
    Vec3 Over(Vec2 at);

    Object& root_;
    MeshBuilder builder_;
    float z_ = 0;
};

}  // namespace trellis::art
