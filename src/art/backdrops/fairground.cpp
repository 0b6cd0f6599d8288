/*
 * Paints the two show themes, a fair seen from a wooden floor and a theatre stage, which share the
 * floor boards and the valance. Both work from back to front and close the shapes with `Layer`
 * before a moving part begins, since whatever is still open joins the next layer. The curtains and
 * the valance come last on the stage because they hide the upper corners and the ends of what lies
 * behind.
 */
#include "art/backdrops/pictures.h"
#include "art/curves.h"
#include "art/motion.h"
#include "art/shapes.h"

namespace trellis::art {
namespace {

using shapes::OnCircle;

// The back edge of the floor in both themes: the boards start here, the stage wall and the fence
// stand on it, and the wheel's legs reach down to it.
constexpr float kFloorTop = -3.3f;
constexpr Color kVelvet = Rgb(0xDC3050);

void PaintFerrisWheel(Sketch& s, Vec2 hub, float radius) {
    constexpr int kSpokes = 12;
    const Color frame = Rgb(0xB4A8E8);
    for (float side : {-1.f, 1.f})
        s.Line(hub, {hub.x + side * radius * 0.55f, kFloorTop}, 0.14f, Deeper(frame, 0.1f));
    // Closes the legs so that they stay put while the wheel turns. The distant ridge painted just
    // before the wheel joins this layer too.
    s.Layer("Legs");
    // A step of one spoke is 30 degrees. The loop below also asks for spoke 12, which is 360
    // degrees and closes the rim.
    const auto rim = [&](float spoke) { return OnCircle(360 * spoke / kSpokes) * radius; };
    for (int i = 0; i < kSpokes; ++i) {
        s.Line({}, rim(i), 0.045f, frame)
            .Line(rim(i), rim(i + 1), 0.08f, frame)
            .Line(rim(i) * 0.6f, rim(i + 1) * 0.6f, 0.045f, frame);
    }
    // A second loop, so that the cabins cover the joints of the rim on both sides.
    for (int i = 0; i < kSpokes; ++i)
        s.Circle(rim(i), 0.27f, Paler(PlayColor(i), 0.4f)).Circle(rim(i), 0.13f, kCream);
    s.Fill({}, StarOutline(0.42f, 0.22f), kYellowLight).Layer("Wheel", hub).Add<Spin>(Vec3(0, 0, -5));
}

void PaintTent(Sketch& s, Vec2 at, float scale, Color color) {
    constexpr int kStripes = 7;
    const auto scope = s.Push(at, scale);
    s.Line({0, 2}, {0, 2.75f}, 0.04f, kCream).Fill({0, 2.45f}, {{0, 0}, {0.45f, 0.15f}, {0, 0.3f}}, kYellow);
    for (int i = 0; i < kStripes; ++i) {
        // Cuts the width from -1.4 to 1.4 into stripes of 0.4. The odd count gives both outer
        // stripes the tent's own colour.
        const float left = 2.8f * i / kStripes - 1.4f, right = left + 2.8f / kStripes,
                    middle = (left + right) / 2;
        const Color stripe = i % 2 ? kCream : color;
        s.Rect({middle * 0.9f, 0.5f}, {(right - left) * 0.9f, 1.2f}, {stripe, Deeper(stripe, 0.15f)});
        // Each roof panel narrows to 0.16 at height 1.65 and then to the tip. Stripe 0 spans -0.56
        // to -0.40 there and stripe 1 -0.40 to -0.24, so they meet; another number of stripes
        // needs another value than 0.08.
        s.Circle({middle, 1.1f}, 0.2f, stripe)
            .Fill({},
                  {{left, 1.1f},
                   {right, 1.1f},
                   {middle * 0.4f + 0.08f, 1.65f},
                   {0, 2.3f},
                   {middle * 0.4f - 0.08f, 1.65f}},
                  stripe);
    }
    s.Fill({}, {{-0.35f, -0.1f}, {0.35f, -0.1f}, {0, 0.8f}}, Deeper(color, 0.4f));
}

void PaintBoards(Sketch& s, Color wood) {
    constexpr int kBoards = 26;
    for (int i = 0; i < kBoards; ++i) {
        // Boards are one unit wide at the back, from -13 to 13, and 1.5 times as wide at the lower
        // edge, which makes the floor seem to come forward.
        const float left = i - kBoards / 2.f;
        const Color board = Paler(wood, s.rng.Range(0.f, 0.16f));
        s.Fill({},
               {{left, kFloorTop}, {left + 1, kFloorTop}, {(left + 1) * 1.5f, -5.5f}, {left * 1.5f, -5.5f}},
               {board, Deeper(board, 0.15f)});
    }
    s.Band(kFloorTop - 0.06f, kFloorTop + 0.08f, Deeper(wood, 0.35f));
}

/// Scallops along the top, with a string of bulbs.
void PaintValance(Sketch& s, Color first, Color second) {
    constexpr float kWidth = 1.1f;
    for (int i = -12; i <= 12; ++i) {
        const Color stripe = i % 2 ? second : first;
        // The gold disc is 0.03 larger and 0.07 lower than the stripe's disc, so it shows as a rim
        // along the bottom of the scallop.
        s.Circle({i * kWidth, 4.55f}, kWidth / 2 + 0.03f, kGold)
            .Circle({i * kWidth, 4.62f}, kWidth / 2, stripe);
    }
    // Needs its own loop: the cloth starts at 4.6 and covers the upper part of all scallops,
    // including the gold that would otherwise overlap a neighbour.
    for (int i = -12; i <= 12; ++i) {
        const Color stripe = i % 2 ? second : first;
        s.Rect({i * kWidth, 5.05f}, {kWidth, 0.9f}, {stripe, Deeper(stripe, 0.25f)});
    }
    s.Layer("Valance");
}

void PaintBunting(Sketch& s) {
    for (int swag = -2; swag < 2; ++swag) {
        const Path rope = SagPath({6.5f * swag, 4.3f, 0}, {6.5f * (swag + 1), 4.3f, 0}, 0.75f, 11);
        for (size_t i = 1; i < rope.size(); ++i) {
            const Vec2 left = rope[i - 1], right = rope[i];
            // A flag hangs between two neighbouring points of the rope, from 10% to 90% of the
            // way, which leaves a small gap to the next. The rope is drawn over its upper edge.
            s.Fill({},
                   {Lerp(left, right, 0.1f), Lerp(left, right, 0.9f), (left + right) * 0.5f - Vec2(0, 0.5f)},
                   Paler(PlayColor(i + swag), 0.15f));
            s.Line(left, right, 0.035f, kCream);
        }
    }
    s.Layer("Bunting").Add<Bob>(Vec3(0.04f, 0.03f, 0), 3.f);
}

// Paints one curtain as overlapping folds; a `side` of -1 puts the same folds on the left.
void PaintCurtain(Sketch& s, float side) {
    constexpr int kFolds = 9, kSteps = 12;
    const auto scope = s.Push({}, side);
    for (int fold = 0; fold < kFolds; ++fold) {
        Outline outline;
        // How far the fold is drawn outwards at the tie: 1.7 for the innermost and 0 for fold 6.
        // It is negative for the last two, which the `max` below turns into straight folds.
        const float x = 5.7f + 0.8f * fold, gather = 1.7f * (1 - fold / 6.f);
        for (int i = 0; i <= kSteps; ++i) {
            // The pull grows from 0 at the top to 1 at the tie, at -1.7, and eases to about 0.71
            // at the hem, so fold 0 runs from x 5.7 to 7.4 and back to 6.9. Below the tie the
            // power would have a negative base, hence the second formula.
            const float y = 5.5f - 0.8f * i,
                        pull = y > -1.7f ? 1 - std::pow((y + 1.7f) / 7.2f, 0.6f) : 1 + (y + 1.7f) * 0.12f;
            outline.emplace_back(x + std::max(0.f, gather) * pull, y);
        }
        // Walks back up over the points just made, shifted by one unit, to close the ribbon. Folds
        // start 0.8 apart, so each covers the edge of the one before.
        for (int i = kSteps; i >= 0; --i) outline.push_back(outline[i] + Vec2(1, fold % 2 ? 0.1f : 0));
        const Color cloth = fold % 2 ? Deeper(kVelvet, 0.2f) : kVelvet;
        s.Fill({}, outline, {Deeper(cloth, 0.25f), cloth});
    }
    s.Pill({8.1f, -1.65f}, {1.6f, 0.2f}, {kYellowDark, kYellow}, 8);
}

}  // namespace

void PaintFairground(Sketch& s) {
    s.Band(-2.5f, 1, {kPaleLemon, kPaleSky}).Band(1, 5.5f, {kPaleSky, Rgb(0x62BCFA)}).Layer("Sky");
    PaintClouds(s, {Rgb(0xDCEEFF), kWhite});
    s.Ridge({-1.7f, 0.45f, 10}, -3, {Rgb(0xC8ECB8), Rgb(0xA4DEB0)});
    PaintFerrisWheel(s, {-4.7f, 0.2f}, 2.2f);
    // Painted after the wheel so that the grass hides the feet of its legs.
    s.Ridge({-2.55f, 0.12f, 7}, -3.4f, {kGrass, kGrassLight});
    PaintTent(s, {4.9f, -2.8f}, 1.35f, kRedLight);
    PaintTent(s, {1.3f, -2.6f}, 0.7f, kBlueLight);
    PaintTent(s, {8.9f, -2.7f}, 0.95f, kPurpleLight);
    PaintTent(s, {-9.2f, -2.8f}, 1.15f, kOrangeLight);
    s.Band(-3.05f, -2.97f, kCloud);
    for (float x = -Sketch::kHalfWidth; x < Sketch::kHalfWidth; x += 0.4f) {
        s.Fill({x, kFloorTop}, {{-0.09f, 0}, {0.09f, 0}, {0.09f, 0.5f}, {0, 0.62f}, {-0.09f, 0.5f}},
               {kCloud, kWhite});
    }
    PaintBoards(s, Rgb(0xE0A462));
    s.Layer("Fair");
    PaintBunting(s);
    PaintValance(s, kRed, kCream);
}

void PaintStage(Sketch& s) {
    constexpr int kRays = 28;
    s.Band(kFloorTop, 5.5f, {Rgb(0x6A38B8), Rgb(0x261868)}).Layer("Wall");
    // Every second step is painted, giving 14 rays about 25.7 degrees apart. Each is some 12.6
    // degrees wide, so rays and gaps are nearly equal.
    for (int i = 0; i < kRays; i += 2) {
        const auto scope = s.Push({}, 1, 360.f * i / kRays);
        s.Fill({}, {{0, 0}, {1.05f, 9.5f}, {-1.05f, 9.5f}},
               {kPinkLight.WithAlpha(0.24f), kPinkLight.WithAlpha(0)});
    }
    s.Layer("Rays", {0, -1}).Add<Spin>(Vec3(0, 0, 3));
    s.Across(40, [&](float x, int i) {
        const float size = s.rng.Range(0.06f, 0.17f);
        s.Fill({x, s.rng.Range(-2.5f, 4.f)}, StarOutline(size, size * 0.45f),
               i % 2 ? kPurpleLight : kYellowLight, 20.f * i);
    });
    PaintBoards(s, Rgb(0xC88450));
    s.Layer("Floor");
    for (float side : {-1.f, 1.f}) {
        const Color light = side < 0 ? kTealLight : kYellowLight;
        // The beam starts at the origin, which the layer puts at the lamp, so it swings from
        // there. The tilt has the opposite sign of the side and turns both beams inwards.
        s.Fill({}, {{-0.2f, 0}, {0.2f, 0}, {1.7f, -9}, {-1.7f, -9}},
               {light.WithAlpha(0), light.WithAlpha(0.4f)}, -16 * side);
        // `6 + side` gives 5 on the left and 7 on the right, so the two lights do not swing in
        // step.
        s.Layer("Spotlight", {4.5f * side, 5}).Add<Sway>(Vec3(0, 0, 11), 6 + side, 0.f);
    }
    s.Glow({0, -4.15f}, {5.5f, 0.85f}, kPaleLemon.WithAlpha(0.6f)).Layer("Pool");
    // The curtains are not closed on their own; they join the valance's layer, which covers their
    // upper ends.
    for (float side : {-1.f, 1.f}) PaintCurtain(s, side);
    PaintValance(s, kVelvet, Deeper(kVelvet, 0.12f));
}

}  // namespace trellis::art
