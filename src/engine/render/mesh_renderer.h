#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace trellis {

// Draws one or more meshes at its object's pose, each with a material.
class MeshRenderer : public Renderer {
public:
    struct Part {
        // In the object's space.
        const Bounds& LocalBounds() const;

        MeshPtr mesh;
        MaterialPtr material;
        mutable std::optional<Bounds> knownBounds;
    };

    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh, Material material = {}) {
        AddPart(std::move(mesh), std::move(material));
    }
    MeshRenderer(MeshPtr mesh, MaterialPtr material) { AddPart(std::move(mesh), std::move(material)); }

    MeshRenderer& AddPart(MeshPtr mesh, Material material = {});
    MeshRenderer& AddPart(MeshPtr mesh, MaterialPtr material);
    void SetMesh(MeshPtr mesh, int part = 0);
    void SetMaterial(MaterialPtr material, int part = 0) { parts_.at(part).material = std::move(material); }
    // Changing it changes every renderer that shares it; `color` changes this one alone.
    Material& GetMaterial(int part = 0) const { return *parts_.at(part).material; }
    std::span<const Part> Parts() const { return parts_; }

    Bounds LocalBounds() const;
    Bounds WorldBounds() const override { return LocalBounds().Transformed(object.WorldMatrix()); }

    // Switch it off for the ground and for far scenery: the other shadows get crisper and cheaper. Only
    // closed shapes and double-sided materials cast, and nothing that is see-through.
    bool castShadows = true;
    bool receiveShadows = true;

private:
    std::vector<Part> parts_;
};

}  // namespace trellis
