/*
 * Draws a world's user interface with OpenGL ES. UiPainter turns the canvases into shared vertices
 * and indices, which are uploaded once per call; each batch then draws its slice of the indices
 * with its own program and texture. One pair of shader sources serves the four programs, told
 * apart by a define. Colours stay multiplied by alpha from the vertices through to the blend
 * function.
 */
#include "engine/ui/ui_pass.h"

#include <cstddef>

#include <GLES3/gl3.h>

namespace trellis {
namespace {

// The `flat` outputs are not interpolated: a triangle takes them from a single vertex, so its
// three vertices must agree on them.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 vertexPoint;
layout(location = 2) in vec4 vertexForm;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in vec4 vertexBorderColor;
out vec2 point;
flat out float steepness;
flat out vec4 form;
out vec4 color;
out vec4 borderColor;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    point = vertexPoint.xy;
    steepness = vertexPoint.z;
    form = vertexForm;
    color = vertexColor;
    borderColor = vertexBorderColor;
})";

// In the box branch `outside` is the signed distance to the rounded edge, negative within, and
// `covered` holds the coverage of the whole box and of the part inside its border. With a border
// of 2 and a steepness of 1, a point 1 unit inside the edge gives (1, 0) and so takes the border
// colour alone.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 point;
flat in float steepness;
flat in vec4 form;
in vec4 color;
in vec4 borderColor;
out vec4 result;
void main() {
#if defined(PICTURE)
    result = color * texture(picture, point);
#elif defined(BOX)
    vec2 beyond = abs(point) - form.xy;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - form.z;
    vec2 covered = smoothstep(-0.5, 0.5, -vec2(outside, outside + form.w) * steepness);
    result = color * covered.y + borderColor * (covered.x - covered.y);
#elif defined(GLYPH)
    result = color * clamp((texture(picture, point).r - form.x) * steepness + 0.5, 0.0, 1.0);
#else
    result = color;
#endif
})";

gl::Program Compile(std::string_view defines) {
    return {kVertexShader, kFragmentShader, defines};
}

}  // namespace

// The programs must stand in the order of UiShader, whose value is their index in Draw.
UiPass::UiPass()
    : geometry_(sizeof(UiVertex),
                {{2, offsetof(UiVertex, position)},
                 {3, offsetof(UiVertex, point)},
                 {4, offsetof(UiVertex, form)},
                 {4, offsetof(UiVertex, color)},
                 {4, offsetof(UiVertex, borderColor)}},
                gl::Usage::Stream),
      programs_{Compile(""), Compile("#define PICTURE"), Compile("#define BOX"), Compile("#define GLYPH")} {}

void UiPass::Draw(World& world, gl::TextureCache& textures, int width, int height) {
    painter_.PaintCanvases(world, static_cast<float>(height));
    if (painter_.Batches().empty()) return;
    geometry_.Upload(std::as_bytes(painter_.Vertices()), painter_.Indices());

    glViewport(0, 0, width, height);
    for (const GLenum test : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(test);
    glEnable(GL_BLEND);
    // The source factor is one because the colours already carry their alpha; multiplying again
    // would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    for (const UiPainter::Batch& batch : painter_.Batches()) {
        programs_[static_cast<std::size_t>(batch.shader)].Use();
        if (batch.texture) textures.Bind(batch.texture);
        geometry_.Draw(batch.firstIndex, batch.indexCount);
    }
    glDisable(GL_BLEND);
}

}  // namespace trellis
