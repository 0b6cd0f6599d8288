/*
 * Holds the parts that one object draws and derives their joint box in the object's space, working
 * each part's box out from its vertices when first asked and then keeping it.
 */
#include "engine/render/mesh_renderer.h"

namespace trellis {

const Bounds& MeshRenderer::Part::LocalBounds() const {
    if (knownBounds) return *knownBounds;
    knownBounds = Bounds::Empty();
    if (mesh) {
        for (const Vertex& vertex : mesh->vertices) knownBounds->Include(vertex.position);
    }
    return *knownBounds;
}

MeshRenderer& MeshRenderer::AddPart(MeshPtr mesh, Material material) {
    return AddPart(std::move(mesh), SharedMaterial(std::move(material)));
}

MeshRenderer& MeshRenderer::AddPart(MeshPtr mesh, MaterialPtr material) {
    parts_.push_back({std::move(mesh), std::move(material)});
    return *this;
}

void MeshRenderer::SetMesh(MeshPtr mesh, int part) {
    if (parts_.empty()) AddPart(nullptr);
    // Replacing the whole part keeps its material but drops the cached box, which would still
    // describe the old mesh.
    parts_.at(part) = {std::move(mesh), parts_.at(part).material};
}

Bounds MeshRenderer::LocalBounds() const {
    Bounds bounds = Bounds::Empty();
    for (const Part& part : parts_) bounds.Include(part.LocalBounds());
    return bounds;
}

}  // namespace trellis
