/*
 * Holds the GLSL for lit meshes and feeds it its uniforms. The vertex stage works out two colours,
 * the one in shadow and what the sun adds to it; the fragment stage joins them by how much sun
 * reaches the pixel, then applies picture, highlight, alpha and haze in that order. Feature bits
 * and the shadow map's size become macros ahead of the source, so one object is one compiled
 * variant. Once it is in use, the scene is set per shot, and the material and pose per draw.
 */
#include "engine/render/passes/mesh_shader.h"

#include <fmt/core.h>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/color_vector.h"
#include "engine/render/environment.h"
#include "engine/render/passes/shadow_map.h"
#include "engine/render/view.h"

namespace trellis {
namespace {

// Colours stay in display space: the palette then shows in the sun exactly as it was picked.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;

uniform mat4 viewProjection, model, shadowMatrix;
uniform mat3 normalMatrix;
uniform vec4 tint, uvTransform;
uniform vec4 surface;  // Gloss, emission, 0 if additive, 0 if free of haze.
uniform vec3 eye, forward, toSun, halfway, sunColor, skyLight, groundLight;
uniform vec2 hazeRamp, shadowRamp;
uniform float shadowOffset;

out vec4 shade;  // The colour in shadow, and alpha.
out vec4 sun;    // What the sun adds, and the haze.
#if SHADOWS
out vec4 shadowPoint;  // In the shadow map, and how far the shadow has faded.
#endif
#if TEXTURE
out vec2 texturePoint;
#endif
#if GLOSS
out vec4 glossNormal;  // And the strength of the highlight.
#endif

const vec3 kLuma = vec3(0.3, 0.55, 0.15);
const float kDeepening = 0.32;
const float kWrap = 0.09;
const float kRim = 0.2;
const float kSheen = 0.07;

// Blue skylight would turn warm paint to mud, so the stronger a hue is, the less the light tints it and
// the more it deepens instead.
vec3 InShadow(vec3 paint, vec3 n) {
    vec3 ambient = mix(groundLight, skyLight, n.y * 0.5 + 0.5) * (1.0 - kWrap + kWrap * dot(n, toSun));
    vec3 hue = paint / max(max(paint.r, paint.g), max(paint.b, 0.01));
    float warmth = clamp((hue.r - hue.b) * 2.0, 0.0, 1.0);
    ambient = mix(ambient, dot(ambient, kLuma) * vec3(1.12, 0.99, 1.0), warmth);
    return paint * ambient * mix(vec3(1.0), hue, kDeepening);
}

void main() {
    vec4 world = model * vec4(position, 1.0);
    vec3 n = normalize(normalMatrix * normal);
    vec4 paint = color * tint;
    float depth = dot(world.xyz - eye, forward);
    float facing = max(dot(n, toSun), 0.0);
    float averted = 1.0 - facing;
    float sunny = (1.0 - averted * averted * averted) * (0.86 + 0.18 * facing);

    // Rim and sheen use one view direction, so that a large flat face stays one even colour. Their powers
    // are products, since a software rasterizer pays dearly for pow.
    float edgeOn = 1.0 - min(abs(dot(n, forward)), 0.999);
    float rim = edgeOn * edgeOn * edgeOn * (1.0 - n.y * n.y) * kRim;
    float towards = max(dot(n, halfway), 0.0);
    float towards4 = towards * towards * towards * towards;
    float sheen = towards4 * towards4 * towards4 * kSheen;
    vec3 dark = InShadow(paint.rgb, n);
    vec3 gain = (max(paint.rgb * sunColor, dark) - dark + sunColor * sheen) * sunny;
    dark += rim * skyLight * mix(paint.rgb, vec3(1.0), 0.3);

    shade = vec4(mix(dark, paint.rgb, surface.y), paint.a);
    sun = vec4(gain * (1.0 - surface.y), (depth * hazeRamp.x + hazeRamp.y) * surface.w);
#if SHADOWS
    shadowPoint = shadowMatrix * vec4(world.xyz + n * shadowOffset * (1.15 - facing), 1.0);
    shadowPoint.w = depth * shadowRamp.x + shadowRamp.y;
#endif
#if TEXTURE
    texturePoint = uv * uvTransform.xy + uvTransform.zw;
#endif
#if GLOSS
    glossNormal = vec4(n, surface.x);
#endif
    gl_Position = viewProjection * world;
}
)";

// Shadow scales only the sun's share, so a fully shaded pixel still keeps `shade`. The highlight
// starts where the cosine passes 0.9: at 0.95 it is 0.5, and raised to the fourth power 0.0625,
// before gloss, sunlight and 0.8 scale it. Colour is multiplied by alpha before the haze, whose
// colour is therefore multiplied too. Haze rises fast and then levels off: halfway along its ramp
// it has 0.5 * 1.5 = 0.75 of its strength.
constexpr std::string_view kFragmentSource = R"(
in vec4 shade;
in vec4 sun;
uniform vec4 surface;
uniform vec4 haze;  // Its colour, and the most that it hides.
out vec4 pixel;

#if SHADOWS
in vec4 shadowPoint;
uniform sampler2DShadow shadowMap;
uniform float shadowStrength;

float Tap(float x, float y) {
    return textureLod(shadowMap, shadowPoint.xyz + vec3(x, y, 0.0) / float(SHADOW_SIDE), 0.0);
}

// Each tap costs a software rasterizer a tenth of the frame, and it skips no branch. The map's rim is kept
// clear, so a point outside it is lit.
float Sunlight() {
    float lit = (Tap(-0.55, -0.45) + Tap(0.55, 0.45)) * 0.5;
    return 1.0 - (1.0 - lit) * shadowStrength * clamp(1.0 - shadowPoint.w, 0.0, 1.0);
}
#else
float Sunlight() { return 1.0; }
#endif

#if TEXTURE
in vec2 texturePoint;
uniform sampler2D picture;
#endif

#if GLOSS
in vec4 glossNormal;
uniform vec3 halfway, highlightColor;
#endif

void main() {
    float sunlight = Sunlight();
    vec4 color = vec4(shade.rgb + sun.rgb * sunlight, 1.0);
#if TEXTURE
    color *= texture(picture, texturePoint);
#endif
#if GLOSS
    float highlight = max(dot(normalize(glossNormal.xyz), halfway) * 10.0 - 9.0, 0.0);
    highlight *= highlight;
    color.rgb = mix(color.rgb, highlightColor * color.a, highlight * highlight * glossNormal.w * sunlight * 0.8);
#endif
    color *= shade.a;
    color.a *= surface.z;
    float hazy = clamp(sun.a, 0.0, 1.0);
    pixel = vec4(mix(color.rgb, haze.rgb * color.a, hazy * (2.0 - hazy) * haze.a), color.a);
}
)";

