/*
 * Paints an image as its sprite in nine pieces or as a stack of smooth boxes. `Paint` first
 * settles the area, by aspect and then by a growing fill, and sets a clip for the other partial
 * fills before anything is drawn. Shapes are painted from back to front: shadow, lip, body and
 * gloss. All of it is in the object's local units, y up.
 */
#include "engine/ui/image.h"

#include "engine/ui/ui_painter.h"

namespace trellis {
namespace {

using Region = UiPainter::ConvexRegion;

constexpr float kGlossInset = 0.09f;  // Of the shape's shorter side.
constexpr float kGlossHeight = 0.42f;
constexpr float kGlossTangent = 28 * kDegToRad;  // Where it touches a round face, from the top.
constexpr float kGlossFalloff = 0.08f;

// The side of the line through `point` that `normal` points to.
Vec3 HalfPlane(Vec2 point, Vec2 normal) {
    // The dot product of (x, y, 1) with this is positive on the kept side. Through (10, 0) with
    // normal (1, 0) it is (1, 0, -10), so x = 12 gives 2.
    return {normal, -glm::dot(point, normal)};
}

// Between two shares of a turn from the top, at most half a turn apart.
Region Wedge(Vec2 center, float from, float to, float side) {
    // The direction of travel around the centre: at the top it points sideways, a quarter turn
    // later down.
    const auto onward = [side](float turn) {
        return Vec2(side * std::cos(2 * kPi * turn), -std::sin(2 * kPi * turn));
    };
    // Keeps what lies ahead of the start and behind the end. From 0 to 0.25 that is the upper
    // right quarter.
    return {HalfPlane(center, onward(from)), HalfPlane(center, -onward(to))};
}

std::vector<Region> FilledRegions(const Image& image, const Rect& rect) {
    const float amount = image.fillAmount;
    const float side = image.fillReversed ? -1 : 1;
    if (image.fillMethod == FillMethod::Radial) {
        // A wedge of more than half a turn is not convex, so 0.75 becomes the right half and the
        // lower left quarter.
        std::vector<Region> wedges{Wedge(rect.Center(), 0, std::min(amount, 0.5f), side)};
        if (amount > 0.5f) wedges.push_back(Wedge(rect.Center(), 0.5f, amount, side));
        return wedges;
    }
    const Vec2 direction = image.fillMethod == FillMethod::Vertical ? Vec2(0, side) : Vec2(side, 0);
    // The cut is measured from the middle so that one formula serves both directions: 0.3 cuts at
    // 0.3 from the left, or at 0.7 when reversed.
    return {Region{HalfPlane(rect.PointAt(0.5f + direction * (amount - 0.5f)), -direction)}};
}

Rect Narrowed(Rect rect, float amount, bool fromRight) {
    // A tenth of a 100 by 20 bar is 10 wide, so 5 comes off above and below and leaves 10 by 10.
    const float width = rect.Size().x * amount;
    if (fromRight) rect.min.x = rect.max.x - width;
    if (!fromRight) rect.max.x = rect.min.x + width;
    // A sliver would stick out of a track's round end, so it becomes a dot.
    return rect.Grown({0, std::min(width - rect.Size().y, 0.0f) / 2});
}

Rect Fitted(const Rect& rect, Vec2 picture) {
    // The smaller scale lets the whole picture fit: 50 by 100 in 200 by 100 stays 50 by 100,
    // centred.
    const Vec2 scales = rect.Size() / picture;
    const Vec2 half = picture * std::min(scales.x, scales.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

Rect Lowered(const Rect& rect, float by) {
    return {rect.min - Vec2(0, by), rect.max - Vec2(0, by)};
}

void PaintSprite(UiPainter& painter, const Image& image, const Rect& rect) {
    const auto uv = [&](Vec2 share) {
        return image.sprite.Uv({image.mirrored ? 1 - share.x : share.x, share.y});
    };
    const Vec2 low(image.slices.x, image.slices.y);
    const Vec2 high(image.slices.z, image.slices.w);
    // Margins that do not fit shrink alike.
    const Vec2 fit = glm::min(rect.Size() / glm::max(low + high, 1.0f), 1.0f);
    const Vec2 pixels = image.sprite.PixelSize();
    // These are the cuts in the rectangle, and `shares` are the same cuts in the sprite. Margins
    // of 20 and 20 in a width of 30 shrink to 15 each. Without margins the outer pieces have no
    // area and the middle one covers everything.
    const Vec2 edges[] = {rect.min, rect.min + low * fit, rect.max - high * fit, rect.max};
    const Vec2 shares[] = {Vec2(0), low / pixels, 1.0f - high / pixels, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.Picture(
                image.sprite.texture, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                {uv({shares[x].x, shares[y].y}), uv({shares[x + 1].x, shares[y + 1].y})}, image.color);
        }
    }
}

void PaintBelowShape(UiPainter& painter, const Shape& shape, const Rect& rect, Color color) {
    // `covered` holds only when the tint and both ends of the body's gradient are fully opaque.
    const auto paint = [&](float drop, Color paintColor, float softness) {
        paintColor.a *= color.a;
        painter.Box({.rect = Lowered(rect, drop),
                     .radius = shape.radius,
                     .top = paintColor,
                     .bottom = paintColor,
                     .border = shape.ring,
                     .hollow = shape.ring > 0,
                     .covered = color.a * shape.top.a * shape.bottom.a >= 1,
                     .softness = softness,
                     .drop = shape.ring > 0 ? 0 : drop});
    };
    // The shadow falls from the lip's lower edge: a lip of 4 and a blur of 10 drop it by 9.
    if (shape.shadow > 0) paint(shape.lip + shape.shadow / 2, shape.shadowColor, shape.shadow);
    if (shape.lip > 0) paint(shape.lip, shape.lipColor, 0);
}

void PaintGloss(UiPainter& painter, const Shape& shape, const Rect& rect, float alpha) {
    const Vec2 size = rect.Size();
    // A radius such as `kRound` is cut to what the rectangle allows, since the steps below
    // calculate with it.
    const float radius = std::min({shape.radius, size.x / 2, size.y / 2});
    // Round corners leave a gap beside the border, while square ones get none. A 100 by 40 capsule
    // with a border of 2 is inset by 2 + 3.6 / 2 = 3.8.
    const float inset = shape.border + std::min(kGlossInset * std::min(size.x, size.y), radius / 3) / 2;
    const Rect face = rect.Grown(Vec2(-inset));
    const float strength = shape.gloss * alpha;
    Rect highlight = face;
    highlight.min.y = face.max.y - face.Size().y * kGlossHeight;
    // Its ends are rounded more tightly than the face: lowered a little, they fit further out.
    const float slack = std::max(radius - inset - highlight.Size().y / 2, 0.0f);
    // `slack` is the difference of the two corner radii. Moving in and down by these shares of it
    // makes the smaller arc touch the larger one from inside at the tangent angle.
    const Vec2 retreat = slack * (1.0f - Vec2(std::sin(kGlossTangent), std::cos(kGlossTangent)));
    painter.Box({.rect = Lowered(highlight.Grown({-retreat.x, 0}), retreat.y),
                 .radius = radius - inset,
                 .top = {1, 1, 1, strength},
                 .bottom = {1, 1, 1, strength * kGlossFalloff}});
}

// A ring takes the place of the border and leaves the middle open. The tint multiplies the
// gradient but only fades the border.
void PaintShape(UiPainter& painter, const Shape& shape, const Rect& rect, Color color) {
    PaintBelowShape(painter, shape, rect, color);
    painter.Box({.rect = rect,
                 .radius = shape.radius,
                 .top = shape.top * color,
                 .bottom = shape.bottom * color,
                 .border = shape.ring > 0 ? shape.ring : shape.border,
                 .borderColor = shape.borderColor.WithAlpha(shape.borderColor.a * color.a),
                 .hollow = shape.ring > 0,
                 .softness = shape.softness});
    if (shape.gloss > 0) PaintGloss(painter, shape, rect, color.a);
}

}  // namespace

void Image::Paint(UiPainter& painter) const {
    // Written this way round, the test also turns away a fill that is not a number.
    if (!(fillAmount > 0) || color.a <= 0) return;
    Rect area = rect.LocalRect();
    // Fitting comes first, so a partial fill is a share of the visible picture and not of the
    // empty space around it.
    if (sprite && preserveAspect) area = Fitted(area, sprite.PixelSize());
    if (fillAmount < 1 && fillMethod == FillMethod::Grow) area = Narrowed(area, fillAmount, fillReversed);
    if (fillAmount < 1 && fillMethod != FillMethod::Grow) painter.SetClip(FilledRegions(*this, area));
    if (sprite) return PaintSprite(painter, *this, area);
    PaintShape(painter, shape, area, color);
}

}  // namespace trellis
