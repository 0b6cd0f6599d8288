#include "engine/render/passes/shadow_map.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace trellis {
namespace {

constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 position;
uniform mat4 transform;
void main() { gl_Position = transform * vec4(position, 1.0); }
)";
constexpr std::string_view kFragmentSource = "void main() {}";

// Room for the filter and for snapping.
constexpr float kMargin = 1.01F;
constexpr float kSpanStep = 1.15F;
// A map finer than this share of the range would only make shadows hard.
constexpr float kMinSpanPerRange = 0.6F;
// How far towards the sun, in shadow ranges, a caster may stand.
constexpr float kMaxCasterDistance = 4;

// The part of the view in which shadows can show, as the sun sees it.
Bounds ShadedVolume(const Shot& shot, const Mat4& worldToSun) {
    Bounds receivers = Bounds::Empty();
    for (const MeshDraw* mesh : shot.opaque) {
        if (mesh->renderer->receiveShadows) receivers.Include(mesh->bounds);
    }
    Bounds frustum = Bounds::Empty();
    Bounds column = Bounds::Empty();  // The frustum's footprint, only as high as anything stands.
    for (const float depth : {shot.view.nearClip, shot.atmosphere.shadowRange}) {
        for (const Vec2& side : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            const Vec3 corner = shot.view.PointAt(side, depth);
            frustum.Include(worldToSun * Vec4(corner, 1));
            column.Include(worldToSun * Vec4(corner.x, receivers.min.y, corner.z, 1));
            column.Include(worldToSun * Vec4(corner.x, receivers.max.y, corner.z, 1));
        }
    }
    return frustum.Intersection(column).Intersection(receivers.Transformed(worldToSun));
}

// Every change of span moves the shadows' edges a little, so it changes in steps and reluctantly.
float SteadySpan(float current, float needed) {
    if (current >= needed && current < needed * std::pow(kSpanStep, 3.0F)) return current;
    return std::pow(kSpanStep, std::ceil(std::log(needed) / std::log(kSpanStep)));
}

}  // namespace

bool ShadowProjection::Reaches(const Bounds& box) const {
    return hasShadows && box.Transformed(worldToMap).Overlaps({Vec3(0), Vec3(1, 1, INFINITY)});
}

ShadowMap::ShadowMap(int side) : side_(side), program_(kVertexSource, kFragmentSource) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side_, side_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

ShadowProjection ShadowMap::Draw(const Shot& shot) {
    const ShadowProjection projection = Fit(shot);
    if (!projection.hasShadows) return projection;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, side_, side_);
    glClear(GL_DEPTH_BUFFER_BIT);
    glScissor(1, 1, side_ - 2, side_ - 2);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    program_.Use();
    const Mat4 worldToClip = ComposeMatrix(Vec3(-1), kNoRotation, Vec3(2)) * projection.worldToMap;
    for (const MeshDraw* caster : shot.casters) {
        if (caster->bounds.Transformed(projection.worldToMap).Overlaps({Vec3(0), Vec3(1)})) {
            DrawCaster(*caster, worldToClip);
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
    return projection;
}

void ShadowMap::Bind(int textureUnit) const {
    glActiveTexture(GL_TEXTURE0 + textureUnit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glActiveTexture(GL_TEXTURE0);
}

ShadowProjection ShadowMap::Fit(const Shot& shot) {
    const float range = shot.atmosphere.shadowRange;
    if (range <= 0 || shot.opaque.empty()) return {};
    const Mat4 worldToSun = glm::mat4_cast(glm::conjugate(LookRotation(-shot.atmosphere.ToSun())));
    Bounds reach = ShadedVolume(shot, worldToSun);
    if (reach.IsEmpty()) return {};
    reach.min.z -= range * kMaxCasterDistance;
    Bounds box = Bounds::Empty();
    for (const MeshDraw* caster : shot.casters) {
        const Bounds inReach = caster->bounds.Transformed(worldToSun).Intersection(reach);
        if (!inReach.IsEmpty()) box.Include(inReach);
    }
    if (box.IsEmpty()) return {};

    const Vec2 needed = glm::max(Vec2(box.Size()) * kMargin, range * kMinSpanPerRange);
    span_ = {SteadySpan(span_.x, needed.x), SteadySpan(span_.y, needed.y)};
    const Vec2 texel = span_ / static_cast<float>(side_);
    // Moving by whole texels keeps the edges of shadows from crawling as the camera moves.
    const Vec2 corner = glm::round((Vec2(box.Center()) - span_ / 2.0F) / texel) * texel;
    const float slack = range * (kMargin - 1);
    const Vec3 size(span_, reach.max.z - box.min.z + 2 * slack);
    const Mat4 sunToMap = glm::translate(glm::scale(Mat4(1), 1.0F / size), -Vec3(corner, box.min.z - slack));
    return {true, sunToMap * worldToSun, std::max(texel.x, texel.y)};
}

// A closed shape is drawn by the faces that are turned from the sun, so its lit side cannot shade itself.
void ShadowMap::DrawCaster(const MeshDraw& caster, const Mat4& worldToClip) {
    if (caster.material->doubleSided) {
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(2, 4);
    } else {
        glEnable(GL_CULL_FACE);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glCullFace(caster.IsMirrored() ? GL_BACK : GL_FRONT);
    }
    gl::SetUniform(transform_, worldToClip * caster.renderer->object.WorldMatrix());
    caster.geometry->Draw();
    ++castersDrawn_;
    trianglesDrawn_ += caster.geometry->Triangles();
}

std::pair<int, int> ShadowMap::TakeDrawn() {
    return {std::exchange(castersDrawn_, 0), std::exchange(trianglesDrawn_, 0)};
}

}  // namespace trellis
