#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gl/geometry.h"
#include "engine/render/mesh_renderer.h"

namespace trellis {

// One part of a mesh renderer, ready to be drawn.
struct MeshDraw {
    // Whether its pose turns its triangles inside out.
    bool IsMirrored() const { return glm::determinant(Mat3(renderer->object.WorldMatrix())) < 0; }

    const MeshRenderer* renderer;
    const Material* material;
    const gl::Geometry* geometry;
    Bounds bounds;  // In world space.
    bool opaque;
};

// A see-through mesh or a flat renderer.
struct Overlay {
    int sortingOrder;
    float depth;
    const MeshDraw* mesh = nullptr;
    const FlatRenderer* flat = nullptr;
};

// All that one camera draws in one frame. It points into the frame's lists and the world.
struct Shot {
    const Camera* camera;
    View view;
    Atmosphere atmosphere;
    std::vector<const MeshDraw*> opaque;
    std::vector<Overlay> overlays;         // In the order of drawing.
    std::vector<const MeshDraw*> casters;  // Those out of view too.
    bool hasMeshes = false;
};

}  // namespace trellis
