/*
 * Paints a sea from back to front: water and reefs, the rippling surface, two shoals, sunbeams,
 * kelp, bubbles and last the seabed, which hides the feet of the kelp. Beams and kelp are drawn
 * from their fixed end at the origin, so that their layers turn about it.
 */
#include "art/backdrops/pictures.h"
#include "art/curves.h"
#include "art/motion.h"

namespace trellis::art {
namespace {

constexpr Color kDeep = Rgb(0x1468C0), kBright = Rgb(0x48D4E8);
constexpr Swell kFarReef{-2.1f, 0.9f, 6.5f, 1}, kNearReef{-3.1f, 0.55f, 5, 3}, kSeabed{-4, 0.2f, 7, 2};

void PaintSunbeams(Sketch& s) {
    s.Across(7, [&](float x, int i) {
        const float width = i % 2 ? 0.25f : 0.55f;
        s.Fill({}, {{-width, 0}, {width, 0}, {2.2f * width, -7}, {-2.2f * width, -7}},
               {kWhite.WithAlpha(0), kWhite.WithAlpha(0.22f)}, -14);
        s.Layer("Sunbeam", {x + 1, 5.3f}).Add<Sway>(Vec3(0, 0, 3), 7.f + i, 0.3f * i);
    });
}

// `direction` must be 1 or -1, since it also mirrors the fish, which are drawn facing right.
void PaintShoal(Sketch& s, float direction, Color color, float size) {
    constexpr float kLap = 2 * Sketch::kHalfWidth + 4;
    s.Across(3, [&](float x, int) {
        const float y = s.rng.Range(-1.f, 3.2f);
        for (int i = 0; i < 8; ++i) {
            // The eight fish are four places painted twice, the copy one kLap behind. After
            // drifting that far it stands exactly where the first one began.
            const int place = i / 2;
            const auto scope = s.Push(
                {x - direction * (kLap * (i % 2) + 0.55f * place), y + 0.45f * (place % 2) - 0.12f * place},
                size * direction);
            s.Fill({}, {{-0.3f, 0}, {-0.68f, 0.26f}, {-0.6f, 0}, {-0.68f, -0.26f}}, color)
                .Oval({}, {0.42f, 0.23f}, color);
        }
    });
    s.Layer("Shoal").Add<Drift>(Vec3(direction * size * 0.7f, 0, 0), kLap);
}

void PaintKelp(Sketch& s, float height, Paint paint) {
    constexpr int kSteps = 14;
    Outline outline(2 * kSteps + 1);
    for (int i = 0; i <= kSteps; ++i) {
        const float t = 1.f * i / kSteps, bend = 0.14f * std::sin(t * height * 4),
                    width = 0.17f * std::sqrt(1 - t * t);
        outline[i] = {bend + width, t * height};
        // At the last step the width is 0 and both sides write point 14, the tip.
        outline[2 * kSteps - i] = {bend - width, t * height};
    }
    s.Fill({}, outline, paint);
}

void PaintCoral(Sketch& s, Color color) {
    const Paint paint{color, Paler(color, 0.25f)};
    for (float side : {-1.f, 1.f}) {
        s.Pill({0.25f * side, 0.5f + 0.1f * side}, {0.2f, 0.75f}, color, -50 * side);
        s.Pill({0.48f * side, 0.92f + 0.1f * side}, {0.2f, 0.65f}, paint, -5 * side);
    }
    s.Pill({0, 0.65f}, {0.25f, 1.5f}, paint);
}

void PaintSeabed(Sketch& s) {
    constexpr std::array kCorals{kPink, kOrange, kPurpleLight, kRedLight};
    s.Across(9, [&](float x, int i) {
        if (std::abs(x) < 1.5f) return;
        const auto scope = s.Push({x, kSeabed.At(x) - 0.1f}, s.rng.Range(0.7f, 1.15f) * (i % 2 ? -1 : 1));
        PaintCoral(s, kCorals[i % kCorals.size()]);
        s.Oval({0.8f, 0.05f}, {0.55f, 0.42f}, {Rgb(0x4868B8), Rgb(0x7898DC)});
    });
    // Painted after the coral, so that the sand covers its feet, which start 0.1 below this same
    // swell.
    s.Ridge(kSeabed, -5.5f, {Rgb(0xDDB878), Rgb(0xFBE8B0)});
    s.Across(24, [&](float x, int i) {
        const Vec2 at(x, s.rng.Range(-4.85f, -4.35f));
        if (i % 5 == 2) {
            s.Fill(at, StarOutline(0.27f, 0.12f), kCorals[i % kCorals.size()], 25.f * i);
        } else {
            s.Oval(at, Vec2(0.13f, 0.07f) * s.rng.Range(0.6f, 1.3f), i % 2 ? kCream : Rgb(0xCCA468));
        }
    });
    s.Layer("Seabed");
}

}  // namespace

void PaintUnderwater(Sketch& s) {
    // Each part ends just below the lowest dip of the next: the water stops at -3.2 and the far
    // reef dips to -3.0; that reef stops at -3.8 and the near one dips to -3.65. A higher or
    // lower-lying swell can open a gap.
    s.Band(-3.2f, 5.5f, {kDeep, kBright});
    s.Ridge(kFarReef, -3.8f, {Rgb(0x1466BC), Rgb(0x1C7CC8)})
        .Ridge(kNearReef, -4.3f, {Rgb(0x104CA0), Rgb(0x1660B4)});
    s.Layer("Water");
    s.Ridge({4.6f, 0.1f, 2.2f}, 5.5f, {Paler(kBright, 0.7f), Paler(kBright, 0.25f)})
        .Layer("Surface")
        .Add<Bob>(Vec3(0.5f, 0.04f, 0), 6.f);
    PaintShoal(s, -1, Rgb(0x1F88CC), 0.42f);
    PaintShoal(s, 1, Rgb(0x74D8F0), 0.55f);
    PaintSunbeams(s);
    s.Across(16, [&](float x, int i) {
        // Taller towards the sides, which leaves the middle open: 1.1 to 1.8 at the centre, 3.5 to
        // 4.2 at x = 10.
        PaintKelp(s, s.rng.Range(1.1f, 1.8f) + 0.24f * std::abs(x),
                  i % 2 ? Paint{kTealDark, kTeal} : Paint{kGreenDark, kGreenLight});
        s.Layer("Kelp", {x, -4.4f}).Add<Sway>(Vec3(0, 0, 5), s.rng.Range(3.5f, 5.f), s.rng.Value());
    });
    PaintFlow(s, 26, 0.55f,
              [&](Vec2 at, int i) { s.Circle(at, 0.04f + 0.025f * (i % 3), kWhite.WithAlpha(0.35f)); });
    PaintSeabed(s);
}

}  // namespace trellis::art
