/*
 * Paints a black copy of the object's sprite or breakable picture, shifted by a fixed world
 * offset. OnStart looks up both renderers once; the bounds and the painting then read their
 * current state. With neither present, the bounds are empty and nothing is painted.
 */
#include "art/drop_shadow.h"

#include "engine/render/painter.h"

namespace trellis::art {

DropShadow::DropShadow(Vec2 offset, float alpha) : offset_(offset), alpha_(alpha) {
    color = {0, 0, 0, alpha};
}

void DropShadow::OnStart() {
    sprite_ = object.Get<SpriteRenderer>();
    breakable_ = object.Get<BreakableSprite>();
    const Renderer* caster = sprite_ ? static_cast<const Renderer*>(sprite_) : breakable_;
    // One step below the caster, read once here: a later change of the caster's order is not
    // followed.
    if (caster) sortingOrder = caster->sortingOrder - 1;
}

Bounds DropShadow::WorldBounds() const {
    Bounds bounds = sprite_      ? sprite_->WorldBounds()
                    : breakable_ ? breakable_->WorldBounds()
                                 : Bounds::Empty();
    if (bounds.IsEmpty()) return bounds;
    // Grows just the sides that the shadow falls towards: an offset of (0.12, -0.16) raises max.x
    // and lowers min.y.
    bounds.min += Vec3(glm::min(offset_, Vec2(0)), 0);
    bounds.max += Vec3(glm::max(offset_, Vec2(0)), 0);
    return bounds;
}

void DropShadow::Paint(Painter& painter) const {
    const Vec3 shift(offset_, 0);
    if (sprite_ && sprite_->IsEnabled() && sprite_->sprite) {
        // A flip becomes a negative side, so the pivot step below also runs the mirrored way.
        const Vec2 sides = sprite_->Size() * Vec2(sprite_->flipX ? -1 : 1, sprite_->flipY ? -1 : 1);
        const Mat4& pose = object.WorldMatrix();
        const Vec3 across = Vec3(pose[0]) * sides.x, upward = Vec3(pose[1]) * sides.y;
        const Vec3 corner =
            object.Position() - across * sprite_->sprite.pivot.x - upward * sprite_->sprite.pivot.y;
        painter.Picture(sprite_->sprite, corner + shift, across, upward, {0, 0, 0, sprite_->color.a});
    }
    if (breakable_ && breakable_->IsEnabled()) {
        painter.SetDistanceField(breakable_->sprite.texture);
        std::vector<PaintVertex> corners;
        const Sprite& picture = breakable_->sprite;
        // Dividing by the size and adding the pivot turns a corner into a fraction of the picture:
        // for width 2 and pivot 0.5, x = -1 becomes 0 and x = 1 becomes 1.
        for (const Vec2& corner : breakable_->outline)
            corners.push_back({object.TransformPoint({corner, 0}) + shift,
                               picture.Uv(corner / picture.Size() + picture.pivot),
                               {0, 0, 0, breakable_->color.a}});
        painter.Polygon(corners);
    }
}

}  // namespace trellis::art
