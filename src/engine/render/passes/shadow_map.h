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
    // The side of the map in texels. A software rasterizer fills every texel that a caster covers, and a fine
    // map has several times the pixels of the scene, so it gets a coarser one, which softens the edges of
    // shadows a little more.
    static int SideFor(bool software) { return software ? 1024 : 1536; }

    explicit ShadowMap(int side);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Fits the map to the shot and draws it. Leaves the framebuffer and the viewport changed.
    ShadowProjection Draw(const Shot& shot);
    // The casters and their triangles drawn into the map since the count was last taken, for measuring.
    std::pair<int, int> TakeDrawn();
    void Bind(int textureUnit) const;
    int Side() const { return side_; }

private:
    ShadowProjection Fit(const Shot& shot);
    void DrawCaster(const MeshDraw& caster, const Mat4& worldToClip);

    int side_;
    gl::Program program_;
    int transform_ = program_.Uniform("transform");
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
    Vec2 span_{0, 0};  // The map's width and height in the world, kept from frame to frame.
    int castersDrawn_ = 0;
    int trianglesDrawn_ = 0;
};

}  // namespace trellis
