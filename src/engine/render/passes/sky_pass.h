#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/passes/shot.h"

namespace trellis {

// Fills the viewport with the sky, standing in for clearing the colour. It lies on the far plane, so drawn
// after the opaque meshes with the depth test on it paints only the pixels that they leave empty, and a
// software rasterizer skips the shading of the rest.
class SkyPass {
public:
    SkyPass();

    // Leaves the depth test as it was and depth writes on.
    void Draw(const Shot& shot, bool behindMeshes) const;

private:
    gl::Program program_;
};

}  // namespace trellis
