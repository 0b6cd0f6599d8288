/*
 * Draws a world in two passes into one framebuffer, the scene first and the interface over it, and
 * can read the result back as a picture. Draw aims at framebuffer 0, the window, and Capture at a
 * render target of its own; both go through DrawInto. The passes share one texture cache, whose
 * frame ends once both have drawn.
 */
#include "engine/display.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/render_target.h"
#include "engine/render/passes/scene_pass.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_pass.h"
#include "platform/services.h"

namespace trellis {
namespace {

glm::ivec2 ScreenSize(const World& world) {
    const platform::Screen& screen = world.Platform().screen;
    // At least 1 each way: a screen of 0 x 720 gives 1 x 720, so no target or picture is empty.
    return glm::max(glm::ivec2(screen.width, screen.height), 1);
}

Picture ReadPicture(glm::ivec2 size) {
    // Four bytes a pixel suit OpenGL's default row alignment of 4, so the rows come without
    // padding.
    constexpr int kChannels = 4;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.x) * size.y * kChannels);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    Picture picture{.width = size.x, .height = size.y};
    // OpenGL hands over the bottom row first; going backwards puts the top row first in the
    // picture.
    for (int y = size.y - 1; y >= 0; --y) {
        const std::uint8_t* pixel = &rgba[static_cast<std::size_t>(y) * size.x * kChannels];
        for (int x = 0; x < size.x; ++x, pixel += kChannels)
            picture.rgb.insert(picture.rgb.end(), pixel, pixel + 3);
    }
    return picture;
}

}  // namespace

struct Display::Passes {
    // Declared before the scene pass, which is built with a reference to it.
    gl::TextureCache textures;
    ScenePass scene{textures};
    UiPass interface;
};

Display::Display() : passes_(std::make_unique<Passes>()) {}

Display::~Display() = default;

void Display::Draw(World& world) {
    DrawInto(world, 0);
}

Picture Display::Capture(World& world) {
    const gl::RenderTarget target({.size = ScreenSize(world)});
    DrawInto(world, target.Framebuffer());
    return ReadPicture(ScreenSize(world));
}

void Display::Finish() {
    glFinish();
}

void Display::FrameTook(double ms) {
    passes_->scene.FrameTook(ms);
}

glm::ivec2 Display::SceneSize() const {
    return passes_->scene.DrawnSize();
}

int Display::Triangles() const {
    return passes_->scene.Triangles();
}

Display::Counts Display::SceneCounts() const {
    const ScenePass& scene = passes_->scene;
    return {scene.Triangles(), scene.Draws(), scene.ShadowsDrawn().first, scene.ShadowsDrawn().second};
}

void Display::DrawInto(World& world, unsigned framebuffer) {
    passes_->scene.Draw(world, framebuffer, ScreenSize(world));
    // The interface pass is given no framebuffer, so the target must be bound here; ReadPicture
    // also reads from the one that is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    passes_->interface.Draw(world, passes_->textures, ScreenSize(world).x, ScreenSize(world).y);
    passes_->textures.EndFrame();
}

}  // namespace trellis
