#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace trellis {

// A layer of a 2D scene that repeats its sprite, a whole texture, without end: it fills the width of any
// screen wherever the camera goes. It lies in the world's x-y plane through its object, facing a camera that
// looks along z; one copy of the sprite has its pivot on the object, at the object's scale.
class Backdrop : public FlatRenderer {
public:
    explicit Backdrop(Sprite picture = {}, int order = 0) : sprite(std::move(picture)) {
        sortingOrder = order;
    }

    void OnUpdate() override { drifted_ += drift * Time().Delta(); }
    Bounds WorldBounds() const override;
    void Paint(Painter& painter) const override;

    Sprite sprite;
    bool repeatX = true;
    bool repeatY = false;
    // How far it goes along with the camera: 0 stands in the world, and near 1 it seems far away.
    Vec2 parallax{0, 0};
    // Its own motion, in units a second.
    Vec2 drift{0, 0};

private:
    Vec2 drifted_{0, 0};
};

}  // namespace trellis
