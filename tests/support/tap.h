#pragma once

#include <string>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "platform/services.h"

namespace trellis {

// Presses and releases at a point in canvas units, a frame each, as a player's finger does.
inline void TapAt(World& world, Vec2 point) {
    platform::Input& input = world.Platform().input;
    input.pointer = CanvasToScreen(world, point);
    for (const bool down : {true, false}) {
        input.primary.Set(down);
        world.Step(1.0f / 60);
    }
}

// Taps where the object's centre is, whatever lies over it.
inline void Tap(const Object& object) {
    TapAt(object.GetWorld(), object.Require<RectTransform>().WorldCenter());
}

inline void Type(World& world, const std::string& text) {
    world.Platform().input.typed = text;
    world.Step(1.0f / 60);
}

}  // namespace trellis
