#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace trellis {

// Reports a press of the pointer on a collider, 3D or 2D, of its object or one below it, as the main camera
// sees it. Solid 3D colliders in front shield it. The drag and the release follow wherever the pointer goes;
// `Input().pointer` tells where that is.
class Draggable : public Component {
public:
    Event<> pressed;
    // In every later frame in which the pointer is still down.
    Event<> dragged;
    Event<> released;

    void OnUpdate() override;
    void OnDisable() override { held_ = false; }

private:
    bool IsUnderPointer() const;

    bool held_ = false;
};

}  // namespace trellis
