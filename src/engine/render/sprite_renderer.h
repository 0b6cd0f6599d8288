#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace trellis {

// Draws a sprite in its object's x-y plane, its pivot on the object. With no sprite it draws a plain
// rectangle of `size`, and so by default nothing.
class SpriteRenderer : public FlatRenderer {
public:
    explicit SpriteRenderer(Sprite picture = {}, int order = 0) : sprite(std::move(picture)) {
        sortingOrder = order;
    }

    // In the object's space.
    Vec2 Size() const { return size == Vec2(0) && sprite ? sprite.Size() : size; }
    Bounds LocalBounds() const;
    Bounds WorldBounds() const override;
    void Paint(Painter& painter) const override;

    Sprite sprite;
    // In the object's space; zero for the sprite's own size.
    Vec2 size{0, 0};
    // Mirrored about the pivot.
    bool flipX = false;
    bool flipY = false;
    // Faces the camera instead of turning with its object.
    bool billboard = false;
    // Fills `size` by repeating the sprite, which must be a whole texture, instead of stretching it.
    bool tiled = false;
    // Slides the tiles, in the object's units.
    Vec2 tileOffset{0, 0};

private:
    Vec2 SignedSize() const { return Size() * Vec2(flipX ? -1 : 1, flipY ? -1 : 1); }
    void PaintTiles(Painter& painter, Vec3 corner, Vec3 across, Vec3 upward) const;
};

}  // namespace trellis
