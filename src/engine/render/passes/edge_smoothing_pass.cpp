#include "engine/render/passes/edge_smoothing_pass.h"

#include <string_view>

#include <GLES3/gl3.h>

namespace trellis {
namespace {

constexpr std::string_view kVertexSource = R"(
out vec2 place;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    place = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// The pixel's four corners, each the mean brightness of the four pixels that meet there, give the contrast
// and the slope. (Nine single reads cost a software rasterizer less than four filtered ones.) An edge that is
// nearly level or upright gets a long run of averaging, which blends its steps; where the long run would
// reach past the edge into other colours, a short one is used. Both are mixed from the pixel and two filtered
// reads at the run's ends, where four cost a software rasterizer half of the pass.
constexpr std::string_view kFragmentSource = R"(
in vec2 place;
uniform sampler2D picture;
uniform vec2 texel;
out vec4 pixel;

const float kLeastContrast = 1.0 / 48.0;
const float kShareOfBrightest = 1.0 / 24.0;
const float kLongestRun = 8.0;

float Brightness(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }

float Near(ivec2 at, ivec2 offset) {
    return Brightness(texelFetch(picture, clamp(at + offset, ivec2(0), textureSize(picture, 0) - 1), 0));
}

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec4 middle = texelFetch(picture, at, 0);
    float m = Brightness(middle);
    float up = Near(at, ivec2(0, 1)), down = Near(at, ivec2(0, -1));
    float left = Near(at, ivec2(-1, 0)), right = Near(at, ivec2(1, 0));
    float upLeft = (m + up + left + Near(at, ivec2(-1, 1))) * 0.25;
    float upRight = (m + up + right + Near(at, ivec2(1, 1))) * 0.25;
    float downLeft = (m + down + left + Near(at, ivec2(-1, -1))) * 0.25;
    float downRight = (m + down + right + Near(at, ivec2(1, -1))) * 0.25;
    float darkest = min(m, min(min(upLeft, upRight), min(downLeft, downRight)));
    float brightest = max(m, max(max(upLeft, upRight), max(downLeft, downRight)));
    if (brightest - darkest < max(kLeastContrast, brightest * kShareOfBrightest)) {
        pixel = middle;
        return;
    }
    vec2 slope = vec2(upRight + downRight - upLeft - downLeft, upLeft + upRight - downLeft - downRight);
    vec2 along = vec2(-slope.y, slope.x);
    float shorter = min(abs(along.x), abs(along.y)) + 1.0 / 64.0;
    along = clamp(along / shorter, -kLongestRun, kLongestRun) * texel;
    vec4 ends = 0.5 * (texture(picture, place - along * 0.5) + texture(picture, place + along * 0.5));
    vec4 shortRun = mix(middle, ends, 1.0 / 3.0);
    vec4 longRun = mix(middle, ends, 2.0 / 3.0);
    float reached = Brightness(longRun);
    pixel = reached < darkest || reached > brightest ? shortRun : longRun;
}
)";

constexpr std::string_view kCopySource = R"(
in vec2 place;
uniform sampler2D picture;
out vec4 pixel;
void main() { pixel = texture(picture, place); }
)";

}  // namespace

EdgeSmoothingPass::EdgeSmoothingPass()
    : program_(kVertexSource, kFragmentSource), copy_(kVertexSource, kCopySource) {}

void EdgeSmoothingPass::Draw(const gl::RenderTarget& source, unsigned framebuffer) const {
    program_.Use();
    program_.Set("texel", 1.0F / glm::vec2(source.Format().size));
    DrawWith(program_, source, framebuffer, source.Format().size);
}

void EdgeSmoothingPass::Stretch(const gl::RenderTarget& source, unsigned framebuffer, glm::ivec2 size) const {
    DrawWith(copy_, source, framebuffer, size);
}

void EdgeSmoothingPass::DrawWith(const gl::Program& program, const gl::RenderTarget& source,
                                 unsigned framebuffer, glm::ivec2 size) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    for (const GLenum feature : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(feature);
    program.Use();
    program.Set("picture", 0);
    glActiveTexture(GL_TEXTURE0);
    source.BindColor();
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindTexture(GL_TEXTURE_2D, 0);  // The scene is drawn into it again next frame.
}

}  // namespace trellis
