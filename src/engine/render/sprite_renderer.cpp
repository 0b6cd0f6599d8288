/*
 * Places a sprite's rectangle in the world, for culling and for painting, from its signed size and
 * pivot.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace trellis {

Bounds SpriteRenderer::LocalBounds() const {
    Bounds bounds = Bounds::Empty();
    // A flip makes a side negative and swaps the corners, so both are included instead of being
    // taken as minimum and maximum.
    bounds.Include(Vec3(-sprite.pivot * SignedSize(), 0));
    bounds.Include(Vec3((1.0F - sprite.pivot) * SignedSize(), 0));
    return bounds;
}

Bounds SpriteRenderer::WorldBounds() const {
    const Bounds local = LocalBounds();
    if (!billboard) return local.Transformed(object.WorldMatrix());
    // A billboard can turn any way, so the box must hold a sphere round the pivot that reaches the
    // farthest corner.
    const float reach = glm::length(glm::max(-local.min, local.max) * object.WorldScale());
    return Bounds::Around(object.Position(), Vec3(reach));
}

void SpriteRenderer::Paint(Painter& painter) const {
    const Vec2 sides = SignedSize();
    if (sides == Vec2(0)) return;
    const View& view = painter.GetView();
    const Mat4& pose = object.WorldMatrix();
    // The pose's columns already carry rotation and scale; a billboard takes its directions from
    // the view and needs the scale applied.
    const Vec3 across = (billboard ? view.right * object.WorldScale().x : Vec3(pose[0])) * sides.x;
    const Vec3 upward = (billboard ? view.up * object.WorldScale().y : Vec3(pose[1])) * sides.y;
    const Vec3 corner = object.Position() - across * sprite.pivot.x - upward * sprite.pivot.y;
    if (tiled) {
        PaintTiles(painter, corner, across, upward);
    } else {
        painter.Picture(sprite, corner, across, upward);
    }
}

void SpriteRenderer::PaintTiles(Painter& painter, Vec3 corner, Vec3 across, Vec3 upward) const {
    // Only the fraction matters as tiles repeat: sliding by a quarter of a tile starts at 0.75.
    const Vec2 first = glm::fract(-tileOffset / sprite.Size());
    painter.Tiles(sprite, corner, across, upward, first, first + Size() / sprite.Size());
}

}  // namespace trellis
