/*
 * Renders the shots of a world's cameras into a framebuffer and counts what they cost. If any shot
 * has meshes, all of them go through one offscreen target, which is then resolved or smoothed into
 * the caller's framebuffer; otherwise they are drawn there directly. Within a shot the order is
 * shadows, clearing, opaque meshes, sky and overlays, since later steps need the depth or colour
 * of earlier ones. The passes share GL state, so it is put back to a common state before, between
 * and after shots.
 */
#include "engine/render/passes/scene_pass.h"

#include <cmath>
#include <cstdlib>

#include <GLES3/gl3.h>

#include "platform/window.h"

namespace trellis {
namespace {

constexpr int kSamples = 4;

void ClearColor(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void SetCommonState() {
    for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_DITHER}) glDisable(feature);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    // Overlays turn depth writes off, and `glClear` obeys that mask: without this, the next shot
    // could not clear its depth.
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CW);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

ScenePass::ScenePass(gl::TextureCache& textures)
    : shots_(textures), meshes_(textures, platform::DriverIsSoftware()), flats_(textures) {
    // On other drivers the pixel limit stays 0, which means none, and there is no budget.
    if (!platform::DriverIsSoftware()) return;
    smoothing_.emplace();
    if (const char* chosen = std::getenv("TRELLIS_SCENE_PIXELS")) {
        // Text that is not a number gives 0 as well, so the size is not limited. The budget stays
        // empty, and `FrameTook` then changes nothing.
        mostPixels_ = std::atoi(chosen);
    } else {
        mostPixels_ = budget_.emplace(FrameBudget::Limits{}).Pixels();
    }
}

void ScenePass::FrameTook(double ms) {
    if (!budget_) return;
    budget_->Took(ms);
    mostPixels_ = budget_->Pixels();
}

glm::ivec2 ScenePass::DrawnSizeFor(glm::ivec2 size) const {
    const double pixels = static_cast<double>(size.x) * size.y;
    if (mostPixels_ <= 0 || pixels <= mostPixels_) return size;
    // The limit is on area, so each side shrinks by the square root: 1920 x 1080 under a limit of
    // 518400 is a quarter of the pixels, hence 960 x 540. The lower bound of 1 keeps a very thin
    // target from rounding to nothing.
    return glm::max(glm::ivec2(glm::round(Vec2(size) * static_cast<float>(std::sqrt(mostPixels_ / pixels)))),
                    1);
}

void ScenePass::Draw(const World& world, unsigned framebuffer, glm::ivec2 size) {
    triangles_ = 0;
    const long drawsBefore = gl::Geometry::DrawsAskedFor();
    SetCommonState();
    const std::span<const Shot> shots = shots_.Gather(world);
    const bool hasMeshes = std::ranges::any_of(shots, &Shot::hasMeshes);
    const glm::ivec2 drawn = hasMeshes ? DrawnSizeFor(size) : size;
    drawn_ = drawn;
    const unsigned target = hasMeshes ? OffscreenLike(framebuffer, drawn).Framebuffer() : framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    // Without a first camera that covers everything, pixels outside the viewports would keep what
    // the target held before.
    if (shots.empty() || !shots.front().camera->ClearsWholeScreen()) ClearColor(Rgb(0x000000));
    for (const Shot& shot : shots) {
        DrawShot(shot, target, drawn);
        SetCommonState();
    }
    if (hasMeshes) Finish(framebuffer, size, drawn);
    SetCommonState();
    glViewport(0, 0, size.x, size.y);
    shadowsDrawn_ = meshes_.TakeShadowsDrawn();
    // The running count also takes in the shadow casters, one draw each, so they are taken off
    // here.
    draws_ = static_cast<int>(gl::Geometry::DrawsAskedFor() - drawsBefore) - shadowsDrawn_.first;
}

// The smoothing reads several pixels for each that it writes, so it works at the size of the drawing, and a
// plain filtered copy stretches the result.
void ScenePass::Finish(unsigned framebuffer, glm::ivec2 size, glm::ivec2 drawn) {
    // Without smoothing there is no pixel limit either, so both sizes are equal and a resolve is
    // enough.
    if (!smoothing_) return offscreen_->ResolveInto(framebuffer);
    if (drawn == size) return smoothing_->Draw(*offscreen_, framebuffer);
    const gl::TargetFormat format{.size = drawn, .alpha = offscreen_->Format().alpha, .readable = true};
    if (!smoothed_ || smoothed_->Format() != format) smoothed_.emplace(format);
    smoothing_->Draw(*offscreen_, smoothed_->Framebuffer());
    smoothing_->Stretch(*smoothed_, framebuffer, size);
}

const gl::RenderTarget& ScenePass::OffscreenLike(unsigned framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The drawing gets an alpha channel only if its final target has one.
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    const gl::TargetFormat format{.size = size,
                                  .samples = smoothing_ ? 0 : kSamples,
                                  .alpha = alphaBits > 0,
                                  .depth = true,
                                  .readable = smoothing_.has_value()};
    if (!offscreen_ || offscreen_->Format() != format) offscreen_.emplace(format);
    return *offscreen_;
}

void ScenePass::DrawShot(const Shot& shot, unsigned framebuffer, glm::ivec2 size) {
    // Has to precede the framebuffer and viewport calls below, as drawing shadows changes both.
    meshes_.Begin(shot);
    const glm::ivec2 corner = glm::round(shot.camera->viewportMin * Vec2(size));
    // Rounding both corners, not the width, lets neighbours meet: halves of 101 pixels become 0 to
    // 51 and 51 to 101, with no gap or overlap.
    const glm::ivec2 extent =
        glm::max(glm::ivec2(glm::round(shot.camera->viewportMax * Vec2(size))) - corner, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(corner.x, corner.y, extent.x, extent.y);
    glScissor(corner.x, corner.y, extent.x, extent.y);
    // Clearing ignores the viewport but obeys the scissor, which keeps it off other cameras'
    // parts.
    if (extent != size) glEnable(GL_SCISSOR_TEST);
    Clear(shot);
    // A shot without meshes does not clear the depth, so a test would compare with stale values.
    shot.hasMeshes ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    triangles_ += meshes_.DrawOpaque();
    if (shot.hasMeshes && shot.camera->clear == ClearMode::Sky) sky_.Draw(shot, true);
    DrawOverlays(shot, static_cast<float>(extent.y));
}

void ScenePass::Clear(const Shot& shot) const {
    if (shot.hasMeshes) glClear(GL_DEPTH_BUFFER_BIT);
    if (shot.camera->clear == ClearMode::Color) ClearColor(shot.camera->backgroundColor);
    if (shot.camera->clear == ClearMode::Sky && !shot.hasMeshes) sky_.Draw(shot, false);
}

void ScenePass::DrawOverlays(const Shot& shot, float viewportHeight) {
    // All flat renderers go into one buffer; a see-through mesh notes how many batches come before it.
    std::vector<std::pair<std::size_t, const MeshDraw*>> breaks;
    painter_.Begin(shot.view, viewportHeight);
    for (const Overlay& overlay : shot.overlays) {
        if (overlay.flat) {
            painter_.Add(*overlay.flat);
        } else {
            // Closes the batch so that later flat renderers cannot join one that is drawn before
            // this mesh. With one batch, a mesh and another batch, the breaks are {1, mesh} and
            // {2, null}.
            painter_.EndBatch();
            breaks.emplace_back(painter_.Batches().size(), overlay.mesh);
        }
    }
    // The last entry has no mesh; it draws the batches left after the last see-through one.
    breaks.emplace_back(painter_.Batches().size(), nullptr);

    flats_.Begin(painter_);
    glEnable(GL_BLEND);
    // Overlays are still tested against opaque depth but write none, so they do not cut holes in
    // one another.
    glDepthMask(GL_FALSE);
    std::size_t batch = 0;
    for (const auto& [batchesBefore, mesh] : breaks) {
        for (; batch < batchesBefore; ++batch) triangles_ += flats_.Draw(painter_.Batches()[batch]);
        if (mesh) triangles_ += meshes_.Draw(*mesh);
    }
}

}  // namespace trellis
