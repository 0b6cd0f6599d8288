/*
 * Draws a painter's batches with one of three programs built from the same shader source: plain
 * colour, picture or distance field. `Begin` uploads all the geometry once and sets the camera;
 * `Draw` then picks the program by the brush and draws one stretch of the indices. `Draw` reads
 * the painter again through `painter_`, so the painter must stay alive and unchanged until the
 * last batch is drawn.
 */
#include "engine/render/passes/flat_pass.h"

#include <GLES3/gl3.h>

namespace trellis {
namespace {

constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 texturePoint;
out vec4 tint;
void main() {
    texturePoint = uv;
    tint = color;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// The bias picks the sharper of the two nearest mipmap levels.
constexpr std::string_view kFragmentSource = R"(
in vec2 texturePoint;
in vec4 tint;
uniform sampler2D picture;
uniform float edge;
out vec4 pixel;
void main() {
#if defined(PICTURE)
    pixel = tint * texture(picture, texturePoint, -0.4);
#elif defined(DISTANCE_FIELD)
    float inside = texture(picture, texturePoint).a - edge;
    pixel = tint * clamp(inside / max(fwidth(inside), 1e-4) + 0.5, 0.0, 1.0);
#else
    pixel = tint;
#endif
}
)";

}  // namespace

FlatPass::FlatPass(gl::TextureCache& textures)
    : textures_(textures),
      geometry_(sizeof(PaintVertex),
                {{3, offsetof(PaintVertex, position)},
                 {2, offsetof(PaintVertex, uv)},
                 {4, offsetof(PaintVertex, color)}},
                gl::Usage::Stream),
      plain_(kVertexSource, kFragmentSource),
      picture_(kVertexSource, kFragmentSource, "#define PICTURE"),
      distanceField_(kVertexSource, kFragmentSource, "#define DISTANCE_FIELD") {}

void FlatPass::Begin(const Painter& painter) {
    painter_ = &painter;
    if (painter.Batches().empty()) return;
    geometry_.Upload(std::as_bytes(painter.Vertices()), painter.Indices());
    // A uniform belongs to one program, so each of the three has to be told.
    for (const gl::Program* program : {&plain_, &picture_, &distanceField_}) {
        program->Use();
        program->Set("viewProjection", painter.GetView().viewProjection);
    }
}

int FlatPass::Draw(const Painter::Batch& batch) {
    const Painter::Brush& brush = batch.brush;
    if (brush.distanceEdge > 0) {
        distanceField_.Use();
        distanceField_.Set("edge", brush.distanceEdge);
    } else {
        (brush.texture ? picture_ : plain_).Use();
    }
    // An opaque batch covers what lies behind it, so it needs no blending. Blending goes back on
    // after the draw, for the next batch; the blend function is left as the caller set it.
    if (IsOpaque(batch)) glDisable(GL_BLEND);
    if (brush.texture) textures_.Bind(brush.texture, brush.wrap);
    glDisable(GL_CULL_FACE);
    geometry_.Draw(batch.firstIndex, batch.indexCount);
    glEnable(GL_BLEND);
    return static_cast<int>(batch.indexCount / 3);
}

bool FlatPass::IsOpaque(const Painter::Batch& batch) {
    const auto solid = [this](std::uint32_t index) { return painter_->Vertices()[index].color.a >= 1; };
    // Additive vertices carry an alpha of 0, so they never count as opaque. The scan over the
    // vertices comes last because it is the longest test; it ends at the first one that is
    // see-through.
    return batch.brush.distanceEdge == 0 && textures_.IsOpaque(batch.brush.texture) &&
           std::ranges::all_of(painter_->Indices().subspan(batch.firstIndex, batch.indexCount), solid);
}

}  // namespace trellis
