/*
 * Paints a themed picture into a `Sketch` and keeps it large enough for the camera.
 * `BuildBackdrop` makes the root object, gives it a `CoverView` and hands the sketch to the
 * theme's painter. The other painters here are shared by the themes: they paint shapes and then
 * call `Layer`, which gathers what was painted since the last call into one object that can move.
 * Random numbers come from the sketch's one generator, so an added draw changes what is painted
 * after it for the same seed.
 */
#include "art/backdrop.h"

#include "art/backdrops/pictures.h"
#include "art/curves.h"
#include "art/motion.h"
#include "art/palette.h"
#include "art/shapes.h"
#include "engine/render/camera.h"

namespace trellis::art {
namespace {

/// Enlarges the picture when the screen's shape makes the camera see past its edges.
class CoverView : public Component {
public:
    explicit CoverView(float smallestScale) : smallestScale_(smallestScale) {}

    // Takes the largest of the chosen scale and the two ratios of view to picture, so both
    // directions are covered without distortion. With a chosen scale of 1 and a view 1.2 times the
    // picture's width but 0.9 of its height, the scale becomes 1.2.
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
            // The twin lies one lap behind, so once the layer has drifted by `kLap` it stands
            // exactly where the first copy began. The random height and scale are drawn before
            // this loop because the two must match.
            for (float lap : {0.f, -kLap}) {
                const auto scope = s.Push({x * 1.15f + lap, y}, scale);
                s.Fill({}, CloudOutline(), {paint.bottom, top});
            }
        });
        s.Layer("Clouds").Add<Drift>(Vec3(0.07f + 0.08f * depth, 0, 0), kLap);
    }
}

void PaintSun(Sketch& s, Vec2 at, float radius, Color color, float rays) {
    constexpr int kRays = 14;
    for (int i = 0; i < kRays; ++i) {
        // Long and short rays alternate, which needs an even `kRays`; with an odd number two long
        // ones would be neighbours.
        const float degrees = 360.f * i / kRays, reach = radius * (i % 2 ? 4.2f : 5.6f);
        const Vec2 side = shapes::OnCircle(degrees + 90) * (radius * 0.3f);
        const Vec2 tip = shapes::OnCircle(degrees) * reach;
        s.Fill({}, {side, -side, tip * 1.02f - side * 1.6f, tip + side * 1.6f},
               color.WithAlpha(0.09f * rays));
    }
    // The rays were painted around the origin and the layer is placed at the sun, so they turn
    // about its centre. They need a layer apart from the halo and the disc, which do not spin.
    s.Layer("Rays", at).Add<Spin>(Vec3(0, 0, 2.5f));
    s.Glow({}, Vec2(radius * 3.4f), color.WithAlpha(0.55f)).Circle({}, radius * 1.28f, color.WithAlpha(0.3f));
    s.Layer("Halo", at).Add<Pulse>(0.05f, 5.f);
    s.Circle({}, radius, {color, Paler(color, 0.6f)})
        .Circle({-0.2f * radius, 0.25f * radius}, radius * 0.55f, Paler(color, 0.75f).WithAlpha(0.6f));
    s.Layer("Sun", at);
}

void PaintBirds(Sketch& s, Color color, int flocks) {
    constexpr float kLap = 2 * Sketch::kHalfWidth + 6;
    for (int flock = 0; flock < flocks; ++flock) {
        const Vec2 lead{s.rng.Range(-10.f, 10.f), s.rng.Range(2.2f, 4.2f)};
        for (int i = 0; i < 5; ++i) {
            // Gives a V behind the leader: `i` 0 is row 0, 1 and 2 are row 1, 3 and 4 are row 2,
            // with odd birds above and even ones below.
            const float row = static_cast<float>((i + 1) / 2), side = i % 2 ? 1.f : -1.f;
            const Vec2 at = lead + Vec2(-0.42f * row, side * 0.26f * row);
            const float size = 0.16f * s.rng.Range(0.8f, 1.1f);
            for (float lap : {0.f, -kLap}) {
                const Vec2 place = at + Vec2(lap, 0);
                s.Line(place + Vec2(-size, size * 0.5f), place, size * 0.28f, color)
                    .Line(place, place + Vec2(size, size * 0.6f), size * 0.28f, color);
            }
        }
        Object& layer = s.Layer("Birds");
        layer.Add<Drift>(Vec3(0.35f + 0.15f * flock, 0, 0), kLap);
        layer.Add<Bob>(Vec3(0, 0.18f, 0), 6.f + flock, 0.3f * flock);
    }
}

void PaintBalloons(Sketch& s, int count, float scale) {
    constexpr float kLap = 2 * Sketch::kHalfWidth + 4;
    for (int i = 0; i < count; ++i) {
        const Color cloth = Paler(PlayColor(static_cast<unsigned>(3 * i + 1)), 0.2f);
        const Vec2 at{s.rng.Range(-11.f, 11.f), s.rng.Range(1.5f, 3.6f)};
        for (float lap : {0.f, -kLap}) {
            const auto scope = s.Push(at + Vec2(lap, 0), scale * s.rng.Range(0.75f, 1.f));
            s.Line({-0.16f, -0.55f}, {-0.1f, -0.85f}, 0.02f, kWoodDark)
                .Line({0.16f, -0.55f}, {0.1f, -0.85f}, 0.02f, kWoodDark);
            s.Rect({0, -0.95f}, {0.26f, 0.2f}, {kWoodDark, kWood});
            s.Fill({}, {{-0.5f, 0.1f}, {0.5f, 0.1f}, {0.17f, -0.58f}, {-0.17f, -0.58f}}, Deeper(cloth, 0.1f))
                .Circle({0, 0.1f}, 0.52f, {Deeper(cloth, 0.1f), Paler(cloth, 0.25f)})
                .Oval({0, 0.05f}, {0.17f, 0.52f}, Paler(cloth, 0.45f))
                .Oval({-0.18f, 0.28f}, {0.08f, 0.16f}, kWhite.WithAlpha(0.5f), -20);
        }
        Object& layer = s.Layer("Balloon");
        layer.Add<Drift>(Vec3(0.12f + 0.04f * i, 0, 0), kLap);
        layer.Add<Bob>(Vec3(0, 0.35f, 0), 7.f + 1.3f * i, 0.37f * i);
    }
}

// Calls `paint` twice for each index, so it must paint the same shape whenever it gets the same
// index. It runs before this function returns, so it may capture locals by reference.
void PaintFlow(Sketch& s, int count, float speed, const std::function<void(Vec2, int)>& paint) {
    constexpr float kLap = 2 * Sketch::kHalfHeight + 2;
    s.Across(count, [&](float x, int i) {
        const float y = s.rng.Range(-kLap / 2, kLap / 2);
        paint({x, y}, i);
        // The twin goes on the side the flow comes from: above for a negative speed, below for a
        // positive one.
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
        // Meadow, Marsh, Autumn, Winter and Sunset are all open country; `sunAt` has an effect
        // only for these.
        default: PaintCountry(sketch, backdrop, options.sunAt);
    }
    return root;
}

}  // namespace trellis::art
