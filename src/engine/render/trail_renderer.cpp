#include "engine/render/trail_renderer.h"

#include "engine/render/painter.h"

namespace trellis {
namespace {

// Points closer than this share of the width would only make the band twist.
constexpr float kMinStepPerWidth = 0.2F;

}  // namespace

void TrailRenderer::OnLateUpdate() {
    if (emitting && !wasEmitting_) Clear();
    wasEmitting_ = emitting;
    // One expired point stays, so that the tail can slide towards the next instead of jumping to it.
    while (!points_.empty() && Age(points_[points_.size() > 1 ? 1 : 0]) >= 1) points_.erase(points_.begin());
    if (emitting) Extend();
    hadTrail_ |= points_.size() > 1;
    if (destroyWhenFaded && (hadTrail_ || !emitting) && points_.size() < 2) object.Destroy();
}

void TrailRenderer::Extend() {
    const Vec3 here = object.Position();
    if (!IsFinite(here)) return;
    const float minStep = std::max(startWidth, endWidth) * kMinStepPerWidth;
    if (points_.empty() || glm::distance(here, points_.back().position) > minStep) {
        points_.push_back({here, Time().Now()});
    }
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds = Bounds::Empty();
    const Vec3 margin(std::max(startWidth, endWidth));
    for (const Point& point : points_) bounds.Include(Bounds::Around(point.position, margin));
    return bounds;
}

void TrailRenderer::Paint(Painter& painter) const {
    if (points_.size() < 2) return;
    std::vector<RibbonPoint> ribbon;
    for (const Point& point : points_) {
        const float age = Clamp01(Age(point));
        ribbon.push_back({point.position, Lerp(startWidth, endWidth, age), Mix(startColor, endColor, age)});
    }
    const float expired = InverseLerp(Age(points_[0]), Age(points_[1]), 1);
    ribbon[0].position = Lerp(points_[0].position, points_[1].position, expired);
    painter.Ribbon(ribbon, normal);
}

}  // namespace trellis
