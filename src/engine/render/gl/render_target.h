#pragma once

#include <glm/glm.hpp>

namespace trellis::gl {

struct TargetFormat {
    glm::ivec2 size{0, 0};
    // 0 for no multisampling.
    int samples = 0;
    bool alpha = false;
    bool depth = false;
    // Colour in a texture that later passes can read; only without multisampling.
    bool readable = false;

    bool operator==(const TargetFormat&) const = default;
};

// An offscreen framebuffer.
class RenderTarget {
public:
    explicit RenderTarget(const TargetFormat& format);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    const TargetFormat& Format() const { return format_; }
    unsigned Framebuffer() const { return framebuffer_; }
    // Copies the colour, resolving its samples, and leaves `framebuffer` bound. Both must have the same
    // size and the same answer to `alpha`.
    void ResolveInto(unsigned framebuffer) const;
    // Binds the colour of a `readable` target to the active texture unit.
    void BindColor() const;

private:
    TargetFormat format_;
    unsigned framebuffer_ = 0;
    unsigned color_ = 0;
    unsigned colorTexture_ = 0;
    unsigned depth_ = 0;
};

}  // namespace trellis::gl
