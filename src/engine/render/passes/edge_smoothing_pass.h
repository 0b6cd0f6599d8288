#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"

namespace trellis {

// Smooths the stepped edges of a picture drawn with one sample a pixel. A software rasterizer pays for
// multisampling in every pixel it shades, about half of a frame; this filter costs a few texture reads a
// pixel instead. It finds the pixels where the brightness changes sharply, works out which way the edge
// runs from the slope of the brightness, and averages the picture along that edge, across its steps.
// Flat areas are copied as they are. It is for a driver that draws on the CPU (`platform::DriverIsSoftware`).
class EdgeSmoothingPass {
public:
    EdgeSmoothingPass();

    // Draws the `readable` colour of `source` over the whole of `framebuffer`, which has the same size.
    // Leaves `framebuffer` bound, blending off and texture unit 0 active with nothing bound to it.
    void Draw(const gl::RenderTarget& source, unsigned framebuffer) const;
    // Stretches the `readable` colour of `source`, filtered, over the whole of `framebuffer`, of `size`. A
    // software rasterizer draws this in about four fifths of the time of a blit. Leaves the same state as
    // `Draw`.
    void Stretch(const gl::RenderTarget& source, unsigned framebuffer, glm::ivec2 size) const;

private:
    void DrawWith(const gl::Program& program, const gl::RenderTarget& source, unsigned framebuffer,
                  glm::ivec2 size) const;

    gl::Program program_;
    gl::Program copy_;
};

}  // namespace trellis
