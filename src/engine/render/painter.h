#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/sprite.h"
#include "engine/render/view.h"

namespace trellis {

class FlatRenderer;

struct PaintVertex {
    // In world space.
    Vec3 position;
    Vec2 uv{0, 0};
    Color color{1, 1, 1, 1};
};

// A point of a band that always faces the camera.
struct RibbonPoint {
    Vec3 position;
    float width = 1;
    Color color{1, 1, 1, 1};
};

// Collects the triangles of flat renderers, seen from both sides, and joins neighbours that share a texture
// into batches. It applies each renderer's `color` and `additive` itself.
class Painter {
public:
    struct Brush {
        TexturePtr texture;
        gl::Wrap wrap = gl::Wrap::Clamp;
        // Above 0 if the texture is a distance field.
        float distanceEdge = 0;

        bool operator==(const Brush&) const = default;
    };
    struct Batch {
        Brush brush;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    const View& GetView() const { return view_; }
    // For all that the renderer paints from now on; it starts with none, which is plain white.
    void SetTexture(const TexturePtr& texture, gl::Wrap wrap = gl::Wrap::Clamp);
    // Instead of a picture: fills where the alpha of `texture` is above `edge`, sharp at any size. A lower
    // edge gives a fatter shape, such as the outline under a letter.
    void SetDistanceField(const TexturePtr& texture, float edge = 0.5F);
    void Triangles(std::span<const PaintVertex> vertices, std::span<const std::uint32_t> indices);
    // A convex polygon.
    void Polygon(std::span<const PaintVertex> corners);
    // `sprite` stretched over the parallelogram with the sides `across` and `upward`. Sets its texture.
    void Picture(const Sprite& sprite, Vec3 bottomLeft, Vec3 across, Vec3 upward, Color color = {1, 1, 1, 1});
    // The same with the sprite repeated: the corners lie at `from` and `to`, counted in whole sprites.
    void Tiles(Sprite sprite, Vec3 bottomLeft, Vec3 across, Vec3 upward, Vec2 from, Vec2 to);
    // A band with smooth edges. It lies across `normal`, or faces the camera if that is zero.
    void Ribbon(std::span<const RibbonPoint> points, Vec3 normal = {0, 0, 0});

    // For the pass that draws what was painted. The colours of `Vertices` are multiplied by alpha.
    void Begin(const View& view, float viewportHeight);
    // Paints a renderer. A batch never spans a call of `EndBatch`.
    void Add(const FlatRenderer& renderer);
    void EndBatch() { batchOpen_ = false; }
    std::span<const PaintVertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    std::span<const Batch> Batches() const { return batches_; }

private:
    void AddQuad(const Sprite& sprite, Vec3 bottomLeft, Vec3 across, Vec3 upward, Color color);
    void AddVertex(PaintVertex vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddRibbonSection(const RibbonPoint& point, Vec3 side);

    View view_;
    float viewportHeight_ = 1;
    const FlatRenderer* renderer_ = nullptr;
    Brush brush_;
    bool batchOpen_ = false;
    std::vector<PaintVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
};

}  // namespace trellis
