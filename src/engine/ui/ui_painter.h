#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/rect_transform.h"

namespace trellis {

// Each has a program of its own: a software rasterizer pays for every branch of a shared one.
enum class UiShader { Flat, Picture, Box, Glyph };

struct UiVertex {
    Vec2 position;  // From (-1, -1) to (1, 1) over the screen.
    // A texture coordinate, or for a box the offset from its centre; then how steep the edge is.
    Vec3 point;
    // A box's half size without its corners, its radius and its border; a glyph's edge value in x.
    Vec4 form;
    Vec4 color;  // Both multiplied by alpha.
    Vec4 borderColor;
};

struct RoundedBox {
    Rect rect;
    float radius = 0;
    Color top;
    Color bottom;
    float border = 0;
    Color borderColor;
    bool hollow = false;   // Only the border is drawn, in the gradient.
    bool covered = false;  // Its middle will be painted over, and may be left out.
    float softness = 0;
    float drop = 0;  // How far it lies below what covers it.
};

// Turns the canvases of a world into batches of triangles. Needs no GL context.
class UiPainter {
public:
    struct Batch {
        UiShader shader;
        TexturePtr texture;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    // The points p for which dot(plane, (p, 1)) >= 0 holds for every plane.
    using ConvexRegion = std::vector<Vec3>;

    void PaintCanvases(World& world, float screenHeight);
    std::span<const UiVertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    std::span<const Batch> Batches() const { return batches_; }

    // What a graphic paints with, in its object's space. `uv` holds the texture coordinates of the
    // rectangle's bottom left and top right.
    void Picture(const TexturePtr& texture, const Rect& rect, const Rect& uv, Color color);
    // Convex, and never clipped. Each corner is a position followed by a texture coordinate.
    void Polygon(const TexturePtr& texture, std::span<const Vec4> corners, Color color);
    void Box(const RoundedBox& box);
    // Thickened by `outline` ems.
    void Glyph(const DistanceField& field, Vec2 origin, float em, float outline, Color color);
    // How much the draw effects above the graphic fade it, from 0 to 1. It multiplies every colour.
    float Alpha() const { return alpha_; }
    // Limits what the graphic paints from now on to these regions, which must not overlap.
    void SetClip(std::vector<ConvexRegion> regions) { clip_ = std::move(regions); }

private:
    // The draw effects of the objects above.
    struct Effects {
        Mat4 matrix;
        float alpha;
    };

    static Effects WithEffectsOf(const Object& object, Effects effects);
    Effects EffectsAbove(const Object& object) const;
    void PaintTree(const Object& object, Effects effects);

    Vec4 Premultiplied(Color color) const;
    template <class MakeVertex>
    void AddQuad(UiShader shader, const TexturePtr& texture, const std::array<Vec2, 4>& corners,
                 const MakeVertex& vertexAt);
    void AddFan(UiShader shader, const TexturePtr& texture, std::size_t cornerCount);

    GlyphAtlas atlas_;
    Mat4 projection_;
    Vec2 halfScreen_;  // Pixels.
    Mat4 toScreen_;
    float pixel_ = 1;  // A pixel's size in the object's units.
    float alpha_ = 1;
    std::vector<ConvexRegion> clip_;

    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
};

}  // namespace trellis
