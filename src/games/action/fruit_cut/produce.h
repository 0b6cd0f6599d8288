#pragma once

#include "art/mesh_builder.h"

// The models of the fruit and the bomb, 1 in radius.
namespace trellis::FruitCutter {

struct Produce {
    MeshPtr whole;
    // Cut across y = 0, with their flesh showing.
    MeshPtr top;
    MeshPtr bottom;
    float radius;  // In the scene.
    Color juice;
};

std::vector<Produce> GrowProduce();
// A coarse one, for the crates of the stall.
void AddDisplayFruit(art::MeshBuilder& b, const art::Placement& where, int kind);

inline const Vec3 kFuseTip{0.4F, 1.5F, 0};
MeshPtr BombMesh();

}  // namespace trellis::FruitCutter
