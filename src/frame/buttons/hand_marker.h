#pragma once

#include "engine/scene/object.h"

namespace trellis {

inline constexpr const char* kHandTag = "Hand";

// The hand that operates hover buttons. It follows the player's right wrist over the whole screen and is
// drawn in front of every canvas. Put it below a canvas, in the panel that it serves, so that it comes and
// goes with it. With `onlyNear` it is invisible until it comes close to that object.
Object& AddHandMarker(Object& parent, Handle<Object> onlyNear = {});

}  // namespace trellis
