#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/passes/shot.h"

namespace trellis {

// Where the shadow map lies in the world.
struct ShadowProjection {
    // Whether any shadow can fall on a world-space box.
    bool Reaches(const Bounds& box) const;

    bool hasShadows = false;
    Mat4 worldToMap{1};  // Onto 0..1 on every axis; z grows away from the sun.
    float texelSize = 0;
};

// The depths of the shadow casters as the sun sees them.
class ShadowMap {
public:
    static constexpr int kSide = 1536;

    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Fits the map to the shot and draws it. Leaves the framebuffer and the viewport changed.
    ShadowProjection Draw(const Shot& shot);
    // The casters and their triangles drawn into the map since the count was last taken, for measuring.
    std::pair<int, int> TakeDrawn();
    void Bind(int textureUnit) const;

private:
    ShadowProjection Fit(const Shot& shot);
    void DrawCaster(const MeshDraw& caster, const Mat4& worldToClip);

    gl::Program program_;
    int transform_ = program_.Uniform("transform");
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
    Vec2 span_{0, 0};  // The map's width and height in the world, kept from frame to frame.
    int castersDrawn_ = 0;
    int trianglesDrawn_ = 0;
};

}  // namespace trellis
