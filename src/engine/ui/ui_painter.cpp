/*
 * Turns the canvases' object trees into one list of vertices and indices, cut into batches that
 * share a shader and a texture. PaintTree sets the transform, alpha and pixel size for an object,
 * lets its graphics paint, and then goes on to its children, so children lie over their parents.
 * The shape methods read that shared state, which makes them valid only during a graphic's Paint.
 * They end in AddFan, which extends the last batch or opens a new one.
 */
#include "engine/ui/ui_painter.h"

#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace trellis {
namespace {

constexpr float kEdgePixels = 1.4f;
// In texels: any sharper, and the steps of the field's eight bits would show in very large text.
constexpr float kSharpestGlyphEdge = 0.25f;
// From this many pixels on, the middle of a box is worth a batch of its own in the cheaper program.
constexpr float kLargeArea = 12000;
// How far a rounded corner cuts into the diagonal, as a share of its radius: 1 - sqrt(1/2), rounded up.
constexpr float kCornerCut = 0.3f;

std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

// Keeps the part of a convex polygon where x * plane.x + y * plane.y + plane.z is at least 0. An
// edge that changes sides gains a corner at the crossing: sides of 3 and -1 put it 3 / 4 of the
// way along.
std::vector<Vec2> Clipped(const std::vector<Vec2>& polygon, Vec3 plane) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(plane, Vec3(from, 1));
        const float toSide = glm::dot(plane, Vec3(to, 1));
        if (fromSide >= 0) kept.push_back(from);
        if ((fromSide >= 0) != (toSide >= 0))
            kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

}  // namespace

void UiPainter::PaintCanvases(World& world, float screenHeight) {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    const Vec2 size = CanvasSize(world);
    projection_ = ComposeMatrix({}, kNoRotation, {2.0f / size, 0});
    // Half the screen in pixels: a canvas of 1920 by 1080 on a screen 2160 high gives 1920 by
    // 1080.
    halfScreen_ = size * (screenHeight / size.y / 2);
    for (const Canvas* canvas : world.Use<UiSystem>().Canvases()) {
        PaintTree(canvas->object, EffectsAbove(canvas->object));
    }
}

UiPainter::Effects UiPainter::WithEffectsOf(const Object& object, Effects effects) {
    for (const auto& component : object.Components()) {
        const auto* effect = dynamic_cast<const DrawEffect*>(component.get());
        if (!effect || !effect->IsEnabled()) continue;
        effects.alpha *= Clamp01(effect->alpha);
        if (effect->zoom == 1) continue;
        // Scales about the object's position, which stays in place: at x = 100 with a zoom of 1.5
        // the shift is -50, and 100 * 1.5 - 50 is 100 again.
        effects.matrix *=
            ComposeMatrix(object.Position() * (1 - effect->zoom), kNoRotation, Vec3(effect->zoom));
    }
    return effects;
}

// Recurses to the root first, so effects apply from the outermost object inwards, as they do on
// the way down in PaintTree.
UiPainter::Effects UiPainter::EffectsAbove(const Object& object) const {
    const Object* parent = object.Parent();
    return parent ? WithEffectsOf(*parent, EffectsAbove(*parent)) : Effects{projection_, 1};
}

void UiPainter::PaintTree(const Object& object, Effects effects) {
    effects = WithEffectsOf(object, effects);
    if (effects.alpha <= 0) return;
    toScreen_ = effects.matrix * object.WorldMatrix();
    alpha_ = effects.alpha;
    const glm::mat2 toPixels{Vec2(toScreen_[0]) * halfScreen_, Vec2(toScreen_[1]) * halfScreen_};
    // The length of a screen pixel in the object's units. The determinant is the area in pixels of
    // one square unit: 2 by 2 pixels give 4, hence 0.5. A scale of zero makes this infinite, and
    // the check below then drops the object with its children.
    pixel_ = 1 / std::sqrt(std::abs(glm::determinant(toPixels)));
    if (!std::isfinite(pixel_) || !IsFinite(object.Position())) return;

    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->IsEnabled()) graphic->Paint(*this);
        // A clip set by one graphic must not carry over to the next.
        clip_.clear();
    }
    for (const Object* child : object.Children()) {
        // A nested canvas is left out here because PaintCanvases starts from canvases itself;
        // painting it in both places would draw it twice.
        if (child->IsActive() && !child->Get<Canvas>()) PaintTree(*child, effects);
    }
}

Vec4 UiPainter::Premultiplied(Color color) const {
    // Colour and alpha are both scaled: red at alpha 0.5 under an inherited 0.5 becomes (0.25, 0,
    // 0, 0.25).
    return Vec4(color.r, color.g, color.b, 1) * (Clamp01(color.a) * alpha_);
}

template <class MakeVertex>
void UiPainter::AddQuad(UiShader shader, const TexturePtr& texture, const std::array<Vec2, 4>& corners,
                        const MakeVertex& vertexAt) {
    // Vertex data is computed from the corner's place rather than its index, so corners that
    // clipping creates get fitting values too.
    const auto add = [&](std::span<const Vec2> polygon) {
        if (polygon.size() < 3) return;
        for (const Vec2& corner : polygon) {
            vertices_.push_back(vertexAt(corner));
            vertices_.back().position = toScreen_ * Vec4(corner, 0, 1);
        }
        AddFan(shader, texture, polygon.size());
    };
    if (clip_.empty()) return add(corners);
    // Each region adds its own piece of the quad, so where regions overlap the quad is drawn
    // twice.
    for (const ConvexRegion& region : clip_) {
        std::vector<Vec2> polygon(corners.begin(), corners.end());
        for (const Vec3& plane : region) polygon = Clipped(polygon, plane);
        add(polygon);
    }
}

