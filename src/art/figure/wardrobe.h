#pragma once

#include <memory>
#include <vector>

#include "art/figure/look.h"
#include "engine/render/mesh.h"
#include "engine/scene/system.h"

namespace trellis {
class World;
}

namespace trellis::art {

/// Every mesh of one look.
struct FigureMeshes {
    explicit FigureMeshes(const Look& look);

    Look look;
    MeshPtr head, chest, hips, upperArm, forearm, hand, thigh, shin, shoe;
    MeshPtr ponytail;  ///< Only with that hair.
    std::array<MeshPtr, kMoodCount> faces, blinkingFaces;
};

/// Lets a world's figures of one look share their meshes, for as long as any wears it.
class Wardrobe : public System {
public:
    explicit Wardrobe(World&) {}

    std::shared_ptr<const FigureMeshes> MeshesOf(const Look& look);

private:
    std::vector<std::weak_ptr<const FigureMeshes>> worn_;
};

}  // namespace trellis::art
