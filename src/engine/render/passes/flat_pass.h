#pragma once

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"
#include "engine/render/painter.h"

namespace trellis {

// Draws what a painter has collected.
class FlatPass {
public:
    explicit FlatPass(gl::TextureCache& textures);

    // `painter` must stay as it is while its batches are drawn.
    void Begin(const Painter& painter);
    // Returns the number of triangles. Leaves blending on.
    int Draw(const Painter::Batch& batch);

private:
    bool IsOpaque(const Painter::Batch& batch);

    gl::TextureCache& textures_;
    const Painter* painter_ = nullptr;
    gl::Geometry geometry_;
    gl::Program plain_;
    gl::Program picture_;
    gl::Program distanceField_;
};

}  // namespace trellis