// The last part of the shadow range, over which shadows fade out.
constexpr float kShadowFade = 0.15F;
// How many shadow texels a point is lifted off its surface, so that the surface does not shade itself.
constexpr float kShadowOffsetTexels = 1.6F;

// Each feature is defined as 0 or 1 and never left out, because GLSL ES rejects an undefined name
// in `#if`. Features 5, for example, give SHADOWS 1, TEXTURE 0 and GLOSS 1.
std::string Defines(unsigned features, int shadowSide) {
    const auto has = [features](unsigned feature) { return (features & feature) ? 1 : 0; };
    return fmt::format("#define SHADOWS {}\n#define TEXTURE {}\n#define GLOSS {}\n#define SHADOW_SIDE {}",
                       has(MeshShader::kShadows), has(MeshShader::kTexture), has(MeshShader::kGloss),
                       shadowSide);
}

// The factor and the offset that take `from` to 0 and `to` to 1.
Vec2 Ramp(float from, float to) {
    // From 20 to 60 the slope is 0.025 and the offset -0.5, so 40 gives 0.5. The floor on the
    // distance avoids a division by zero when both ends are equal and makes the ramp a steep step
    // instead. Results run past 0 and 1; the fragment shader clamps them.
    const float slope = 1 / std::max(to - from, 1e-3F);
    return {slope, -from * slope};
}

}  // namespace

