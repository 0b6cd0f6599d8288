#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace trellis {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    Vec2 uv;
};

// Triangles a, b, c face the way that cross(b - a, c - a) points: clockwise as seen from the front.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

// Meshes are shared and never change once they are drawn.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace trellis
