#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/passes/shot.h"

namespace trellis {

// Fills the viewport with the sky. It comes first and stands in for clearing the colour: with multisampling,
// a software rasterizer pays more for testing the depth of a pixel than for painting it over.
class SkyPass {
public:
    SkyPass();

    void Draw(const Shot& shot) const;

private:
    gl::Program program_;
};

}  // namespace trellis
