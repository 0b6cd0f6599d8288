#pragma once

#include "art/mesh_builder.h"
#include "engine/scene/object.h"

namespace trellis::DualCar {

// The picture is flat, but its toys are tipped towards the camera by this turn so that their fronts show.
inline const Vec3 kTipped{-58, 0, 0};

void DressCar(Object& car, Color color);
Template CircleLook(Color color);
Template CubeLook(Color color);
// A shoe at the bottom of the picture, which stands in the lane that `foot` asks for.
void AddShoe(Object& camera, const Object& foot, float side, Color color);
// The two roads and the village round them, wherever `camera` goes.
void BuildVillage(Object& scene, Object& camera);

}  // namespace trellis::DualCar
