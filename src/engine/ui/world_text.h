#pragma once

#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/text.h"

namespace trellis {

// A text in the scene: it lies in its object's x-y plane and reads from the side of negative z. `size` is
// in world units. The renderer's `color` tints the outline too, so keep that dark.
class WorldText : public FlatRenderer, public Lettering {
public:
    explicit WorldText(std::string content = {}, float em = 1);

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) const override;

    // What it is aligned, wrapped and shrunk in, centred on the object. A side of 0 sets no limit.
    Vec2 box;
    bool billboard = false;  // Turns to face the camera.

private:
    struct Picture;

    const Picture& CurrentPicture() const;

    mutable std::shared_ptr<const Picture> picture_;
};

}  // namespace trellis
