#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace trellis::BodyRace {

// Centred on the origin, about 1 in radius.
std::vector<MeshPtr> HealthyFoodMeshes();
std::vector<MeshPtr> UnhealthyFoodMeshes();
// What a food is served on: a green plate, or a red one with spikes.
MeshPtr PlateMesh(bool healthy);

// The road's tiles, what stands beside them, and the land.
void BuildTrack(Object& scene, Object& camera);

}  // namespace trellis::BodyRace
