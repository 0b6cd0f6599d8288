/*
 * Renders a text into a single texture and shows it as a flat picture in the scene. The distance
 * fields of its glyphs are merged into one grid, which is then coloured with shadow, outline and
 * letters in that order. The picture is kept until the layout or the style changes, so painting
 * usually needs just the corner and the two edges of a quad.
 */
#include "engine/ui/world_text.h"

#include "engine/render/painter.h"
#include "engine/scene/world.h"
#include "engine/ui/typesetting.h"

namespace trellis {
namespace {

constexpr int kMaxPictureSide = 4096;
// Room around the letters for the outline and the shadow, which would otherwise be cut off at the
// picture's edge.
constexpr float kMarginEms = 0.45f;

// The distance fields of a whole text in one grid, top row first.
struct MergedField {
    // Outside the grid the answer is 0, the value farthest from a letter; the shifted lookup for
    // the shadow relies on this near the borders.
    uint8_t At(glm::ivec2 p) const {
        return p.x < 0 || p.y < 0 || p.x >= size.x || p.y >= size.y ? 0 : values[p.y * size.x + p.x];
    }

    // Copies just the part that falls on the grid: with a `topLeft.x` of -3 the field's first
    // three columns are skipped.
    void Add(const DistanceField& field, glm::ivec2 topLeft) {
        const glm::ivec2 from = glm::max(-topLeft, 0);
        const glm::ivec2 to = glm::min(size - topLeft, field.size);
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                uint8_t& value = values[(topLeft.y + y) * size.x + topLeft.x + x];
                // The fields of neighbouring letters overlap. The larger value belongs to the
                // nearer letter, so the maximum joins the shapes instead of letting one erase the
                // other.
                value = std::max(value, field.pixels[y * field.size.x + x]);
            }
        }
    }

    // Must stay declared before `values`, whose initializer reads it.
    glm::ivec2 size;
    std::vector<uint8_t> values = std::vector<uint8_t>(size.x * size.y);
};

// `ink` over `below`, which is multiplied by alpha, where the field is within `outline` ems of a letter.
Vec4 Inked(Vec4 below, Color ink, uint8_t value, float outline) {
    // The distance from the letter's edge in field pixels, positive inside. On the edge itself it
    // is 0, which without an outline gives a coverage of one half.
    const float inside = (value / 255.0f - DistanceField::kEdgeValue) / DistanceField::kValuePerPixel;
    const float coverage = Clamp01(inside + outline * DistanceField::kPixelsPerEm + 0.5f);
    return glm::mix(below, Vec4(ink.r, ink.g, ink.b, 1), coverage * ink.a);
}

TexturePtr Colored(const MergedField& field, const TextStyle& style) {
    const float outline = std::min(style.outline, TextStyle::kMaxOutline);
    // Style offsets point up for positive y while the rows of the grid run down, hence the flipped
    // sign. An offset that rounds to no pixels draws no shadow.
    const glm::ivec2 shadow =
        glm::round(style.shadowOffset * Vec2(1, -1) * float{DistanceField::kPixelsPerEm});
    std::vector<uint8_t> rgba;
    rgba.reserve(4 * field.values.size());
    for (glm::ivec2 p; p.y < field.size.y; ++p.y) {
        for (p.x = 0; p.x < field.size.x; ++p.x) {
            Vec4 color(0);
            if (shadow != glm::ivec2(0))
                color = Inked(color, style.shadowColor, field.At(p - shadow), outline);
            if (outline > 0) color = Inked(color, style.outlineColor, field.At(p), outline);
            color = Inked(color, {}, field.At(p), 0);
            // Undoes the multiplication by alpha for the stored pixels. The lower bound avoids a
            // division by zero where nothing was inked.
            const Vec4 straight(Vec3(color) / std::max(color.a, 1e-4f), color.a);
            for (int i = 0; i < 4; ++i)
                rgba.push_back(static_cast<uint8_t>(Clamp01(straight[i]) * 255 + 0.5f));
        }
    }
    return Texture::FromPixels(field.size.x, field.size.y, rgba, {.mipmaps = true});
}

}  // namespace

// One picture of the whole text, which the scene's sprite pass can sort and fade as one.
struct WorldText::Picture {
    std::shared_ptr<const TextLayout> layout;
    TextStyle style;
    Rect rect;
    TexturePtr texture;
};

WorldText::WorldText(std::string content, float em) {
    text = std::move(content);
    size = em;
}

const WorldText::Picture& WorldText::CurrentPicture() const {
    auto& fonts = GetWorld().Use<FontLibrary>();
    const std::shared_ptr<const TextLayout> layout = LayOut(fonts, box);
    // Layouts are compared by address. The picture shares ownership of its layout, so that address
    // cannot be taken by another one in the meantime.
    if (picture_ && picture_->layout == layout && picture_->style == style) return *picture_;

    const float texel = layout->size / DistanceField::kPixelsPerEm;
    const Vec2 shares(HorizontalShare(alignment), VerticalShare(alignment));
    // Slides the text within the slack of the box. In a box 10 wide, a text 4 wide with a share of
    // 0 is centred at -3, which puts its left edge at -5, flush with the box.
    const Vec2 center = (shares - 0.5f) * (box - layout->extent);
    const Vec2 half = layout->extent / 2.0f + kMarginEms * layout->size;
    const Vec2 topLeft = center + Vec2(-half.x, half.y);
    MergedField merged{glm::min(glm::ivec2(2.0f * half / texel), kMaxPictureSide)};
    for (const PlacedGlyph& glyph : layout->glyphs) {
        const DistanceField& field = fonts.Field(glyph.font, glyph.index);
        // Rounded to whole pixels so that the fields can be merged without resampling.
        const glm::ivec2 offset = glm::ivec2(glm::round((glyph.position - topLeft) / texel)) + field.topLeft;
        merged.Add(field, {offset.x, -offset.y});
    }
    // Measured from the grid and not from `half`, because the size was cut to whole pixels and
    // capped; otherwise the letters would be stretched.
    const Vec2 span = Vec2(merged.size) * texel;
    const Rect rect{topLeft - Vec2(0, span.y), topLeft + Vec2(span.x, 0)};
    picture_ = std::make_shared<Picture>(Picture{layout, style, rect, Colored(merged, style)});
    return *picture_;
}

Bounds WorldText::WorldBounds() const {
    // No letter is wider than an em, so this needs no shaping.
    const float reach = size * static_cast<float>(text.size() + 1) + glm::length(box);
    const Vec3 scale = glm::abs(object.WorldScale());
    // The same reach on each axis holds whichever way the object or the camera is turned.
    const Vec3 half(reach * std::max(scale.x, scale.y));
    return {object.Position() - half, object.Position() + half};
}

void WorldText::Paint(Painter& painter) const {
    // Written as a negation so that a size that is not a number is turned away too.
    if (text.empty() || !(size > 0)) return;
    const Picture& picture = CurrentPicture();
    const View& view = painter.GetView();
    // The columns of the matrix carry rotation and scale; the camera's axes carry no scale of the
    // object's, so it is multiplied in.
    const Vec3 right = billboard ? view.right * object.WorldScale().x : Vec3(object.WorldMatrix()[0]);
    const Vec3 up = billboard ? view.up * object.WorldScale().y : Vec3(object.WorldMatrix()[1]);
    const Rect& rect = picture.rect;
    painter.Picture(picture.texture, object.Position() + right * rect.min.x + up * rect.min.y,
                    right * rect.Size().x, up * rect.Size().y);
}

}  // namespace trellis
