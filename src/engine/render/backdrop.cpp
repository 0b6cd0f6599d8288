/*
 * Paints an endless layer as a single quad, cut to the view on the repeating axes, and leaves the
 * tiling to the texture coordinates.
 */
#include "engine/render/backdrop.h"

#include "engine/render/painter.h"

namespace trellis {

Bounds Backdrop::WorldBounds() const {
    constexpr float kEndless = 1e6F;
    return Bounds::Around(object.Position(), {kEndless, kEndless, 0});
}

void Backdrop::Paint(Painter& painter) const {
    const View& view = painter.GetView();
    const Vec3 position = object.Position();
    const Vec2 tile = sprite.Size() * Vec2(object.WorldScale());
    const Vec2 origin = Vec2(position) + Vec2(view.position) * parallax + drifted_ - tile * sprite.pivot;
    const Vec2 half = view.HalfSizeAt(view.DepthOf(position));
    const glm::bvec2 repeats(repeatX, repeatY);
    // A repeating axis starts at the view's edge; the other keeps the corner and size of one tile.
    const Vec2 corner = glm::mix(origin, Vec2(view.position) - half, repeats);
    const Vec2 size = glm::mix(tile, half * 2.0F, repeats);
    // Keeps the coordinates small: a corner 2.25 tiles past the origin starts at 0.25.
    const Vec2 first = glm::fract((corner - origin) / tile);
    painter.Tiles(sprite, {corner, position.z}, kRight * size.x, kUp * size.y, first, first + size / tile);
}

}  // namespace trellis
