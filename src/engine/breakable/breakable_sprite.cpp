/*
 * Turns the part of a sprite that shows into a convex outline, and cuts such outlines into pieces
 * that become objects of their own. FractureQuad halves or skews the largest shape until there are
 * enough, then Split builds one object for each, tells the listeners and destroys the source.
 * Outlines stay in the source's object space throughout, so a piece needs the same position, turn,
 * scale and sprite to show its part of the picture in place.
 */
#include "engine/breakable/breakable_sprite.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/painter.h"
#include "engine/scene/tween.h"

namespace trellis {
namespace {

using convex::Polygon;

constexpr int kOutlineSides = 16;
constexpr float kOutlineMarginPixels = 2;
constexpr float kMostSkewDegrees = 80;
constexpr float kFadeShare = 0.35F;
// The physics cannot hold a smaller shape.
constexpr float kLeastColliderArea = 0.01F;

Vec2 Direction(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

// `share` runs from (0, 0) at the sprite's bottom left to (1, 1).
Vec2 LocalPoint(const Sprite& sprite, Vec2 share) {
    return (share - sprite.pivot) * sprite.Size();
}

// The first and the last pixel that shows in each row.
std::vector<Vec2> RowEnds(const Sprite& sprite) {
    // Needs a texture with four bytes to a pixel, which OpaqueOutline checks before it calls this.
    const Texture& texture = *sprite.texture;
    const std::span pixels = texture.Pixels();
    const Vec2 size(texture.Width(), texture.Height());
    const glm::ivec2 first = sprite.uvMin * size, end = sprite.uvMax * size;
    std::vector<Vec2> points;
    for (int y = first.y; y < end.y; ++y) {
        // Alpha is the fourth byte, and any value but 0 counts as showing.
        const auto clear = [&](int x) { return pixels[4 * (y * texture.Width() + x) + 3] == 0; };
        int left = first.x, right = end.x - 1;
        while (left <= right && clear(left)) ++left;
        while (left <= right && clear(right)) --right;
        if (left > right) continue;
        for (const int x : {left, right}) {
            // Takes the pixel's centre. Rows count downwards but y points up, so in a region of 4
            // by 4 the first pixel has the share (0.125, 0.125) and lands at (0.125, 0.875).
            const Vec2 share = (Vec2(x, y) + 0.5F - Vec2(first)) / Vec2(end - first);
            points.push_back(LocalPoint(sprite, {share.x, 1 - share.y}));
        }
    }
    return points;
}

float Width(const Polygon& shape, Vec2 direction) {
    return convex::Extent(shape, direction) + convex::Extent(shape, -direction);
}

// Leaves one part in `shape` and returns the other.
Polygon CutOff(Polygon& shape, float irregularity, Rng& rng) {
    // The normal lies along the longer side, so that the cut runs across it and the parts don't
    // become slivers.
    const float across = Width(shape, {1, 0}) > Width(shape, {0, 1}) ? 0 : 90;
    const Vec2 normal = Direction(across + rng.Range(-kMostSkewDegrees, kMostSkewDegrees) * irregularity);
    // The centroid is at least a third of the width from either side, so both parts have an area.
    const float offCentre = rng.Range(-0.25F, 0.25F) * irregularity * Width(shape, normal);
    const float limit = glm::dot(convex::Centroid(shape), normal) + offCentre;
    // The clipped copy is ready before the exchange, so `whole` still gets the uncut shape.
    // Turning round both normal and limit then keeps exactly the far side of the same line.
    const Polygon whole = std::exchange(shape, convex::Clipped(shape, normal, limit));
    return convex::Clipped(whole, -normal, -limit);
}

// Each piece takes the full mass and velocity, not a share of them.
void CopyBody(const Rigidbody2D& from, Object& piece) {
    auto& body = piece.Add<Rigidbody2D>();
    body.mass = from.mass;
    body.drag = from.drag;
    body.gravityScale = from.gravityScale;
    body.velocity = from.velocity;
}

}  // namespace

// Starts from the sprite's full rectangle and shaves it with 16 half-planes, 22.5 degrees apart.
// The rectangle stays as it is for a format other than Rgba or a picture in which nothing shows.
Polygon OpaqueOutline(const Sprite& sprite) {
    Polygon outline;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        outline.push_back(LocalPoint(sprite, corner));
    if (!sprite || sprite.texture->Options().format != PixelFormat::Rgba) return outline;
    const std::vector<Vec2> shown = RowEnds(sprite);
    for (int side = 0; side < kOutlineSides && !shown.empty(); ++side) {
        const Vec2 normal = Direction(360.F * static_cast<float>(side) / kOutlineSides);
        // The points are pixel centres, so the margin must also cover the rest of the outermost
        // pixels.
        const float limit = convex::Extent(shown, normal) + kOutlineMarginPixels / sprite.pixelsPerUnit;
        outline = convex::Clipped(outline, normal, limit);
    }
    return outline;
}

void BreakableSprite::Split(const std::vector<Polygon>& shapes) {
    Pieces pieces;
    // The pieces copy from this object, so they are made before it goes, and listeners still find
    // it active.
    for (const Polygon& shape : shapes) pieces.push_back(&MakePiece(shape));
    endSplit.Raise(pieces);
    object.SetActive(false).Destroy();
}

BreakableSprite& BreakableSprite::MakePiece(const Polygon& shape) const {
    Object& piece = object.SceneRoot().AddChild("Piece", object.Position());
    // A turn by d about z takes up to (-sin d, cos d), so an up of (-1, 0) gives 90 degrees. Any
    // tilt out of the plane is dropped.
    const Vec3 up = object.Up();
    piece.SetLocalEuler({0, 0, std::atan2(-up.x, up.y) * kRadToDeg}).SetLocalScale(object.WorldScale());
    piece.layer = object.layer;
    // Listeners and `unbreakable` aren't handed on: a piece starts breakable and with no
    // listeners.
    auto& part = piece.Add<BreakableSprite>(sprite, shape);
    part.color = color;
    part.sortingOrder = sortingOrder;
    if (const auto* collider = object.Get<Collider2D>(); collider && convex::Area(shape) > kLeastColliderArea)
        piece.Add<PolygonCollider2D>(shape).isTrigger = collider->isTrigger;
    if (const auto* body = object.Get<Rigidbody2D>()) CopyBody(*body, piece);
    // The piece gets the whole life again, counted from its own start.
    if (const auto* doom = object.Get<SelfDestroy>(); doom && doom->IsEnabled())
        piece.Add<SelfDestroy>(doom->life);
    return part;
}

Bounds BreakableSprite::WorldBounds() const {
    Bounds bounds = Bounds::Empty();
    for (const Vec2& corner : outline) bounds.Include(object.TransformPoint({corner, 0}));
    return bounds;
}

void BreakableSprite::Paint(Painter& painter) const {
    painter.SetTexture(sprite.texture);
    PaintOutline(painter);
}

void BreakableSprite::PaintOutline(Painter& painter) const {
    std::vector<PaintVertex> corners;
    // Undoes LocalPoint: with a size of (2, 1) and a centred pivot, the corner (-1, -0.5) becomes
    // the share (0, 0).
    for (const Vec2& corner : outline)
        corners.push_back(
            {object.TransformPoint({corner, 0}), sprite.Uv(corner / sprite.Size() + sprite.pivot)});
    painter.Polygon(corners);
}

void FractureQuad(BreakableSprite& sprite, int count, float irregularity) {
    if (sprite.unbreakable) return;
    std::vector<Polygon> shapes{sprite.outline};
    while (std::ssize(shapes) < count) {
        // This reference ends its use before push_back can move the shapes. Without irregularity,
        // a count of 3 leaves areas of a quarter, a half and a quarter.
        Polygon& largest = *std::ranges::max_element(shapes, {}, convex::Area);
        shapes.push_back(CutOff(largest, Clamp01(irregularity), sprite.Random()));
    }
    sprite.Split(shapes);
}

void PolygonColliderGenerator::OnEnable() {
    const auto& sprite = object.Require<BreakableSprite>();
    Polygon outline = sprite.outline;
    const Vec2 centre = sprite.Centre();
    // Works on a copy, so enabling it again doesn't add up the growth. With a growth of 1.5, a
    // corner 2 from the centre moves to 3.
    for (Vec2& corner : outline) corner = LerpUnclamped(centre, corner, growth_);
    if (auto* collider = object.Get<PolygonCollider2D>()) return collider->SetOutline(std::move(outline));
    object.Add<PolygonCollider2D>(std::move(outline)).isTrigger = true;
}

void SelfDestroy::OnStart() {
    // A life of 1.2 waits 0.78 and fades for 0.42, so the fade ends just as the object goes.
    if (auto* picture = object.Get<Renderer>())
        tween::Fade(*picture, 0, life * kFadeShare).SetDelay(life * (1 - kFadeShare));
    object.Destroy(life);
}

}  // namespace trellis
