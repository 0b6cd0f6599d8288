/*
 * Paints the open-country themes from back to front: sky and sun, clouds, peaks, hills, landmarks,
 * ground, framing trees, and last what grows or falls in front. `ColorsOf` turns the theme into a
 * `Season`, which the painters share as their palette. Still shapes pile up until a `Layer` call
 * closes them into one object, while moving parts need a layer of their own, so anything painted
 * earlier must be closed first or it would move too. Buildings and trees are painted with their
 * foot at the origin and put in place by `Push`, whose effect lasts as long as the returned scope.
 */
#include "art/backdrops/pictures.h"
#include "art/curves.h"
#include "art/motion.h"
#include "art/shapes.h"

namespace trellis::art {
namespace {

// `ColorsOf` fills this by position, so the order of the fields is bound to the order of its
// lists. A `Paint` names its bottom colour first and its top colour second.
struct Season {
    Paint sky;
    Color sun;
    Vec2 sunAt;
    float sunRadius;
    Paint clouds;
    Color peaks;
    Color farHills;
    Color nearHills;
    Color ground;
    // Indexed with 0 to 2 by the trees, the reeds and the falling leaves; the lake's lily pads use
    // entry 1.
    std::array<Color, 3> leaves;
    // Sunset alone replaces this, since its trees are nearly silhouettes.
    Color trunk = kWoodDark;
};

// These curves serve both to paint the ridges and, through `At`, to find the height at which trees
// and buildings stand, so a changed hill takes its trees and most of its buildings along.
constexpr Swell kFarHills{-1.25f, 0.55f, 9, 2.2f}, kNearHills{-2.35f, 0.45f, 12, 4.6f},
    kGround{-3.55f, 0.1f, 8};

Season ColorsOf(BackdropTheme season) {
    switch (season) {
        case BackdropTheme::Marsh:
            return {{Rgb(0xF2FBD8), Rgb(0x52C0E8)},
                    Rgb(0xFFF8C8),
                    {-4.2f, 2.6f},
                    0.75f,
                    {Rgb(0xD8F2F2), kWhite},
                    Rgb(0x9CCFD4),
                    Rgb(0x86CBA8),
                    Rgb(0x58C4D8),
                    Rgb(0x5CB454),
                    {Rgb(0x35A56C), Rgb(0x5CBC62), Rgb(0x2C9478)}};
        case BackdropTheme::Autumn:
            return {{Rgb(0xFFEBD4), Rgb(0x70B8FF)},
                    Rgb(0xFFF4C0),
                    {4.4f, 2.2f},
                    0.8f,
                    {Rgb(0xFBE6DA), kWhite},
                    Rgb(0xBCB0D8),
                    Rgb(0xEEC888),
                    Rgb(0xE0B455),
                    Rgb(0xB0B442),
                    {kOrange, Rgb(0xE8583C), Rgb(0xF9BC30)}};
        case BackdropTheme::Winter:
            return {{Rgb(0xEEF4FF), Rgb(0x62A4EC)},
                    Rgb(0xFFFCEA),
                    {-4.4f, 2.4f},
                    0.7f,
                    {Rgb(0xD8E6FC), kWhite},
                    Rgb(0x82A2E0),
                    Rgb(0xB4CEF5),
                    Rgb(0xD3E4FC),
                    kSnow,
                    {Rgb(0x2A8E96), Rgb(0x3CA4A4), Rgb(0x2B7A96)}};
        case BackdropTheme::Sunset:
            return {{Rgb(0xFFC070), Rgb(0x9060E0)},
                    Rgb(0xFFF0B0),
                    {1.2f, 0.35f},
                    1.45f,
                    {Rgb(0xFF9C9C), Rgb(0xFFD6B8)},
                    Rgb(0xE08C9C),
                    Rgb(0xB86CA4),
                    Rgb(0x84529E),
                    Rgb(0x52408C),
                    {Rgb(0x543A8A), Rgb(0x684294), Rgb(0x443480)},
                    Rgb(0x342868)};
        // Meadow has no case of its own and ends up here.
        default:
            return {{Rgb(0xDDF5FF), Rgb(0x45AAF7)},
                    Rgb(0xFFEE88),
                    {4.4f, 3},
                    0.8f,
                    {Rgb(0xD6EBFF), kWhite},
                    Rgb(0x9CC2EC),
                    Rgb(0x9EDA9C),
                    Rgb(0x8CD45E),
                    Rgb(0x62BE48),
                    {kGreen, Rgb(0x6CC440), Rgb(0x2CA662)}};
    }
}

void PaintSky(Sketch& s, const Season& season) {
    // Both bands use this colour at height 2, where they meet, so no seam shows. The sky's
    // painting stops at -2; the land has to cover what is below.
    const Color middle = Mix(Mix(season.sky.bottom, season.sky.top, 0.55f), season.clouds.bottom, 0.25f);
    s.Band(-2, 2, {season.sky.bottom, middle}).Band(2, 5.5f, {middle, season.sky.top});
    // Closes the sky before the sun is painted; otherwise the sky would join the sun's first layer
    // and spin with the rays.
    s.Layer("Sky");
    PaintSun(s, season.sunAt, season.sunRadius, season.sun);
}

void PaintPeaks(Sketch& s, const Season& season) {
    // The foot is blended 65% into the colour of the low sky, so the mountains seem to rise out of
    // haze.
    const Color foot = Mix(season.peaks, season.sky.bottom, 0.65f),
                snow = Mix(season.clouds.top, season.peaks, 0.1f);
    s.Across(9, [&](float x, int i) {
        // Even peaks are always the higher ones: their tips reach 2.64 to 3.42 above the foot,
        // those of odd peaks 1.89 to 2.44.
        const auto scope = s.Push({x, -2}, s.rng.Range(0.85f, 1.1f) * (i % 2 ? 0.75f : 1.05f));
        s.Fill({}, {{-3.2f, 0}, {3.2f, 0}, {0.16f, 2.9f}, {0, 2.96f}, {-0.16f, 2.9f}}, {foot, season.peaks});
        // The shaded right flank goes over the body and shares its right-hand slope and summit, so
        // those points must change in both outlines.
        s.Fill({}, {{0.7f, 0}, {3.2f, 0}, {0.16f, 2.9f}, {0.1f, 2}, {0.6f, 1.3f}},
               {foot, Deeper(season.peaks, 0.12f)});
        // The cap ends on the body's own summit points. At height 2.2 the slope lies at x = 3.2 -
        // 3.04 * 2.2 / 2.9, about 0.89, so the corners at 0.9 just reach the edge.
        s.Fill({},
               {{-0.9f, 2.2f},
                {-0.45f, 2.05f},
                {-0.2f, 2.3f},
                {0.15f, 1.98f},
                {0.45f, 2.28f},
                {0.9f, 2.2f},
                {0.16f, 2.9f},
                {0, 2.96f},
                {-0.16f, 2.9f}},
               snow);
    });
}

// The trunk goes 0.15 below the origin, so the tree still looks rooted where the slope falls away.
// Snow is only a white upper end of each tier's gradient.
void PaintPine(Sketch& s, Color leaves, Color trunk, bool snowy) {
    s.Rect({0, 0.15f}, {0.18f, 0.6f}, trunk);
    // Tiers are painted upwards, each hiding the tip of the one below: the lowest spans 0.35 to
    // 1.30 and the next starts at 0.83. Their half widths are 0.68, 0.52 and 0.36.
    for (int tier = 0; tier < 3; ++tier) {
        const float reach = 0.68f - 0.16f * tier;
        const Vec2 at(0, 0.35f + 0.48f * tier);
        s.Fill(at, {{-reach, 0}, {0, -0.07f}, {reach, 0}, {0, 0.95f}},
               {leaves, snowy ? kWhite : Paler(leaves, 0.3f)});
    }
}

void PaintLeafyTree(Sketch& s, Color leaves, Color trunk) {
    s.Fill({}, {{-0.15f, -0.15f}, {0.15f, -0.15f}, {0.07f, 1}, {-0.07f, 1}}, trunk);
    // The darker clumps come first so that the crown and the front lobes overlap them and give the
    // tree depth.
    s.Circle({-0.42f, 1.05f}, 0.44f, Deeper(leaves, 0.12f))
        .Circle({0.44f, 1.08f}, 0.42f, Deeper(leaves, 0.12f));
    s.Circle({0, 1.48f}, 0.54f, {leaves, Paler(leaves, 0.18f)});
    s.Circle({-0.36f, 1.26f}, 0.36f, {leaves, Paler(leaves, 0.14f)})
        .Circle({0.3f, 1.14f}, 0.38f, {Deeper(leaves, 0.05f), Paler(leaves, 0.1f)});
    for (const Vec2& at : {Vec2(-0.15f, 1.75f), Vec2(0.22f, 1.62f), Vec2(-0.45f, 1.3f), Vec2(0.35f, 1.18f),
                           Vec2(-0.05f, 1.35f)}) {
        // The tilt follows the position, so the highlights fan out over the crown: about 0 degrees
        // at x = -0.45 and 71.5 at x = 0.35.
        s.Oval(at, {0.07f, 0.035f}, Paler(leaves, 0.35f), 40 + 90 * at.x);
    }
}

// The index picks both the leaf colour and the shape and must not be negative. Outside winter,
// remainder 2 is a pine and 0 and 1 are leafy trees, so those pines always wear `leaves[2]`.
// `haze` blends leaves and trunk towards the far hills: 0.55 on those hills, 0.2 on the near ones
// and 0 for the framing trees.
void PaintTree(Sketch& s, BackdropTheme kind, const Season& season, int index, float haze) {
    const Color leaves = Mix(season.leaves[index % 3], season.farHills, haze),
                trunk = Mix(season.trunk, season.farHills, haze);
    const bool winter = kind == BackdropTheme::Winter;
    winter || index % 3 == 2 ? PaintPine(s, leaves, trunk, winter) : PaintLeafyTree(s, leaves, trunk);
}

// Takes the place of the near hills in the marsh, so `nearHills` is the colour of the water there.
// Each third index is a lily pad with a flower, the others are glints on the water.
void PaintLake(Sketch& s, const Season& season) {
    s.Band(-3.8f, -1.9f, {season.nearHills, Paler(season.nearHills, 0.55f)});
    s.Across(22, [&](float x, int i) {
        const Vec2 at(x, s.rng.Range(-3.3f, -2.15f));
        if (i % 3) {
            s.Pill(at, {s.rng.Range(0.5f, 1.3f), 0.06f}, Paler(season.nearHills, 0.7f));
        } else {
            s.Oval(at, {0.42f, 0.11f}, season.leaves[1])
                .Fill(at + Vec2(0, 0.1f), StarOutline(0.17f, 0.09f, 7), kPinkLight);
        }
    });
}

void PaintHills(Sketch& s, BackdropTheme kind, const Season& season) {
    s.Ridge(kFarHills, -3, {Paler(season.farHills, 0.25f), season.farHills});
    s.Across(24, [&](float x, int i) {
        // Skips about three trees in ten, which breaks up the even spacing that `Across` would
        // otherwise show.
        if (s.rng.Chance(0.3f)) return;
        // The foot is sunk by up to 0.3 below the ridge line, so trees stand at different depths
        // on the slope and none floats above it.
        const auto scope = s.Push({x, kFarHills.At(x) - s.rng.Range(0.f, 0.3f)}, s.rng.Range(0.26f, 0.4f));
        PaintTree(s, kind, season, i, 0.55f);
    });
    // The marsh stops here: its lake replaces both the near ridge and the trees on it.
    if (kind == BackdropTheme::Marsh) return PaintLake(s, season);
    s.Ridge(kNearHills, -3.8f, {Paler(season.nearHills, 0.2f), season.nearHills});
    s.Across(12, [&](float x, int i) {
        // Keeps the middle of the near hills free of trees.
        if (std::abs(x) < 2.5f) return;
        const auto scope = s.Push({x, kNearHills.At(x) - s.rng.Range(0.1f, 0.4f)}, s.rng.Range(0.6f, 0.85f));
        PaintTree(s, kind, season, i, 0.2f);
    });
}

// `left` and `right` are the eaves and `height` is measured from the point midway between them.
// The larger, darker triangle is painted first and stays visible as a rim. For the farmhouse,
// eaves at 0.88 and a height of 0.7 put the ridge at 1.58.
void PaintRoof(Sketch& s, Vec2 left, Vec2 right, float height, Color color) {
    const Vec2 top = (left + right) / 2.f + Vec2(0, height);
    s.Fill({}, {left - Vec2(0.08f, 0.04f), right + Vec2(0.08f, -0.04f), top + Vec2(0, 0.06f)},
           Deeper(color, 0.3f))
        .Fill({}, {left, right, top}, {Deeper(color, 0.1f), Paler(color, 0.15f)});
}

void PaintWindow(Sketch& s, Vec2 at, Color glass) {
    // The pane is 0.06 smaller than the frame each way, which leaves a border of 0.03 on each
    // side.
    s.Rect(at, {0.24f, 0.26f}, kWoodDark).Rect(at, {0.18f, 0.2f}, glass);
}

void PaintWindmill(Sketch& s, Vec2 foot, float scale) {
    // Worked out in the picture's units because it places a layer, while the tower is painted in
    // units of its own under `Push`.
    const Vec2 hub = foot + Vec2(0, 1.75f * scale);
    {
        const auto scope = s.Push(foot, scale);
        s.Fill({}, {{-0.45f, 0}, {0.45f, 0}, {0.27f, 1.6f}, {-0.27f, 1.6f}}, Shaded(kCream, 0.15f));
        PaintRoof(s, {-0.36f, 1.56f}, {0.36f, 1.56f}, 0.55f, kRed);
        s.Pill({0, 0.22f}, {0.24f, 0.44f}, kWoodDark).Circle({0, 1.05f}, 0.1f, kBlueLight);
    }
    // The inner scope has ended, so the sails are no longer offset by the foot. This call keeps
    // the tower out of the layer that spins.
    s.Layer("Mill");
    for (int i = 0; i < 4; ++i) {
        // Blades are painted around the origin, which becomes the hub, so they turn about it. The
        // cloth spans x 0.01 to 0.25 on one side of the arm, and the two battens have the same
        // ends.
        const auto blade = s.Push({}, scale, 90.f * i + 20);
        s.Line({}, {0, 1.45f}, 0.07f, kWoodDark).Rect({0.13f, 0.85f}, {0.24f, 1.05f}, kCream);
        s.Line({0.01f, 0.5f}, {0.25f, 0.5f}, 0.03f, kWood).Line({0.01f, 0.85f}, {0.25f, 0.85f}, 0.03f, kWood);
    }
    s.Circle({}, 0.13f * scale, kWoodDark);
    s.Layer("Sails", hub).Add<Spin>(Vec3(0, 0, -28));
}

void PaintFarmhouse(Sketch& s, Vec2 foot, float scale, Color walls, Color roof) {
    const auto scope = s.Push(foot, scale);
    // The chimney is painted before the roof, which hides its lower part: it rises to 1.5 while
    // the roof at x = 0.45 reaches about 1.23.
    s.Rect({0, 0.45f}, {1.5f, 0.9f}, Shaded(walls, 0.15f)).Rect({0.45f, 1.25f}, {0.16f, 0.5f}, kClay);
    PaintRoof(s, {-0.9f, 0.88f}, {0.9f, 0.88f}, 0.7f, roof);
    s.Pill({0, 0.28f}, {0.3f, 0.56f}, kWoodDark);
    for (float x : {-0.48f, 0.48f}) PaintWindow(s, {x, 0.52f}, kPaleLemon);
}

void PaintBarn(Sketch& s, Vec2 foot, float scale) {
    const auto scope = s.Push(foot, scale);
    s.Fill({}, {{-0.8f, 0}, {0.8f, 0}, {0.8f, 0.9f}, {0, 1.45f}, {-0.8f, 0.9f}}, Shaded(kRedDark, 0.1f));
    // A strip 0.12 high that follows the gable and juts 0.12 past each wall as the edge of the
    // roof.
    s.Fill({}, {{-0.92f, 0.86f}, {0, 1.52f}, {0.92f, 0.86f}, {0.92f, 0.98f}, {0, 1.64f}, {-0.92f, 0.98f}},
           kCream);
    // The red panel lies 0.06 inside the cream one, leaving a frame. The cross below runs between
    // the panel's corners, so its ends must change with the panel's size.
    s.Rect({0, 0.36f}, {0.7f, 0.72f}, kCream).Rect({0, 0.36f}, {0.58f, 0.6f}, kRed);
    s.Line({-0.29f, 0.06f}, {0.29f, 0.66f}, 0.06f, kCream)
        .Line({0.29f, 0.06f}, {-0.29f, 0.66f}, 0.06f, kCream);
    s.Rect({1.15f, 0.75f}, {0.5f, 1.5f}, Shaded(kSilver, 0.2f)).Circle({1.15f, 1.5f}, 0.25f, kSilver);
    for (float x : {-1.3f, -1.8f}) s.Circle({x, 0.2f}, 0.22f, {kYellowDark, kYellow});
}

void PaintLighthouse(Sketch& s, Vec2 foot, float scale) {
    // The lamp room is centred near 2.22 in the tower's own units; the glow is placed there as a
    // separate layer so that only the light pulses.
    const Vec2 lamp = foot + Vec2(0, 2.25f * scale);
    {
        const auto scope = s.Push(foot, scale);
        s.Fill({}, {{-0.7f, -0.1f}, {0.8f, -0.1f}, {0.5f, 0.2f}, {-0.45f, 0.25f}}, kStone);
        for (int band = 0; band < 4; ++band) {
            // Each band ends as wide as the next begins, so the tower tapers without steps: band 1
            // goes from a half width of 0.32 to 0.28, where band 2 starts.
            const float y0 = 0.5f * band, y1 = y0 + 0.5f, w0 = 0.36f - 0.04f * band, w1 = w0 - 0.04f;
            s.Fill({}, {{-w0, y0}, {w0, y0}, {w1, y1}, {-w1, y1}}, Shaded(band % 2 ? kCream : kRed, 0.12f));
        }
        s.Rect({0, 2.05f}, {0.5f, 0.08f}, kInk).Rect({0, 2.22f}, {0.3f, 0.28f}, kYellowLight);
        PaintRoof(s, {-0.24f, 2.36f}, {0.24f, 2.36f}, 0.26f, kRedDark);
    }
    s.Layer("Lighthouse");
    s.Glow({}, Vec2(0.9f * scale), kYellowLight.WithAlpha(0.8f));
    s.Layer("Lamp", lamp).Add<Pulse>(0.25f, 2.5f);
}

void PaintSailboat(Sketch& s, float y, float scale, Color sail) {
    constexpr float kLap = 2 * Sketch::kHalfWidth + 4;
    // The second boat is one lap to the left, so the layer's drift to the right brings it to where
    // the first one started.
    for (float x : {-3.f, -3.f - kLap}) {
        const auto scope = s.Push({x, y}, scale);
        s.Fill({}, {{-0.6f, 0.2f}, {0.6f, 0.2f}, {0.4f, -0.05f}, {-0.45f, -0.05f}}, Shaded(kWood, 0.2f));
        s.Line({0, 0.2f}, {0, 1.3f}, 0.04f, kWoodDark)
            .Fill({}, {{0.05f, 0.3f}, {0.55f, 0.3f}, {0.05f, 1.25f}},
                  {Deeper(sail, 0.05f), Paler(sail, 0.3f)})
            .Fill({}, {{-0.05f, 0.35f}, {-0.42f, 0.35f}, {-0.05f, 1.05f}}, kCream);
    }
    Object& boat = s.Layer("Sailboat");
    boat.Add<Drift>(Vec3(0.22f, 0, 0), kLap);
    boat.Add<Sway>(Vec3(0, 0, 3), 3.f);
}

void PaintCabin(Sketch& s, Vec2 foot, float scale) {
    // Just above the chimney's top at 1.525, so the smoke starts at its mouth.
    const Vec2 chimney = foot + Vec2(0.42f, 1.55f) * scale;
    {
        const auto scope = s.Push(foot, scale);
        s.Rect({0.42f, 1.25f}, {0.2f, 0.55f}, kStone);
        s.Rect({0, 0.42f}, {1.4f, 0.84f}, Shaded(kWoodDark, 0.1f));
        for (float y : {0.15f, 0.35f, 0.55f, 0.75f})
            s.Line({-0.7f, y}, {0.7f, y}, 0.03f, Deeper(kWoodDark, 0.2f));
        PaintRoof(s, {-0.88f, 0.8f}, {0.88f, 0.8f}, 0.65f, kSnow);
        s.Pill({-0.3f, 0.26f}, {0.28f, 0.52f}, Deeper(kWoodDark, 0.3f));
        PaintWindow(s, {0.3f, 0.45f}, kYellowLight);
        s.Oval({0, -0.05f}, {1.1f, 0.12f}, kWhite);
    }
    s.Layer("Cabin");
    // Puffs grow and fade as they climb: the opacity falls from 0.8 to 0.35, while the x values 0,
    // 0.22, 0.2 and 0.42 make the column zigzag.
    for (int i = 0; i < 4; ++i)
        s.Circle({0.12f * (i % 2) + 0.1f * i, 0.35f * i}, (0.12f + 0.05f * i) * scale,
                 Rgb(0xE8EEF7).WithAlpha(0.8f - 0.15f * i));
    s.Layer("Smoke", chimney).Add<Bob>(Vec3(0.08f, 0.12f, 0), 3.f);
}

void PaintSnowman(Sketch& s, Vec2 foot, float scale) {
    const auto scope = s.Push(foot, scale);
    s.Circle({0, 0.35f}, 0.38f, Shaded(kSnow, 0.1f)).Circle({0, 0.92f}, 0.26f, Shaded(kSnow, 0.1f));
    s.Rect({0, 1.2f}, {0.36f, 0.06f}, kInk).Rect({0, 1.34f}, {0.24f, 0.24f}, kInk);
    s.Fill({0, 0.92f}, {{0, 0.03f}, {0.3f, -0.02f}, {0, -0.05f}}, kOrange)
        .Line({0.2f, 0.55f}, {0.62f, 0.85f}, 0.04f, kWoodDark);
    // The scarf comes last and covers the seam where the head, down to 0.66, overlaps the body, up
    // to 0.73.
    s.Line({-0.24f, 0.74f}, {0.22f, 0.7f}, 0.08f, kRed);
}

void PaintCastle(Sketch& s, Vec2 foot, float scale, Color stone) {
    const auto scope = s.Push(foot, scale);
    s.Rect({0, 0.55f}, {1.8f, 1.1f}, stone);
    // The middle tower comes last so that it stands in front. Its height of 2.1 and the roof's
    // 0.55 put the tip at 2.65, where the flagpole starts.
    for (float x : {-0.9f, 0.9f, 0.f}) {
        const float height = x == 0 ? 2.1f : 1.6f;
        s.Rect({x, height / 2}, {0.5f, height}, Deeper(stone, 0.08f));
        PaintRoof(s, {x - 0.32f, height}, {x + 0.32f, height}, 0.55f, Rgb(0x4A3484));
        s.Rect({x, height * 0.65f}, {0.12f, 0.2f}, kYellowLight);
    }
    for (float x : {-0.5f, -0.25f, 0.25f, 0.5f}) s.Rect({x, 1.12f}, {0.14f, 0.16f}, stone);
    s.Pill({0, 0.25f}, {0.4f, 0.5f}, Rgb(0x2A1E58)).Line({0, 2.65f}, {0, 3.05f}, 0.03f, stone);
    s.Fill({0, 3.05f}, {{0, 0}, {0.3f, -0.08f}, {0, -0.16f}}, kYellow);
}

/// Each season has its own landmarks, some of which move.
void PaintLandmarks(Sketch& s, BackdropTheme kind, const Season& season) {
    // A foot is sunk below the hill's height at its middle, because the ground may fall away under
    // a wide building. The cabin and the snowman ask for more than the usual 0.15.
    const auto near = [](float x, float sink = 0.15f) { return Vec2(x, kNearHills.At(x) - sink); };
    const auto far = [](float x) { return Vec2(x, kFarHills.At(x) - 0.1f); };
    switch (kind) {
        case BackdropTheme::Marsh:
            // The marsh has no near ridge to stand on, so the lighthouse and the boat are given
            // fixed heights in and by the lake.
            PaintLighthouse(s, {4.7f, -2.05f}, 0.85f);
            PaintFarmhouse(s, far(-4.2f), 0.5f, kCream, kBlue);
            // Still landmarks must be closed here, before the painters below, or they would sail,
            // fly or drift along with the next layer.
            s.Layer("Landmarks");
            PaintSailboat(s, -2.75f, 0.7f, kOrange);
            PaintBirds(s, Deeper(season.peaks, 0.45f));
            break;
        case BackdropTheme::Autumn:
            // The windmill closes a layer as soon as its tower is painted, so the barn ends up in
            // the "Mill" layer with it.
            PaintBarn(s, near(-4.2f), 0.8f);
            PaintWindmill(s, far(4.6f), 0.55f);
            s.Layer("Landmarks");
            PaintBalloons(s, 2);
            break;
        case BackdropTheme::Winter:
            PaintCabin(s, near(4.3f, 0.25f), 0.85f);
            PaintSnowman(s, near(-3.7f, 0.3f), 0.65f);
            s.Layer("Landmarks");
            PaintBirds(s, Deeper(season.peaks, 0.4f), 1);
            break;
        case BackdropTheme::Sunset:
            PaintCastle(s, far(-4.4f), 0.75f, Rgb(0x8C64B4));
            s.Layer("Landmarks");
            PaintBirds(s, Rgb(0x4A2E78), 3);
            PaintBalloons(s, 2, 0.8f);
            break;
        default:
            PaintWindmill(s, near(4.3f), 0.9f);
            PaintFarmhouse(s, near(-4.5f), 0.75f, kPaleLemon, kRed);
            s.Layer("Landmarks");
            PaintBalloons(s, 3);
    }
}

void PaintFlower(Sketch& s, Vec2 at, Color petals) {
    // Five petals 72 degrees apart, starting at 18 so that one points straight up; the centre is
    // painted over their inner ends.
    for (int i = 0; i < 5; ++i) s.Circle(at + shapes::OnCircle(18 + 72.f * i) * 0.09f, 0.065f, petals);
    s.Circle(at, 0.055f, kOrangeLight);
}

void PaintGround(Sketch& s, BackdropTheme kind, const Season& season) {
    const Color blade = Deeper(season.ground, kind == BackdropTheme::Winter ? 0.08f : 0.16f);
    s.Ridge(kGround, -4, Paler(season.ground, 0.25f));
    // The same wave as the pale strip above but 0.12 lower, which leaves an even light edge along
    // the top of the ground. Level, height and wavelength are taken from `kGround` to keep the two
    // parallel.
    s.Ridge({kGround.level - 0.12f, kGround.height, kGround.wavelength}, -5.5f, {blade, season.ground});
    s.Across(34, [&](float x, int i) {
        const Vec2 at(x, s.rng.Range(-4.85f, -3.95f));
        if (kind == BackdropTheme::Winter) {
            // Winter has only faint drifts of snow. Elsewhere each third index is a flower, except
            // at sunset, and the rest are tufts of grass.
            s.Oval(at, {0.4f, 0.05f}, Rgb(0xD4E3FA));
        } else if (i % 3 == 0 && kind != BackdropTheme::Sunset) {
            // Only multiples of 3 arrive here, so indices 3 and 9 are white and 0, 6 and 12 take
            // the season's colour.
            PaintFlower(s, at, i % 2 ? kWhite : kind == BackdropTheme::Autumn ? kRedLight : kPinkLight);
        } else {
            s.Fill(at,
                   {{-0.1f, 0},
                    {0.1f, 0},
                    {0.2f, 0.22f},
                    {0.05f, 0.1f},
                    {0, 0.3f},
                    {-0.05f, 0.1f},
                    {-0.2f, 0.2f}},
                   Deeper(blade, 0.12f));
        }
    });
}

void PaintReeds(Sketch& s, const Season& season) {
    s.Across(12, [&](float x, int i) {
        if (std::abs(x) < 2) return;
        // Three stems fan out from one root, turned by 9, 0 and -9 degrees; `stem + 1` stays
        // within the three leaf colours.
        for (int stem = -1; stem <= 1; ++stem) {
            const auto scope = s.Push({0.15f * stem, 0}, s.rng.Range(0.75f, 1.15f), -9.f * stem);
            s.Fill({}, {{-0.08f, 0}, {0.08f, 0}, {0.22f, 0.7f}, {0.5f, 1.25f}, {0.1f, 0.75f}},
                   season.leaves[stem + 1]);
            s.Line({}, {0, 1.75f}, 0.05f, season.leaves[2])
                .Pill({0, 1.4f}, {0.16f, 0.48f}, {kWoodDark, kWood});
        }
        // Each clump is a layer rooted at its own foot, so it bends from there. The offset of 0.23
        // per index keeps the clumps from swaying in step.
        s.Layer("Reeds", {x, -3.9f}).Add<Sway>(Vec3(0, 0, 4), 3.5f, 0.23f * i);
    });
}

/// Large trees frame the picture at 16:9 and wider.
void PaintFrame(Sketch& s, BackdropTheme kind, const Season& season) {
    int index = 0;
    // The outer pair comes first and is smaller, so the larger inner trees stand in front of it.
    for (float x : {-11.2f, 10.9f, -8.f, 8.2f}) {
        {
            const auto scope = s.Push({}, index < 2 ? 1.7f : 2.1f);
            PaintTree(s, kind, season, index + 1, 0);
        }
        // The index moves on only here, after the size and the tree were chosen with the old
        // value. With `index + 1` passed on, the second tree, at 10.9, is a pine and the others
        // are leafy outside winter.
        s.Layer("Tree", {x, -3.7f}).Add<Sway>(Vec3(0, 0, 0.8f), 5.f, 0.3f * index++);
    }
}

}  // namespace

void PaintCountry(Sketch& s, BackdropTheme kind, std::optional<Vec2> sunAt) {
    Season season = ColorsOf(kind);
    // A position given by the caller wins over the season's own.
    season.sunAt = sunAt.value_or(season.sunAt);
    PaintSky(s, season);
    PaintClouds(s, season.clouds);
    PaintPeaks(s, season);
    PaintHills(s, kind, season);
    // Gathers the peaks, the hills and their trees, which all stand still, into one layer.
    s.Layer("Hills");
    PaintLandmarks(s, kind, season);
    PaintGround(s, kind, season);
    s.Layer("Land");
    PaintFrame(s, kind, season);
    if (kind == BackdropTheme::Marsh) PaintReeds(s, season);
    // What falls or rises comes last so that it passes in front of everything. Flakes have radii
    // of 0.03, 0.045 and 0.06 by index, so both copies made by `PaintFlow` are alike.
    if (kind == BackdropTheme::Winter)
        PaintFlow(s, 60, -0.5f, [&](Vec2 at, int i) { s.Circle(at, 0.03f + 0.015f * (i % 3), kWhite); });
    if (kind == BackdropTheme::Autumn) {
        PaintFlow(s, 26, -0.35f, [&](Vec2 at, int i) {
            s.Oval(at, {0.09f, 0.045f}, season.leaves[i % 3], 37.f * i);
        });
    }
    // The positive speed makes these sparks rise, unlike the snow and the leaves.
    if (kind == BackdropTheme::Sunset)
        PaintFlow(s, 24, 0.15f, [&](Vec2 at, int) { s.Glow(at, Vec2(0.09f), kYellowLight.WithAlpha(0.9f)); });
}

}  // namespace trellis::art
