#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/ui/distance_field.h"

namespace trellis {

// Packs distance fields into a few large textures, so that a text is one batch.
class GlyphAtlas {
public:
    static constexpr int kPageWidth = 2048;
    static constexpr int kPageHeight = 1024;

    struct Slot {
        TexturePtr page;
        glm::ivec2 topLeft;  // Pixels.
    };

    const Slot& Find(const DistanceField& field);

private:
    Slot Insert(const DistanceField& field);

    std::unordered_map<uint32_t, Slot> slots_;
    std::shared_ptr<Texture> page_;
    glm::ivec2 pen_;
    int rowHeight_ = 0;
};

}  // namespace trellis
