#include "engine/render/passes/sky_pass.h"

#include <GLES3/gl3.h>

#include "engine/render/color_vector.h"

namespace trellis {
namespace {

constexpr std::string_view kVertexSource = R"(
uniform vec3 forward, right, up;
out vec3 ray;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    ray = forward + right * corner.x + up * corner.y;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Most cameras look down and see only a strip above the horizon, so the blue comes early.
constexpr std::string_view kFragmentSource = R"(
in vec3 ray;
uniform vec3 skyColor, horizonColor, toSun;
uniform vec4 sunGlow;
out vec4 pixel;
void main() {
    vec3 direction = normalize(ray);
    float low = 1.0 - clamp(direction.y * 1.25, 0.0, 1.0);
    low *= low;
    vec3 color = mix(skyColor, horizonColor, low * low);
    float sunward = dot(direction, toSun);
    float halo = max(sunward * 5.0 - 4.0, 0.0);
    halo *= halo;
    float glow = halo * (0.25 + 0.45 * halo * halo * halo) + clamp((sunward - 0.9984) * 1500.0, 0.0, 1.0);
    float aboveHorizon = clamp(direction.y * 30.0, 0.0, 1.0);
    pixel = vec4(mix(color, sunGlow.rgb, min(glow, 1.0) * sunGlow.a * aboveHorizon), 1.0);
}
)";

// An orthographic camera has no horizon of its own: it gets the sky of a view this high, with the horizon at
// the bottom of the picture.
constexpr float kFlatSkyHalfHeight = 0.25F;

}  // namespace

SkyPass::SkyPass() : program_(kVertexSource, kFragmentSource) {}

void SkyPass::Draw(const Shot& shot, bool behindMeshes) const {
    const View& view = shot.view;
    const Vec2 half =
        view.orthographic ? view.halfSize / view.halfSize.y * kFlatSkyHalfHeight : view.halfSize;
    program_.Use();
    program_.Set("forward", view.orthographic ? kForward + kUp * half.y : view.forward);
    program_.Set("right", (view.orthographic ? kRight : view.right) * half.x);
    program_.Set("up", (view.orthographic ? kUp : view.up) * half.y);
    program_.Set("skyColor", ToVec3(shot.atmosphere.skyColor));
    program_.Set("horizonColor", ToVec3(shot.atmosphere.horizonColor));
    program_.Set("sunGlow", ToVec4(shot.atmosphere.sunGlow));
    program_.Set("toSun", shot.atmosphere.ToSun());
    for (const GLenum feature : {GL_BLEND, GL_CULL_FACE}) glDisable(feature);
    const bool depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    behindMeshes ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDepthMask(GL_TRUE);
    depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
}

}  // namespace trellis
