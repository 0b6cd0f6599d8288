/*
 * Turns what flat renderers paint into one shared list of vertices and indices, cut into batches
 * wherever the brush changes. A pass calls `Begin` for the view, then `Add` for each renderer,
 * whose `Paint` calls back into the drawing methods here; the shapes all end in `AddVertex` and
 * `AddTriangle`. `AddVertex` reads the current renderer and `AddTriangle` the current brush, so
 * both must be set before a shape is painted.
 */
#include "engine/render/painter.h"

#include "engine/render/color_vector.h"
#include "engine/render/renderer.h"

namespace trellis {
namespace {

constexpr std::uint32_t kRibbonSectionVertices = 4;
// A ribbon widens at a corner so that its edges stay parallel, but by no more than this.
constexpr float kMaxMitre = 2;

// The way across a ribbon at one of its points: of length 1 on a straight and longer at a corner.
Vec3 RibbonSide(std::span<const RibbonPoint> points, std::size_t index, Vec3 facing) {
    const Vec3 here = points[index].position;
    const Vec3 before = Normalized(glm::cross(here - points[index > 0 ? index - 1 : 0].position, facing));
    const Vec3 after =
        Normalized(glm::cross(points[std::min(index + 1, points.size() - 1)].position - here, facing));
    const Vec3 side = Normalized(before + after);
    // The length is one over the cosine of half the turn: about 1.41 at a right angle. The floor
    // of 1 / kMaxMitre stops it at 2, reached at a turn of 120 degrees, so that hairpins grow no
    // long spikes.
    return side / std::max({glm::dot(side, before), glm::dot(side, after), 1 / kMaxMitre});
}

}  // namespace

void Painter::SetTexture(const TexturePtr& texture, gl::Wrap wrap) {
    brush_ = {.texture = texture, .wrap = wrap};
}

void Painter::SetDistanceField(const TexturePtr& texture, float edge) {
    brush_ = {.texture = texture, .distanceEdge = edge};
}

void Painter::Triangles(std::span<const PaintVertex> vertices, std::span<const std::uint32_t> indices) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (const PaintVertex& vertex : vertices) AddVertex(vertex);
    // Indices count from this call's own vertices, hence `base`; one or two left over at the end
    // are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        AddTriangle(base + indices[i], base + indices[i + 1], base + indices[i + 2]);
    }
}

void Painter::Polygon(std::span<const PaintVertex> corners) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (const PaintVertex& corner : corners) AddVertex(corner);
    for (std::uint32_t i = 2; i < corners.size(); ++i) AddTriangle(base, base + i - 1, base + i);
}

void Painter::Picture(const Sprite& sprite, Vec3 bottomLeft, Vec3 across, Vec3 upward, Color color) {
    SetTexture(sprite.texture);
    AddQuad(sprite, bottomLeft, across, upward, color);
}

void Painter::Tiles(Sprite sprite, Vec3 bottomLeft, Vec3 across, Vec3 upward, Vec2 from, Vec2 to) {
    // Repeating along an axis that does not need it would bleed the far edge into the near one.
    constexpr float kOneTile = 1.001F;
    const gl::Wrap alongX = to.y > kOneTile ? gl::Wrap::Repeat : gl::Wrap::RepeatX;
    const gl::Wrap notAlongX = to.y > kOneTile ? gl::Wrap::RepeatY : gl::Wrap::Clamp;
    SetTexture(sprite.texture, to.x > kOneTile ? alongX : notAlongX);
    // The sprite's own rectangle is replaced, so it is the whole texture that repeats. v runs
    // against y: 0 to 2 in y becomes -1 to 1 in v.
    sprite.uvMin = {from.x, 1 - to.y};
    sprite.uvMax = {to.x, 1 - from.y};
    AddQuad(sprite, bottomLeft, across, upward, {});
}

void Painter::AddQuad(const Sprite& sprite, Vec3 bottomLeft, Vec3 across, Vec3 upward, Color color) {
    const auto corner = [&](float x, float y) {
        return PaintVertex{bottomLeft + across * x + upward * y, sprite.Uv({x, y}), color};
    };
    Polygon(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void Painter::Ribbon(std::span<const RibbonPoint> points, Vec3 normal) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 toPoint = view_.orthographic ? view_.forward : points[i].position - view_.position;
        const auto here = static_cast<std::uint32_t>(vertices_.size());
        AddRibbonSection(points[i], RibbonSide(points, i, normal == Vec3(0) ? toPoint : normal));
        if (i == 0) continue;
        for (std::uint32_t lane = here; lane + 1 < here + kRibbonSectionVertices; ++lane) {
            // The same place across the ribbon in the section before. The three lanes between four
            // vertices are a fade, the solid middle and a fade.
            const std::uint32_t behind = lane - kRibbonSectionVertices;
            AddTriangle(behind, lane, lane + 1);
            AddTriangle(behind, lane + 1, behind + 1);
        }
    }
}

void Painter::Begin(const View& view, float viewportHeight) {
    view_ = view;
    viewportHeight_ = viewportHeight;
    batchOpen_ = false;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void Painter::Add(const FlatRenderer& renderer) {
    renderer_ = &renderer;
    // Drops the brush that the renderer before may have left.
    SetTexture(nullptr);
    renderer.Paint(*this);
}

void Painter::AddVertex(PaintVertex vertex) {
    const Vec4 color = glm::clamp(ToVec4(vertex.color * renderer_->color), 0.0F, 1.0F);
    // With no alpha, the one blending rule adds; so glowing and ordinary triangles can share a batch.
    vertex.color = {color.r * color.a, color.g * color.a, color.b * color.a,
                    renderer_->additive ? 0 : color.a};
    vertices_.push_back(vertex);
}

void Painter::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Only a triangle opens a batch, so brush changes with nothing painted leave no empty ones.
    // `batchOpen_` is tested first because `batches_` may be empty.
    if (!batchOpen_ || batches_.back().brush != brush_) {
        batches_.push_back({.brush = brush_, .firstIndex = indices_.size()});
        batchOpen_ = true;
    }
    indices_.insert(indices_.end(), {a, b, c});
    batches_.back().indexCount += 3;
}

// Each edge fades out over one pixel, which smooths it in pictures that are not multisampled.
void Painter::AddRibbonSection(const RibbonPoint& point, Vec3 side) {
    // A point at or behind the camera would otherwise give a pixel of zero or negative size.
    const float depth = std::max(view_.DepthOf(point.position), view_.nearClip);
    const float pixel = 2 * view_.HalfSizeAt(depth).y / viewportHeight_;
    // With pixels of 0.01, a width of 0.1 is solid to 0.045 from the middle and clear at 0.055, so
    // the fade straddles the true edge. A width of 0.004 has no solid lane and draws at 0.4 of its
    // alpha instead of getting thinner than a pixel.
    const float inner = std::max(point.width - pixel, 0.0F) / 2;
    Color solid = point.color;
    solid.a *= std::min(point.width / pixel, 1.0F);
    const Color clear = solid.WithAlpha(0);
    AddVertex({point.position - side * (inner + pixel), {0.5F, 0}, clear});
    AddVertex({point.position - side * inner, {0.5F, 0}, solid});
    AddVertex({point.position + side * inner, {0.5F, 1}, solid});
    AddVertex({point.position + side * (inner + pixel), {0.5F, 1}, clear});
}

}  // namespace trellis
