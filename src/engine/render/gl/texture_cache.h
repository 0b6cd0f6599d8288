#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"

namespace trellis::gl {

enum class Wrap { Clamp, RepeatX, RepeatY, Repeat };

// The GL copies of textures. Shaders sample colour that is multiplied by alpha, in every pixel format, so
// blend with (ONE, ONE_MINUS_SRC_ALPHA). An `Alpha` texture gives its value in all four channels.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Binds to the active texture unit, uploading what is new or changed. No texture binds plain white.
    void Bind(const TexturePtr& texture, Wrap wrap = Wrap::Clamp);
    // Whether no pixel lets anything through. May change what is bound.
    bool IsOpaque(const TexturePtr& texture);
    // Frees the copies of textures that are gone or have long been unused.
    void EndFrame();

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        unsigned id = 0;
        unsigned revision = 0;
        int idleFrames = 0;
        bool opaque = false;
        Wrap wrap = Wrap::Repeat;
    };

    Entry& Fetch(const TexturePtr& texture);

    TexturePtr white_;
    std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace trellis::gl
