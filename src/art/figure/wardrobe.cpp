/*
 * Builds the full set of meshes for a look once and hands the same set to everyone who asks for an
 * equal look. The wardrobe holds weak pointers, so a caller must keep the returned pointer for as
 * long as it needs the meshes.
 */
#include "art/figure/wardrobe.h"

#include "art/figure/meshes.h"

namespace trellis::art {

FigureMeshes::FigureMeshes(const Look& look)
    : look(look),
      head(figure_mesh::Head(look)),
      chest(figure_mesh::Chest(look)),
      hips(figure_mesh::Hips(look)),
      upperArm(figure_mesh::UpperArm(look)),
      forearm(figure_mesh::Forearm(look)),
      hand(figure_mesh::Hand(look)),
      thigh(figure_mesh::Thigh(look)),
      shin(figure_mesh::Shin(look)),
      shoe(figure_mesh::Shoe(look)),
      ponytail(look.hair == Hair::Ponytail ? figure_mesh::Ponytail(look) : nullptr) {
    // Each mood gets two faces up front, so a blink or a change of mood needs no new mesh.
    for (int mood = 0; mood < kMoodCount; ++mood) {
        faces[mood] = figure_mesh::Face(look, static_cast<Mood>(mood), false);
        blinkingFaces[mood] = figure_mesh::Face(look, static_cast<Mood>(mood), true);
    }
}

std::shared_ptr<const FigureMeshes> Wardrobe::MeshesOf(const Look& look) {
    // Dropping dead entries first means that lock() below finds a live set.
    std::erase_if(worn_, [](const auto& meshes) { return meshes.expired(); });
    for (const auto& entry : worn_) {
        if (auto meshes = entry.lock(); meshes->look == look) return meshes;
    }
    auto meshes = std::make_shared<const FigureMeshes>(look);
    worn_.push_back(meshes);
    return meshes;
}

}  // namespace trellis::art
