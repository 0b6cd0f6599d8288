#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace trellis {

// How a mesh looks. It is see-through wherever its colour, its texture or its vertices have alpha below 1.
struct Material {
    // Multiplies the vertex colours and the texture.
    Color color{1, 1, 1, 1};
    // Repeats. Costs about as much as shadows do, so prefer vertex colours on large surfaces.
    TexturePtr texture;
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};
    // 0 is matt paint with a faint sheen; 1 is lacquer with a bright highlight.
    float gloss = 0;
    // 0..1: how far it glows in its own colour, whatever the light.
    float emission = 0;
    // Shows its colours as they are.
    bool unlit = false;
    // Adds its colour to what is behind it, as light does.
    bool additive = false;
    // Drawn from behind too: nets, flags, leaves.
    bool doubleSided = false;
    // Whether it fades into the distance haze.
    bool haze = true;
};

// Renderers that hold the same material all change with it.
using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr SharedMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace trellis
