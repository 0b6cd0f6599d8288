/*
 * Draws a shot's meshes, each with the shader variant its features call for. `Begin` has to come
 * first: it keeps a pointer to the shot, which must outlive the drawing, and readies the shadow
 * map that later draws sample. Opaque meshes are sorted and drawn together, see-through ones
 * singly under the caller's blend state.
 */
#include "engine/render/passes/mesh_pass.h"

#include <GLES3/gl3.h>

namespace trellis {
namespace {

// A software rasterizer sorts triangles on this thread and fills them on others, but only once it is flushed.
constexpr int kTrianglesPerFlush = 8000;

}  // namespace

void MeshPass::Begin(const Shot& shot) {
    shot_ = &shot;
    // Variants live on between shots with the former scene's uniforms, so each must be given the
    // new scene at its first use.
    knowsShot_.fill(false);
    shadows_ = shadowMap_.Draw(shot);
    shadowMap_.Bind(MeshShader::kShadowUnit);
}

int MeshPass::DrawOpaque() {
    // By shader, and within one from near to far.
    std::vector<std::pair<std::pair<unsigned, float>, const MeshDraw*>> order;
    for (const MeshDraw* mesh : shot_->opaque) {
        // Sorting by the far side puts a large floor after what stands on it: depth 10 plus radius
        // 20 comes after 12 plus 1, and the depth test then rejects its hidden pixels.
        const float farSide =
            shot_->view.DepthOf(mesh->bounds.Center()) + glm::length(mesh->bounds.Extents());
        order.push_back({{FeaturesOf(*mesh), farSide}, mesh});
    }
    std::ranges::sort(order);
    glDisable(GL_BLEND);
    int triangles = 0;
    for (const auto& [key, mesh] : order) {
        const int before = triangles;
        triangles += Draw(*mesh);
        if (before / kTrianglesPerFlush != triangles / kTrianglesPerFlush) glFlush();
    }
    return triangles;
}

int MeshPass::Draw(const MeshDraw& mesh) {
    const Material& material = *mesh.material;
    const MeshShader& shader = UseShader(FeaturesOf(mesh));
    shader.SetMaterial(material, mesh.renderer->color);
    if (material.texture) textures_.Bind(material.texture, gl::Wrap::Repeat);
    glEnable(GL_CULL_FACE);
    // Back faces go first so that front faces blend over them. Mirroring reverses the winding,
    // which swaps the side to cull.
    for (const bool backSide : {true, false}) {
        if (backSide && !material.doubleSided) continue;
        glCullFace(backSide != mesh.IsMirrored() ? GL_FRONT : GL_BACK);
        shader.SetPose(mesh.renderer->object.WorldMatrix(), backSide);
        mesh.geometry->Draw();
    }
    return mesh.geometry->Triangles();
}

unsigned MeshPass::FeaturesOf(const MeshDraw& mesh) const {
    const Material& material = *mesh.material;
    unsigned features = material.texture ? MeshShader::kTexture : 0U;
    if (material.unlit) return features;
    if (material.gloss > 0) features |= MeshShader::kGloss;
    if (mesh.renderer->receiveShadows && shadows_.Reaches(mesh.bounds)) features |= MeshShader::kShadows;
    return features;
}

const MeshShader& MeshPass::UseShader(unsigned features) {
    std::optional<MeshShader>& shader = shaders_[features];
    if (!shader) shader.emplace(features, shadowMap_.Side());
    shader->Use();
    if (!knowsShot_[features]) shader->SetScene(shot_->view, shot_->atmosphere, shadows_);
    knowsShot_[features] = true;
    return *shader;
}

}  // namespace trellis
