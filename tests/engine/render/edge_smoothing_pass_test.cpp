#include "engine/render/passes/edge_smoothing_pass.h"

#include <algorithm>
#include <vector>

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/render/gl/render_target.h"
#include "platform/window.h"

namespace trellis {
namespace {

constexpr int kSide = 64;

// The lower side of a shallow slope, drawn without any smoothing: each step is four pixels long.
bool IsBelow(int x, int y) {
    return y * 4 < x + 96;
}

float DistanceFromEdge(int x, int y) {
    return static_cast<float>(y) + 0.5F - (static_cast<float>(x) + 0.5F + 96) / 4;
}

struct Sides {
    std::uint8_t below;
    std::uint8_t above;
};

class EdgeSmoothingPassTest : public testing::TestWithParam<Sides> {};

// Black against white, and two pale greys as close as the sky and the snow on a mountain.
INSTANTIATE_TEST_SUITE_P(Contrasts, EdgeSmoothingPassTest, testing::Values(Sides{255, 0}, Sides{230, 200}));

TEST_P(EdgeSmoothingPassTest, SoftensTheStepsOfAnEdgeAndLeavesFlatAreasAsTheyAre) {
    const auto [below, above] = GetParam();
    const platform::Window window({.offscreen = true});
    const gl::RenderTarget source({.size = {kSide, kSide}, .readable = true});
    const gl::RenderTarget target({.size = {kSide, kSide}});
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) pixels.insert(pixels.end(), 3, IsBelow(x, y) ? below : above);
    }
    glActiveTexture(GL_TEXTURE0);
    source.BindColor();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSide, kSide, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());

    EdgeSmoothingPass().Draw(source, target.Framebuffer());
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(kSide) * kSide * 4);
    glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, seen.data());

    const int margin = std::abs(below - above) * 3 / 20;
    int softenedColumns = 0;
    for (int x = 0; x < kSide; ++x) {
        bool softened = false;
        for (int y = 0; y < kSide; ++y) {
            const int value = seen[(static_cast<std::size_t>(y) * kSide + x) * 4];
            if (std::abs(DistanceFromEdge(x, y)) > 3) {
                EXPECT_EQ(value, IsBelow(x, y) ? below : above) << x << ", " << y;
            } else if (value > std::min(below, above) + margin && value < std::max(below, above) - margin) {
                softened = true;
            }
        }
        softenedColumns += softened ? 1 : 0;
    }
    // Every column holds a step's end or its middle; the grey must follow the whole edge.
    EXPECT_GE(softenedColumns, kSide * 7 / 8);
}

}  // namespace
}  // namespace trellis
