/*
 * Builds the head, with its hair and hat, and the ponytail as a mesh of its own so that it can
 * swing. Nearly everything is placed by OnHead from degrees round, degrees up and a height above
 * the skin, so parts follow the skull's shape. Hair and hat crowns are both shells drawn from a
 * lower edge up to the crown, and their depths decide which covers which. Hair that would poke
 * through a cap or helmet is left out.
 */
#include "art/figure/anatomy.h"
#include "art/figure/meshes.h"
#include "art/figure/sculpt.h"
#include "engine/animation/curve.h"

namespace trellis::art::figure_mesh {
namespace {

using sculpt::OnHead;

// The hat shells, at 0.046 and 0.062, must stay deeper than the hair beneath them.
constexpr float kHairDepth = 0.028F;

/// A cover over the skull: hair, or the crown of a hat.
struct Shell {
    AnimationCurve edge;  ///< Its lower edge in degrees up, by degrees round from the face.
    float depth = kHairDepth;
    float flare = 0;    ///< More depth where it hangs below the ears.
    float scallop = 0;  ///< Degrees by which every other point of the edge hangs lower.
    float sweep = 0;    ///< Degrees by which the fringe is lower on one side.
    int sides = 24;
};

void AddShell(MeshBuilder& b, const Shell& shell, Paint paint) {
    // Here at.x is degrees round and at.y runs from 0 at the lower edge to 1 at the crown.
    const auto surface = [&](Vec2 at) {
        const float round = DeltaAngle(0, at.x);
        // Alternates between 1 and 0 from one side to the next. With 24 sides, 15 degrees apart,
        // the cosine's angle moves on by 180 degrees each time, so the wrap must use the same
        // number of sides.
        const float tip = 0.5F + 0.5F * std::cos(round * kDegToRad * static_cast<float>(shell.sides) / 2);
        // The sine is zero at 0 and at 60 degrees either way, so the sweep joins the rest of the
        // edge without a step. At 30 degrees it lowers one side by the full sweep and raises the
        // other by as much.
        const float fringe = std::abs(round) < 60 ? shell.sweep * std::sin(round * 3 * kDegToRad) : 0;
        const float edge = shell.edge.Evaluate(std::abs(round)) - fringe;
        // The scallops fade out over the first fifth of the way up, leaving the crown smooth.
        const float up = Lerp(edge, 90.F, at.y) - shell.scallop * tip * Clamp01(1 - at.y * 5);
        const float depth = shell.depth + shell.flare * InverseLerp(25, -45, up);
        // The edge rolls in to meet the skin.
        return OnHead({round, up}, LerpUnclamped(-0.008F, depth, std::min(at.y / 0.03F, 1.F)));
    };
    const auto detail = b.Push({.sides = shell.sides});
    // The first ring is sunk 0.008 into the skin. The second, at 0.045, is already past the 0.03
    // where the roll ends, so it stands at full depth.
    sculpt::AddWrap(b, surface, {0, 0.045F, 0.22F, 0.42F, 0.62F, 0.81F, 1}, paint);
}

AnimationCurve ShortHairline() {
    // High over the brow, down to -2 in front of the ear at 75 degrees, up to 8 above it at 90,
    // then down to the nape.
    return {{0, 36}, {45, 31}, {60, 16}, {75, -2}, {90, 8}, {105, 2}, {125, -28}, {180, -40}};
}

Shell HairShell(Hair hair) {
    switch (hair) {
        case Hair::Short: return {.edge = ShortHairline(), .scallop = 8, .sweep = 5};
        case Hair::Spiky: return {.edge = ShortHairline(), .depth = 0.022F, .scallop = 9};
        case Hair::Curly: return {.edge = ShortHairline(), .depth = 0.034F, .sides = 12};
        case Hair::Bob:
            return {
                .edge = {{0, 28}, {45, 25}, {60, 8}, {75, -38}, {180, -42}}, .flare = 0.045F, .scallop = 4};
        // These two share the drawn-back shell below; the buns and the tail are added elsewhere.
        case Hair::Ponytail:
        case Hair::Buns: break;
    }
    return {.edge = {{0, 41}, {15, 32}, {45, 22}, {75, -4}, {90, 4}, {105, -4}, {130, -30}, {180, -38}}};
}

/// A pointed lock that grows at `root` and ends `length` above the skin at `tip`.
void AddLock(MeshBuilder& b, Vec2 root, Vec2 tip, float length, float radius, Color color) {
    const Vec3 from = OnHead(root), to = OnHead(tip, length);
    const float size = glm::distance(from, to);
    // Turns y to run from root to tip, so that the profile below can be written as heights along
    // the lock. Its base starts 0.045 below the root to bury the open end.
    const auto scope = b.Push({.at = from, .turn = EulerAngles(FromToRotation(kUp, to - from)), .sides = 6});
    b.Lathe({}, {{radius, -0.045F}, {radius * 0.72F, size * 0.42F}, {0, size}},
            Paint(color, Paler(color, 0.12F)));
}

void AddSpikes(MeshBuilder& b, Color color) {
    AddLock(b, {0, 54}, {14, 56}, 0.15F, 0.085F, color);
    AddLock(b, {0, 90}, {180, 83}, 0.125F, 0.095F, color);
    AddLock(b, {180, 56}, {180, 44}, 0.14F, 0.085F, color);
    for (const float side : {-1.F, 1.F}) {
        AddLock(b, {side * 52, 54}, {side * 68, 53}, 0.135F, 0.085F, color);
        AddLock(b, {side * 114, 50}, {side * 122, 40}, 0.13F, 0.085F, color);
    }
}

void AddCurls(MeshBuilder& b, Color color, float highest) {
    struct Ring {
        float up, from;
        int count;
    };
    const auto detail = b.Push({.sides = 6});
    for (const Ring ring : {Ring{-14, 128, 3}, {22, 76, 6}, {47, 0, 8}, {76, 45, 3}}) {
        // The rings are listed from the lowest up, so the first that is too high ends the work. A
        // limit of 0 keeps only the ring at -14, below a hat's edge.
        if (ring.up > highest) return;
        // Rings that start beyond 60 degrees go round the back only and leave the face clear: from
        // 128 with 3 curls the step is 52, giving 128, 180 and 232. The others go full circle.
        const float step = ring.from > 60 ? (360 - 2 * ring.from) / (ring.count - 1.F) : 360.F / ring.count;
        for (int i = 0; i < ring.count; ++i) {
            const Vec3 centre = OnHead({ring.from + step * static_cast<float>(i), ring.up}, 0.004F);
            b.Sphere(centre, 0.104F, Paint(color, Paler(color, 0.12F)));
        }
    }
}

void AddBuns(MeshBuilder& b, const Look& look) {
    const auto detail = b.Push({.sides = 10});
    for (const float side : {-1.F, 1.F}) {
        const Vec2 at{side * 100, 46};
        // The centre is 0.11 off the skin and the radius 0.1, so the bun's foot sinks into hair
        // 0.028 deep.
        b.Sphere(OnHead(at, 0.11F), 0.1F, Shaded(look.hairColor, 0.2F));
        b.Rod(OnHead(at, 0.01F), OnHead(at, 0.052F), 0.082F, look.trim);
    }
}

void AddHair(MeshBuilder& b, const Look& look) {
    const Color color = look.hairColor;
    AddShell(b, HairShell(look.hair), Paint(Deeper(color, 0.15F), Paler(color, 0.1F)));
    // A headband does not count as a cover, so spikes, buns and loose locks stay on with it.
    const bool covered = look.hat == Hat::Cap || look.hat == Hat::Helmet;
    if (look.hair == Hair::Curly) AddCurls(b, color, covered ? 0 : 90);
    if (covered) return;
    if (look.hair == Hair::Spiky) AddSpikes(b, color);
    if (look.hair == Hair::Buns) AddBuns(b, look);
    if (look.hair == Hair::Short) {
        AddLock(b, {-25, 48}, {38, 36}, 0.075F, 0.08F, color);
        AddLock(b, {-35, 64}, {48, 54}, 0.095F, 0.08F, color);
        AddLock(b, {180, 76}, {150, 68}, 0.1F, 0.045F, color);
        AddLock(b, {180, 70}, {215, 58}, 0.09F, 0.04F, color);
    }
}

/// A peak that juts from the brow.
void AddPeak(MeshBuilder& b, float up, float length, Color color) {
    const auto detail = b.Push({.sides = 10});
    // Centred almost on the skin, so that its back half is hidden in the head.
    b.Ellipsoid(OnHead({0, up}, 0.005F), {0.2F, 0.024F, length}, Paint(Deeper(color, 0.4F), color),
                {-10, 0, 0});
}

void AddHeadband(MeshBuilder& b, const Look& look) {
    // Follows the hair beneath: 0.04 over short hair, but about 0.054 over a bob, whose flare
    // pushes it out.
    const float depth = HairShell(look.hair).depth + HairShell(look.hair).flare * 0.3F + 0.012F;
    const auto band = [depth](Vec2 at) {
        // The band's middle is 33 degrees up at the face and 11 at the back, and at.y from -1 to 1
        // adds 7.5 either way. The eighth power below keeps the band flat and drops only its rims
        // into the hair.
        const float up = 22 + 11 * std::cos(at.x * kDegToRad) + 7.5F * at.y;
        return OnHead({at.x, up}, depth - 0.04F * std::pow(std::abs(at.y), 8.F));
    };
    const auto detail = b.Push({.sides = 16});
    sculpt::AddWrap(b, band, {-1, -0.7F, 0.7F, 1}, look.hatColor);
}

void AddHelmet(MeshBuilder& b, const Look& look) {
    constexpr float kDepth = 0.062F;
    AddShell(b, {.edge = {{0, 30}, {60, 22}, {100, 10}, {180, -14}}, .depth = kDepth, .sides = 16},
             Shaded(look.hatColor, 0.15F));
    AddPeak(b, 33, 0.12F, kCharcoal);
    const auto detail = b.Push({.sides = 4});
    for (const float x : {-0.075F, 0.075F}) {
        Path ridge;
        // Angles beyond 90 carry on over the crown and down the back, where the last, 182, is
        // level with -2. The path lies 0.02 below the shell's surface, so the ridge is partly
        // sunk.
        for (float up = 38; up < 185; up += 18) ridge.push_back(OnHead({0, up}, kDepth - 0.02F) + kRight * x);
        // Takes the shirt's colour where the trim would vanish against the hat.
        b.Tube(ridge, 0.024F, look.hatColor == look.trim ? look.shirt : look.trim);
    }
}

void AddHat(MeshBuilder& b, const Look& look) {
    if (look.hat == Hat::Headband) AddHeadband(b, look);
    if (look.hat == Hat::Helmet) AddHelmet(b, look);
    if (look.hat != Hat::Cap) return;
    constexpr float kDepth = 0.046F;
    AddShell(b, {.edge = {{0, 31}, {90, 18}, {180, 6}}, .depth = kDepth, .sides = 16},
             Shaded(look.hatColor, 0.15F));
    AddPeak(b, 34, 0.2F, look.hatColor);
    b.Sides(6).Sphere(OnHead({0, 90}, kDepth), 0.026F, kWhite);
}

void AddSkull(MeshBuilder& b, const Look& look) {
    const Color rosy = Mix(look.skin, kRed, 0.14F);
    b.Sides(20);
    // The skin stops at 52 degrees, leaving the top open. Every hairline must stay below that; the
    // highest here is 41.
    sculpt::AddWrap(
        b, [](Vec2 at) { return OnHead(at); }, {-90, -70, -53, -37, -22, -7, 10, 28, 52}, look.skin);
    b.Sides(8).Ellipsoid(OnHead({0, -14}), {0.03F, 0.023F, 0.028F}, rosy);
    // A bob hangs to about -40 at the sides and would cover the ears.
    if (look.hair == Hair::Bob) return;
    for (const float side : {-1.F, 1.F}) {
        b.Ellipsoid(OnHead({side * 90, -10}, 0.006F), {0.04F, 0.054F, 0.028F}, Paint(rosy, look.skin),
                    {0, side * 20, side * -10});
    }
}

}  // namespace

MeshPtr Head(const Look& look) {
    MeshBuilder b;
    AddSkull(b, look);
    AddHair(b, look);
    AddHat(b, look);
    return b.Build();
}

// Both the place of the ponytail's joint and the origin of its mesh, so the hair swings about its
// tie.
Vec3 PonytailRoot() {
    return OnHead({180, 14}, 0.03F);
}

MeshPtr Ponytail(const Look& look) {
    const AnimationCurve radius{{-0.36F, 0}, {-0.3F, 0.035F}, {-0.1F, 0.092F}, {0.02F, 0.07F}, {0.06F, 0}};
    const AnimationCurve back{{-0.36F, 0.15F}, {-0.25F, 0.1F}, {-0.08F, 0.115F}, {0.06F, 0.07F}};
    // The radius falls to zero at both ends to close the shape, while the second curve pushes the
    // centre line back, 0.15 at the tip.
    const auto surface = [&](Vec2 at) {
        return sculpt::Around(at.x) * radius.Evaluate(at.y) + Vec3(0, at.y, -back.Evaluate(at.y));
    };
    MeshBuilder b;
    b.Sides(8);
    sculpt::AddWrap(b, surface, {-0.36F, -0.3F, -0.2F, -0.1F, -0.02F, 0.035F, 0.06F},
                    Shaded(look.hairColor, 0.2F));
    b.Ellipsoid({0, 0, -0.015F}, {0.066F, 0.066F, 0.036F}, look.shoes);
    return b.Build();
}

}  // namespace trellis::art::figure_mesh
