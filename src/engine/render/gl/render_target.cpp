/*
 * Builds an offscreen framebuffer from a TargetFormat and copies its colour elsewhere. The
 * constructor picks a texture for colour that is to be read later and a renderbuffer otherwise,
 * adds depth on request, and throws if the driver rejects the combination. It leaves the new
 * framebuffer bound, while ResolveInto leaves the destination bound.
 */
#include "engine/render/gl/render_target.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace trellis::gl {
namespace {

// Attaches to the framebuffer that is bound at the time, so the caller binds its own first.
GLuint Attach(GLenum attachment, GLenum storage, const TargetFormat& format) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // A sample count of 0 gives plain storage, so one call covers both cases.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, storage, format.size.x, format.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

GLuint AttachTexture(const TargetFormat& format) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage is immutable, with a single level: another size needs another target.
    glTexStorage2D(GL_TEXTURE_2D, 1, format.alpha ? GL_RGBA8 : GL_RGB8, format.size.x, format.size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps samples at one edge from mixing in the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return texture;
}

}  // namespace

RenderTarget::RenderTarget(const TargetFormat& format) : format_(format) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (format.readable) {
        colorTexture_ = AttachTexture(format);
    } else {
        color_ = Attach(GL_COLOR_ATTACHMENT0, format.alpha ? GL_RGBA8 : GL_RGB8, format);
    }
    if (format.depth) depth_ = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, format);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics driver cannot draw a picture of {} x {}",
                                             format.size.x, format.size.y));
    }
}

RenderTarget::~RenderTarget() {
    // GL ignores the name 0, so the attachments that this format did without need no test.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteTextures(1, &colorTexture_);
}

void RenderTarget::ResolveInto(unsigned framebuffer) const {
    const glm::ivec2 size = format_.size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // GL ES resolves samples only between equal rectangles, so this cannot scale as well.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void RenderTarget::BindColor() const {
    // Without `readable` the name is 0, which leaves no texture bound.
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
}

}  // namespace trellis::gl