void UiPainter::AddFan(UiShader shader, const TexturePtr& texture, std::size_t cornerCount) {
    // Only the last batch may grow: joining an earlier one would change what is drawn over what.
    if (batches_.empty() || batches_.back().shader != shader || batches_.back().texture != texture) {
        batches_.push_back({.shader = shader, .texture = texture, .firstIndex = indices_.size()});
    }
    // The corners must be the last vertices added, in order around a convex outline. Four of them
    // give the triangles 0 1 2 and 0 2 3.
    const auto first = static_cast<std::uint32_t>(vertices_.size() - cornerCount);
    for (std::uint32_t i = 2; i < cornerCount; ++i)
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
    batches_.back().indexCount = indices_.size() - batches_.back().firstIndex;
}

void UiPainter::Picture(const TexturePtr& texture, const Rect& rect, const Rect& uv, Color color) {
    if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
    AddQuad(UiShader::Picture, texture, Corners(rect), [&](Vec2 corner) {
        return UiVertex{.point = {uv.PointAt((corner - rect.min) / rect.Size()), 0},
                        .color = Premultiplied(color)};
    });
}

// A corner holds its position in x and y and its texture coordinates in z and w. The clip regions
// are not applied here.
void UiPainter::Polygon(const TexturePtr& texture, std::span<const Vec4> corners, Color color) {
    for (const Vec4& corner : corners) {
        vertices_.push_back({.position = toScreen_ * Vec4(corner.x, corner.y, 0, 1),
                             .point = {corner.z, corner.w, 0},
                             .color = Premultiplied(color)});
    }
    AddFan(UiShader::Picture, texture, corners.size());
}

void UiPainter::Box(const RoundedBox& box) {
    const Vec2 half = box.rect.Size() / 2.0f;
    if (half.x <= 0 || half.y <= 0) return;
    const float radius = Clamp(box.radius, 0, std::min(half.x, half.y));
    // The blend at the border is never thinner than 1.4 screen pixels, whatever the object's
    // scale.
    const float edge = std::max(box.softness, kEdgePixels * pixel_);
    const auto vertexAt = [&](Vec2 corner) {
        const Vec2 offset = corner - box.rect.Center();
        const Vec4 fill =
            glm::mix(Premultiplied(box.bottom), Premultiplied(box.top), 0.5f + offset.y / (2 * half.y));
        return UiVertex{.point = {offset, 1 / edge},
                        .form = {half - radius, radius, box.border},
                        .color = box.hollow ? Vec4(0) : fill,
                        .borderColor = box.hollow ? fill : Premultiplied(box.borderColor)};
    };

    const std::array<Vec2, 4> outer = Corners(box.rect.Grown(Vec2(edge / 2)));
    // The inset clears border, rounded corners and soft edge, so the middle is plain fill: a
    // border of 2, a radius of 20 and an edge of 1.4 make 2 + 6 + 1.4 = 9.4 at each side.
    Rect middle = box.rect.Grown(Vec2(-(box.border + kCornerCut * radius + edge)));
    middle.min.y += box.drop;
    const Vec2 middlePixels = glm::max(middle.Size(), 0.0f) / pixel_;
    // A covered middle may be left out only at full alpha, since a fading cover would reveal the
    // hole. Leaving it out pays at any size, hence the limit of 0 below.
    const bool skipMiddle = box.hollow || (box.covered && alpha_ == 1);
    if (middlePixels.x * middlePixels.y <= (skipMiddle ? 0 : kLargeArea)) {
        return AddQuad(UiShader::Box, nullptr, outer, vertexAt);
    }
    const std::array<Vec2, 4> inner = Corners(middle);
    // Four quads form a frame around the middle, sharing its corners.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t next = (i + 1) % 4;
        AddQuad(UiShader::Box, nullptr, {outer[i], outer[next], inner[next], inner[i]}, vertexAt);
    }
    if (!skipMiddle) AddQuad(UiShader::Flat, nullptr, inner, vertexAt);
}

void UiPainter::Glyph(const DistanceField& field, Vec2 origin, float em, float outline, Color color) {
    if (field.pixels.empty() || em <= 0) return;
    const GlyphAtlas::Slot& slot = atlas_.Find(field);
    const float texel = em / DistanceField::kPixelsPerEm;
    const float reach = outline * DistanceField::kPixelsPerEm;
    // In texels of the field: one screen pixel's worth, but no less than the sharpest edge
    // allowed.
    const float edge = std::max(pixel_ / texel, kSharpestGlyphEdge);
    // The field's rim beyond the outline and its soft edge would draw nothing, so the quad is
    // trimmed by it, by half a texel at least.
    const float unused = std::max(DistanceField::kSpread - reach - edge - 1, 0.5f);

    const Vec2 topLeft = origin + Vec2(field.topLeft) * texel;
    const Vec2 size = Vec2(field.size) * texel;
    const Rect whole{topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
    AddQuad(UiShader::Glyph, slot.page, Corners(whole.Grown(Vec2(-unused * texel))), [&](Vec2 corner) {
        // The page's rows run downwards while the object's y runs up, hence the -1.
        const Vec2 inPage = Vec2(slot.topLeft) + (corner - topLeft) * Vec2(1, -1) / texel;
        const Vec2 uv = inPage / Vec2(GlyphAtlas::kPageWidth, GlyphAtlas::kPageHeight);
        // An outline lowers the field value that counts as the edge, which moves the drawn border
        // outwards by `reach` texels.
        return UiVertex{.point = {uv, 1 / (edge * DistanceField::kValuePerPixel)},
                        .form = {DistanceField::kEdgeValue - reach * DistanceField::kValuePerPixel, 0, 0, 0},
                        .color = Premultiplied(color)};
    });
}

}  // namespace trellis
