/*
 * Assembles each instrument from simple solids and hands back the builder, so that the caller
 * chooses its material and its place. Details such as pegs, strings and the sound hole stand a few
 * millimetres nearer the viewer, at lower z, than the face they decorate, or they would sink into
 * it.
 */
#include "games/action/music_touch/instrument_models.h"

#include "art/curves.h"
#include "art/shapes.h"

namespace trellis::Musical {

using namespace art;

MeshBuilder MarimbaBar(Vec2 size, Color color) {
    MeshBuilder b;
    b.Extrude({}, RoundedRectOutline(size, size.y * 0.35F, 3), 0.05F, 0.012F, Shaded(color, 0.15F));
    // The bar is 5 cm deep, so its front is at z = -0.025 and these dots lie 5 mm before it.
    for (const float side : {-1.F, 1.F})
        b.Polygon({side * (size.x / 2 - 0.07F), 0, -0.03F}, EllipseOutline(Vec2(0.016F), 8), kWhite);
    return b;
}

MeshBuilder PianoKey(Vec2 size, bool blackKeyAbove) {
    MeshBuilder b;
    b.BevelBox({}, {size, 0.05F}, 0.012F, {kCloud, kWhite});
    // The black key spans 0.25 to 0.85 of the height, measured up from the middle, while the white
    // one ends at 0.5. It therefore laps over the key above, and needs one there to lie on.
    if (blackKeyAbove)
        b.BevelBox({-size.x * 0.23F, size.y * 0.55F, -0.04F}, {size * Vec2(0.54F, 0.6F), 0.04F}, 0.01F, kInk);
    return b;
}

MeshBuilder Bell(Color color) {
    MeshBuilder b;
    b.Sides(14).Lathe(
        {}, {{0, -0.1F}, {0.14F, -0.1F}, {0.1F, -0.04F}, {0.085F, 0.05F}, {0.055F, 0.1F}, {0, 0.115F}},
        Shaded(color));
    b.Lathe({}, {{0.135F, -0.118F}, {0.15F, -0.1F}, {0.125F, -0.078F}}, kWhite);
    b.Sides(8).Sphere({0, -0.135F, 0}, 0.036F, kGold).Sphere({0, 0.13F, 0}, 0.03F, kGold);
    return b;
}

MeshBuilder SteelDrum() {
    constexpr int kFields = 6;
    MeshBuilder b;
    const auto tilted = b.Push({.turn = {-38, 20, 0}, .sides = 20});
    b.Cylinder({0, -0.17F, 0}, 0.22F, 0.19F, Shaded(kOrange)).Disc({0, 0.022F, 0}, 0.21F, kSlate);
    b.Torus({0, 0.02F, 0}, 0.22F, 0.02F, kYellow).Torus({0, -0.16F, 0}, 0.22F, 0.02F, kYellow);
    b.Sides(10).Disc({0, 0.026F, 0}, 0.05F, kSilver);
    // Six points on a circle stand one radius apart, here 13 cm, so discs 11 cm wide keep a gap of
    // 2 cm. Eight would stand 10 cm apart and overlap.
    for (int i = 0; i < kFields; ++i) {
        const Vec2 at = shapes::OnCircle(360.F * i / kFields) * 0.13F;
        b.Disc({at.x, 0.026F, at.y}, 0.055F, kSilver);
    }
    return b;
}

MeshBuilder Trumpet() {
    const Paint brass{kYellowDark, kYellow};
    MeshBuilder b;
    const auto raised = b.Push({.turn = {0, -24, -22}, .scale = 1.1F, .sides = 14});
    b.Lathe({}, {{0.022F, 0}, {0.04F, 0.12F}, {0.075F, 0.2F}, {0.135F, 0.245F}}, brass, {0, 0, 90});
    // The turn lays the profile's axis along -x. This one starts at the rim and runs back inside,
    // which gives the mouth a dark hollow.
    b.Lathe({}, {{0.135F, 0.245F}, {0.06F, 0.21F}, {0, 0.19F}}, kOrangeDark, {0, 0, 90});
    b.Sides(8).Rod({}, {0.25F, 0, 0}, 0.022F, brass).Sphere({0.26F, 0, 0}, 0.033F, kWhite);
    Path loop;
    for (const Vec2& at : RoundedRectOutline({0.28F, 0.11F}, 0.05F, 3))
        loop.emplace_back(at + Vec2(0.06F, -0.055F), 0);
    loop.push_back(loop.front());
    b.Sides(6).Tube(loop, 0.018F, brass);
    for (const float x : {0.01F, 0.065F, 0.12F})
        b.Rod({x, -0.11F, -0.02F}, {x, 0.07F, -0.02F}, 0.016F, kGold)
            .Sphere({x, 0.08F, -0.02F}, 0.024F, kRed);
    return b;
}

MeshBuilder Guitar() {
    MeshBuilder b;
    const auto leaning = b.Push({.turn = {0, -15, 8}});
    b.Extrude({0, -0.22F, 0}, EllipseOutline({0.21F, 0.19F}, 18), 0.1F, 0.015F, {kOrangeDark, kOrange});
    // Set back by 1 mm, so that its front does not share a plane with the lower half where the two
    // overlap.
    b.Extrude({0, -0.01F, 0.001F}, EllipseOutline({0.155F, 0.14F}, 16), 0.1F, 0.015F, kOrange);
    b.Polygon({0, -0.07F, -0.054F}, EllipseOutline(Vec2(0.08F), 14), kCream);
    b.Polygon({0, -0.07F, -0.057F}, EllipseOutline(Vec2(0.06F), 14), kInk);
    b.Box({0, 0.2F, -0.045F}, {0.075F, 0.4F, 0.03F}, kWoodDark);
    b.Box({0, -0.27F, -0.055F}, {0.14F, 0.035F, 0.02F}, kWoodDark);
    b.BevelBox({0, 0.44F, -0.04F}, {0.11F, 0.13F, 0.04F}, 0.015F, kOrange);
    for (const float x : {-0.022F, 0.F, 0.022F}) b.Box({x, 0.08F, -0.068F}, {0.007F, 0.7F, 0.004F}, kWhite);
    return b;
}

MeshBuilder Harp() {
    constexpr int kStrings = 6;
    const Vec3 foot{-0.14F, -0.42F, 0}, shoulder{0.23F, 0.22F, 0}, crown{-0.2F, 0.42F, 0};
    const Spline neck({crown, {-0.08F, 0.39F, 0}, {0.06F, 0.25F, 0}, shoulder});
    MeshBuilder b;
    b.Sides(8).Limb(foot, shoulder, 0.065F, 0.04F, Shaded(kPink)).Tube(neck.Sample(0.06F), 0.036F, kGold);
    b.Capsule({crown.x, foot.y, 0}, crown, 0.032F, Shaded(kGold)).Sphere(crown, 0.06F, kPink);
    b.BevelBox(foot - kUp * 0.04F, {0.26F, 0.07F, 0.16F}, 0.02F, kGold);
    for (int i = 1; i <= kStrings; ++i) {
        const Vec3 top = neck.PointAt(neck.Length() * i / (kStrings + 1));
        // The lower end is the point of the slanting limb with the same x as the top, so each
        // string hangs upright. A top at x = 0.045 gives (0.045 + 0.14) / 0.37 = 0.5, the middle
        // of the limb.
        b.Sides(4).Rod(Lerp(foot, shoulder, InverseLerp(foot.x, shoulder.x, top.x)), top, 0.007F, kWhite);
    }
    return b;
}

}  // namespace trellis::Musical
