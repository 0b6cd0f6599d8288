#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace trellis {

struct TrailOptions {
    float time = 0.3F;  // Scaled seconds for which a point of the trail lasts.
    // At the object and at the tail; widths in world units.
    float startWidth = 0.2F;
    float endWidth = 0;
    Color startColor{1, 1, 1, 0.8F};
    Color endColor{1, 1, 1, 0};
    // The trail lies across this direction, as a tyre mark lies across `kUp`; zero faces the camera.
    Vec3 normal{0, 0, 0};
    // Once it has had a trail and none of it is left, its object is removed.
    bool destroyWhenFaded = false;
};

// A band along the way that its object has come. Switching it off or hiding it drops the trail at once.
class TrailRenderer : public FlatRenderer, public TrailOptions {
public:
    explicit TrailRenderer(const TrailOptions& options = {}) : TrailOptions(options) {}

    // Call it when the object is put somewhere else, so that no streak is drawn on the way.
    void Clear() { points_.clear(); }

    void OnDisable() override { Clear(); }
    void OnLateUpdate() override;
    Bounds WorldBounds() const override;
    void Paint(Painter& painter) const override;

    // While off, the trail fades where it is. Switching it on again starts a new one.
    bool emitting = true;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void Extend();
    float Age(const Point& point) const { return static_cast<float>(Time().Now() - point.time) / time; }

    std::vector<Point> points_;  // Oldest first.
    bool wasEmitting_ = true;
    bool hadTrail_ = false;
};

}  // namespace trellis
