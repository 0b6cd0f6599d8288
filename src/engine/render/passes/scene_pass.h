#pragma once

#include <optional>

#include "engine/render/gl/render_target.h"
#include "engine/render/passes/edge_smoothing_pass.h"
#include "engine/render/passes/flat_pass.h"
#include "engine/render/passes/frame_budget.h"
#include "engine/render/passes/mesh_pass.h"
#include "engine/render/passes/shot_list.h"
#include "engine/render/passes/sky_pass.h"

namespace trellis {

// Draws what the cameras of a world see. A picture with meshes in it is multisampled, or on a software
// rasterizer, where multisampling would take half of the frame, drawn once a pixel and smoothed after, and
// with no more pixels than the rasterizer fills in time, stretched to the target once smoothed. How many
// that is follows the frames' times (`FrameTook`), unless `TRELLIS_SCENE_PIXELS` fixes it (0 for all). One
// of sprites alone, whose edges are smooth already, goes straight to its target, at its size.
class ScenePass {
public:
    explicit ScenePass(gl::TextureCache& textures);

    // Leaves `framebuffer` bound with a viewport of `size` and texture unit 0 active. The depth test, culling
    // and the scissor are off; blending is on, for colour that is multiplied by alpha.
    void Draw(const World& world, unsigned framebuffer, glm::ivec2 size);
    // What the last picture asked of the driver, for measuring: triangles drawn by the cameras, each mesh
    // once; draws; and the casters and their triangles drawn into shadow maps.
    int Triangles() const { return triangles_; }
    // The size at which the last picture's meshes were drawn.
    glm::ivec2 DrawnSize() const { return drawn_; }
    // A whole frame's time by a real clock; see `FrameBudget`.
    void FrameTook(double ms);
    int Draws() const { return draws_; }
    std::pair<int, int> ShadowsDrawn() const { return shadowsDrawn_; }

private:
    // The size at which meshes are drawn for a target of `size`.
    glm::ivec2 DrawnSizeFor(glm::ivec2 size) const;
    const gl::RenderTarget& OffscreenLike(unsigned framebuffer, glm::ivec2 size);
    // Brings the drawing, of size `drawn`, into `framebuffer`, of `size`.
    void Finish(unsigned framebuffer, glm::ivec2 size, glm::ivec2 drawn);
    void DrawShot(const Shot& shot, unsigned framebuffer, glm::ivec2 size);
    void Clear(const Shot& shot) const;
    void DrawOverlays(const Shot& shot, float viewportHeight);

    ShotList shots_;
    SkyPass sky_;
    MeshPass meshes_;
    FlatPass flats_;
    Painter painter_;
    std::optional<EdgeSmoothingPass> smoothing_;
    std::optional<gl::RenderTarget> offscreen_;
    std::optional<gl::RenderTarget> smoothed_;
    std::optional<FrameBudget> budget_;
    int mostPixels_ = 0;
    glm::ivec2 drawn_{0};
    int triangles_ = 0;
    int draws_ = 0;
    std::pair<int, int> shadowsDrawn_;
};

}  // namespace trellis
