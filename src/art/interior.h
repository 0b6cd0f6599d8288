#pragma once

#include "engine/scene/object.h"

/// The rooms of the indoor themes, in metres, round a clear floor of `size` centred on `room`. Games get
/// them from `BuildLandscape`.
namespace trellis::art {

void BuildHall(Object& room, Vec2 size);
void BuildStage(Object& room, Vec2 size);

}  // namespace trellis::art
