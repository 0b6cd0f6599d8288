#include "art/backdrop.h"

#include "art/backdrops/pictures.h"
#include "art/motion.h"

namespace trellis::art {

void PaintClouds(Sketch& s, Paint paint) {
    constexpr float kLap = 2 * Sketch::kHalfWidth + 4;
    for (int depth = 0; depth < 2; ++depth) {
        const Color top = Mix(paint.top, paint.bottom, depth ? 0 : 0.35f);
        s.Across(5 - depth, [&](float x, int i) {
            const float y = 1.9f + 0.5f * depth + (i % 2) * 1.3f + s.rng.Range(0.f, 0.4f);
            const float scale = (0.5f + 0.35f * depth) * s.rng.Range(0.85f, 1.2f) * (i % 2 ? -1 : 1);
            for (float lap : {0.f, -kLap}) {
                const auto scope = s.Push({x * 1.15f + lap, y}, scale);
                s.Circle({-0.65f, 0.38f}, 0.5f, top)
                    .Circle({0.1f, 0.58f}, 0.7f, top)
                    .Circle({0.85f, 0.3f}, 0.42f, top);
                s.Pill({0, 0}, {3.1f, 0.62f}, {paint.bottom, top});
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
