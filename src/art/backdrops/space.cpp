/*
 * Paints a night sky from back to front: a gradient, see-through clouds of colour, two flows of
 * stars, then five planets. Each planet is drawn at unit size round the origin and scaled by Push,
 * and its own layer carries it to its place and lets it bob.
 */
#include "art/backdrops/pictures.h"
#include "art/curves.h"
#include "art/motion.h"
#include "art/shapes.h"

namespace trellis::art {
namespace {

/// The far or the near half of a planet's ring.
void PaintHalfRing(Sketch& s, float startDegrees) {
    constexpr int kSteps = 20;
    Outline outline(2 * kSteps + 2);
    for (int i = 0; i <= kSteps; ++i) {
        const Vec2 way = shapes::OnCircle(startDegrees + 180.f * i / kSteps);
        outline[i] = way * Vec2(1.95f, 0.5f);
        // Filled from the end backwards, so that the outline runs out along one arc and home along
        // the other: step 0 sets points 0 and 41, step 20 sets 20 and 21.
        outline[2 * kSteps + 1 - i] = way * Vec2(1.4f, 0.3f);
    }
    s.Fill({}, outline, Rgb(0xF5CE9C));
}

void PaintPlanet(Sketch& s, Vec2 at, float radius, Color color, bool ringed) {
    {
        const auto scope = s.Push({}, radius, 18);
        if (ringed) PaintHalfRing(s, 0);
        // The paler disc is off centre but stays within the dark one, as 0.122 + 0.87 is just
        // under 1. That leaves a shaded rim.
        s.Circle({}, 1, Deeper(color, 0.35f)).Circle({-0.07f, 0.1f}, 0.87f, {color, Paler(color, 0.3f)});
        if (ringed) {
            s.Pill({-0.1f, 0.5f}, {1.1f, 0.13f}, Paler(color, 0.5f))
                .Pill({0.05f, 0.18f}, {1.3f, 0.16f}, Deeper(color, 0.1f));
            PaintHalfRing(s, 180);
        } else {
            for (const Vec3& crater :
                 {Vec3(-0.35f, 0.35f, 0.2f), Vec3(0.3f, -0.05f, 0.26f), Vec3(-0.3f, -0.3f, 0.12f)}) {
                s.Circle(crater, crater.z, {Deeper(color, 0.08f), Deeper(color, 0.22f)});
            }
        }
    }
    s.Layer("Planet", at).Add<Bob>(Vec3(0.05f, 0.14f, 0), s.rng.Range(7.f, 11.f), s.rng.Value());
}

}  // namespace

void PaintSpace(Sketch& s) {
    s.Band(-5.5f, 0, {Rgb(0x48268C), Rgb(0x221C68)})
        .Band(0, 5.5f, {Rgb(0x221C68), Rgb(0x0F1444)})
        .Layer("Night");
    s.Glow({-5, -2}, {6, 3.5f}, kPink.WithAlpha(0.3f)).Glow({5.5f, 1.5f}, {6, 3.2f}, kBlue.WithAlpha(0.32f));
    s.Layer("Nebula").Add<Bob>(Vec3(0.6f, 0.2f, 0), 24.f);
    PaintFlow(s, 150, -0.08f, [&](Vec2 at, int i) {
        // Five corners do at this size; Circle would spend 9 or 10 on each dot.
        s.Fill(at, EllipseOutline(Vec2(0.016f + 0.007f * (i % 3)), 5), i % 2 ? kPaleLilac : kBlueLight);
    });
    PaintFlow(s, 34, -0.2f, [&](Vec2 at, int i) {
        const float size = 0.08f + 0.035f * (i % 4);
        s.Fill(at, StarOutline(size, size * 0.3f, 4), i % 3 ? kWhite : kYellowLight);
    });
    PaintPlanet(s, {5.4f, 2.3f}, 0.9f, Rgb(0xE88858), true);
    PaintPlanet(s, {-5.9f, -2.7f}, 1.3f, Rgb(0x2CA4B8), false);
    PaintPlanet(s, {-3.8f, 3}, 0.36f, Rgb(0xA89CDC), false);
    PaintPlanet(s, {9.6f, -3}, 0.7f, Rgb(0xD860A8), false);
    PaintPlanet(s, {-10.2f, 2.2f}, 0.5f, Rgb(0x7C74E0), true);
}

}  // namespace trellis::art
