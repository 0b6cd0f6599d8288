#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/material.h"

namespace trellis {

struct Atmosphere;
struct ShadowProjection;
struct View;

// One variant of the shader of lit meshes. A software rasterizer pays for every instruction on every
// pixel, so the light is worked out on the vertices and each further feature is a variant of its own.
class MeshShader {
public:
    enum Feature : unsigned { kShadows = 1, kTexture = 2, kGloss = 4, kVariants = 8 };
    static constexpr int kShadowUnit = 1;

    // `shadowSide` is the side of the shadow map in texels.
    MeshShader(unsigned features, int shadowSide);

    void Use() const { program_.Use(); }
    // The setters need the shader to be in use.
    void SetScene(const View& view, const Atmosphere& air, const ShadowProjection& shadows) const;
    void SetMaterial(const Material& material, Color tint) const;
    void SetPose(const Mat4& model, bool backSide) const;

private:
    gl::Program program_;
    int model_ = program_.Uniform("model");
    int normalMatrix_ = program_.Uniform("normalMatrix");
    int tint_ = program_.Uniform("tint");
    int surface_ = program_.Uniform("surface");
    int uvTransform_ = program_.Uniform("uvTransform");
};

}  // namespace trellis
