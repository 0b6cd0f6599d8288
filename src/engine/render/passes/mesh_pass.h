#pragma once

#include <array>
#include <optional>

#include "engine/render/gl/texture_cache.h"
#include "engine/render/passes/mesh_shader.h"
#include "engine/render/passes/shadow_map.h"

namespace trellis {

// Draws the lit meshes of a shot. It expects the depth test to be on.
class MeshPass {
public:
    // A software rasterizer gets a coarser shadow map.
    MeshPass(gl::TextureCache& textures, bool software)
        : textures_(textures), shadowMap_(ShadowMap::SideFor(software)) {}

    // Draws the shot's shadows, which leaves the framebuffer and the viewport changed.
    void Begin(const Shot& shot);
    // These return the number of triangles.
    int DrawOpaque();
    int Draw(const MeshDraw& mesh);
    std::pair<int, int> TakeShadowsDrawn() { return shadowMap_.TakeDrawn(); }

private:
    unsigned FeaturesOf(const MeshDraw& mesh) const;
    const MeshShader& UseShader(unsigned features);

    gl::TextureCache& textures_;
    ShadowMap shadowMap_;
    ShadowProjection shadows_;
    const Shot* shot_ = nullptr;
    std::array<std::optional<MeshShader>, MeshShader::kVariants> shaders_;
    std::array<bool, MeshShader::kVariants> knowsShot_{};
};

}  // namespace trellis
