#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "engine/render/gl/texture_cache.h"
#include "engine/render/passes/shot.h"

namespace trellis {

// Works out what each camera of a world sees, and keeps the GL copies of the meshes.
class ShotList {
public:
    explicit ShotList(gl::TextureCache& textures) : textures_(textures) {}

    // In the order of drawing, without cameras that a later one covers. Valid until the next call.
    std::span<const Shot> Gather(const World& world);

private:
    struct UploadedMesh {
        std::weak_ptr<const Mesh> source;
        std::unique_ptr<gl::Geometry> geometry;
        bool opaque = true;
    };

    void Collect(const Object& object);
    void CollectRenderer(const Renderer& renderer);
    const UploadedMesh& Upload(const MeshPtr& mesh);
    Atmosphere AtmosphereOf(const Camera& camera) const;
    Shot Compose(const Camera& camera) const;

    gl::TextureCache& textures_;
    std::unordered_map<const Mesh*, UploadedMesh> uploaded_;
    std::vector<const Environment*> environments_;
    std::vector<MeshDraw> meshes_;
    std::vector<const FlatRenderer*> flats_;
    std::vector<Shot> shots_;
};

}  // namespace trellis