// The map's side is compiled in, as the shadow taps are spaced in texels, so a variant fits only a
// map of that side.
MeshShader::MeshShader(unsigned features, int shadowSide)
    : program_(kVertexSource, kFragmentSource, Defines(features, shadowSide)) {}

// Uniforms stay with their program, so one call per variant and shot is enough, but a call on one
// variant does nothing for the others.
void MeshShader::SetScene(const View& view, const Atmosphere& air, const ShadowProjection& shadows) const {
    program_.Set("viewProjection", view.viewProjection);
    program_.Set("eye", view.position);
    program_.Set("forward", view.forward);
    program_.Set("toSun", air.ToSun());
    // The shader keeps only what sunlit paint has beyond the shadow colour, and at least zero, so
    // losing the sun can never brighten a surface.
    program_.Set("sunColor", ToVec3(air.sunColor));
    // Sky and ground light are mixed by the normal's height: a face turned up gets the sky's, one
    // turned down the ground's, and an upright one half of each.
    program_.Set("skyLight", ToVec3(air.skyLight));
    program_.Set("groundLight", ToVec3(air.groundLight));
    // `forward` leads away from the eye, so subtracting it adds the direction back to the viewer.
    // One vector serves the whole view, which spares the shader a normalization per vertex.
    program_.Set("halfway", glm::normalize(air.ToSun() - view.forward));
    program_.Set("highlightColor", ToVec3(air.sunColor));
    program_.Set("haze", Vec4(ToVec3(air.horizonColor), air.hazeStrength));
    program_.Set("hazeRamp", Ramp(air.hazeStart, air.hazeEnd));
    // The same unit to which `MeshPass::Begin` binds the map; unit 0 stays free for the picture.
    program_.Set("shadowMap", kShadowUnit);
    program_.Set("shadowMatrix", shadows.worldToMap);
    // A world distance, which the shader scales by 1.15 less how far the face turns to the sun.
    // With texels of 0.05 it is 0.08, so a point moves 0.012 when facing the sun and 0.092 when
    // edge-on.
    program_.Set("shadowOffset", shadows.texelSize * kShadowOffsetTexels);
    // For a range of 40 the fade runs from 34 to 40, so shadows are gone before the range ends and
    // leave no visible border.
    program_.Set("shadowRamp", Ramp(air.shadowRange * (1 - kShadowFade), air.shadowRange));
    program_.Set("shadowStrength", air.shadowStrength);
}

void MeshShader::SetMaterial(const Material& material, Color tint) const {
    gl::SetUniform(tint_, ToVec4(material.color * tint));
    // Unlit is full emission: the paint then replaces the shadow colour and the sun's share
    // becomes zero. An additive material writes alpha 0, so blending with one minus source alpha
    // keeps all of what lies behind and adds the colour to it.
    gl::SetUniform(surface_, Vec4(material.gloss, material.unlit ? 1 : material.emission,
                                  material.additive ? 0 : 1, material.haze ? 1 : 0));
    gl::SetUniform(uvTransform_, Vec4(material.textureScale, material.textureOffset));
}

void MeshShader::SetPose(const Mat4& model, bool backSide) const {
    gl::SetUniform(model_, model);
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly:
    // under a scale of (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0). Its length does not
    // matter, as the shader normalizes it. For the back side it is negated, so that the face is
    // lit from the side that is seen.
    gl::SetUniform(normalMatrix_, glm::inverseTranspose(glm::mat3(model)) * (backSide ? -1.0F : 1.0F));
}

}  // namespace trellis
