#include "art/backdrop.h"

#include "art/backdrops/pictures.h"
#include "art/curves.h"
#include "art/motion.h"
#include "engine/render/camera.h"

namespace trellis::art {
namespace {

/// Enlarges the picture when the screen's shape makes the camera see past its edges.
class CoverView : public Component {
public:
    explicit CoverView(float smallestScale) : smallestScale_(smallestScale) {}

    void OnLateUpdate() override {
        const Camera* camera = Camera::Main(GetWorld());
        if (!camera || !camera->orthographic) return;
        const Vec2 needed = camera->GetView().halfSize / Vec2(Sketch::kHalfWidth, Sketch::kHalfHeight);
        const float scale = std::max({smallestScale_, needed.x, needed.y});
        if (scale != object.LocalScale().x) object.SetLocalScale({scale, scale, 1});
    }

private:
    float smallestScale_;
};

}  // namespace

void PaintClouds(Sketch& s, Paint paint) {
    constexpr float kLap = 2 * Sketch::kHalfWidth + 4;
    for (int depth = 0; depth < 2; ++depth) {
        const Color top = Mix(paint.top, paint.bottom, depth ? 0 : 0.35f);
        s.Across(6 - 2 * depth, [&](float x, int i) {
            const float y = 1.2f + 1.4f * depth + (i % 2) * 0.7f + s.rng.Range(0.f, 0.2f);
            const float scale = (0.42f + 0.45f * depth) * s.rng.Range(0.85f, 1.2f) * (i % 2 ? -1 : 1);
            for (float lap : {0.f, -kLap}) {
                const auto scope = s.Push({x * 1.15f + lap, y}, scale);
                s.Fill({}, CloudOutline(), {paint.bottom, top});
            }
        });
        s.Layer("Clouds").Add<Drift>(Vec3(0.07f + 0.08f * depth, 0, 0), kLap);
    }
}

void PaintFlow(Sketch& s, int count, float speed, const std::function<void(Vec2, int)>& paint) {
    constexpr float kLap = 2 * Sketch::kHalfHeight + 2;
    s.Across(count, [&](float x, int i) {
        const float y = s.rng.Range(-kLap / 2, kLap / 2);
        paint({x, y}, i);
        paint({x, y - std::copysign(kLap, speed)}, i);
    });
    s.Layer("Flow").Add<Drift>(Vec3(0, speed, 0), kLap);
}

Object& BuildBackdrop(Object& parent, BackdropTheme backdrop, const BackdropOptions& options) {
    const float scale = options.halfHeight / Sketch::kHalfHeight;
    Object& root = parent.AddChild("Backdrop", options.centre).SetLocalScale({scale, scale, 1});
    root.Add<CoverView>(scale);
    Sketch sketch(root, options.seed);
    switch (backdrop) {
        case BackdropTheme::Underwater: PaintUnderwater(sketch); break;
        case BackdropTheme::Space: PaintSpace(sketch); break;
        case BackdropTheme::Fairground: PaintFairground(sketch); break;
        case BackdropTheme::Stage: PaintStage(sketch); break;
        default: PaintCountry(sketch, backdrop);
    }
    return root;
}

}  // namespace trellis::art
