#pragma once

#include <array>

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/ui/ui_painter.h"

namespace trellis {

// Draws a world's canvases. It must not outlive the GL context.
class UiPass {
public:
    UiPass();

    // Over the whole of the bound target, which needs no multisampling: every edge is smooth already.
    void Draw(World& world, gl::TextureCache& textures, int width, int height);
    // Of the last picture.
    int TriangleCount() const { return static_cast<int>(painter_.Indices().size() / 3); }

private:
    UiPainter painter_;
    gl::Geometry geometry_;
    std::array<gl::Program, 4> programs_;  // By UiShader.
};

}  // namespace trellis
