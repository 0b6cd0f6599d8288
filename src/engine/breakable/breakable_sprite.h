#pragma once

#include "engine/breakable/convex.h"
#include "engine/core/event.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace trellis {

// A convex outline round the pixels of a sprite that show, in its object's space. It reads the picture, so
// work it out once for many copies.
convex::Polygon OpaqueOutline(const Sprite& sprite);

// The part of a sprite that lies within an outline. It can be split into pieces that are breakable too.
class BreakableSprite : public FlatRenderer {
public:
    using Pieces = std::vector<BreakableSprite*>;

    BreakableSprite(Sprite picture, convex::Polygon shape)
        : sprite(std::move(picture)), outline(std::move(shape)) {}

    // Replaces the object with one for each shape, at the root of its scene and upright to the x-y plane.
    // A piece gets a collider, a free body and a running SelfDestroy where this object has those.
    void Split(const std::vector<convex::Polygon>& shapes);
    // Of the area that it shows, in the object's space.
    Vec2 Centre() const { return convex::Centroid(outline); }

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) const override;
    // Its outline in world space, with texture coordinates, for a painter whose brush is set.
    void PaintOutline(Painter& painter) const;

    Sprite sprite;
    convex::Polygon outline;
    bool unbreakable = false;
    Event<const Pieces&> endSplit;

private:
    BreakableSprite& MakePiece(const convex::Polygon& shape) const;
};

// Cuts a sprite into `count` pieces, unless it is unbreakable. With an `irregularity` of 0 every cut halves
// the largest piece squarely; with 1 the cuts are far off centre and askew.
void FractureQuad(BreakableSprite& sprite, int count, float irregularity);

// Whenever it is switched on, fits a polygon trigger to the outline of its object's BreakableSprite.
class PolygonColliderGenerator : public Component {
public:
    // `growth` is a factor on the outline's size.
    explicit PolygonColliderGenerator(float growth = 1) : growth_(growth) {}

    void OnEnable() override;

private:
    float growth_;
};

// From its start, lets its object live for `life` scaled seconds, the last of which it spends fading.
class SelfDestroy : public Component {
public:
    explicit SelfDestroy(float seconds = 1.2F) : life(seconds) {}

    void OnStart() override;

    float life;
};

}  // namespace trellis
