/*
 * Builds the meshes of the fruit and the bomb, the fruit from a table of species. A fruit's skin
 * is a profile curve turned round the y axis, taken from pole to pole for the whole and from a
 * pole to the equator for a half, so that the halves match the whole. The equator has radius 1,
 * and the radius for the scene travels beside the meshes in Produce.
 */
#include "games/action/fruit_cut/produce.h"

#include "art/props.h"
#include "art/shapes.h"

namespace trellis::FruitCutter {
namespace {

using namespace art;

constexpr int kSides = 24;
constexpr int kProfileSteps = 8;

enum class Core { Seeds, Segments, Stone };
enum class Crown { None, Leaf, Tuft };

struct Species {
    float radius;
    float height;  // In radii.
    float tip;     // How far its poles stand out, or below 0 sink in.
    Color skin;
    Color stripes;
    Color pith;
    Color flesh;
    Core core;
    Crown crown;
};

// The row order is also the order of GrowProduce's result and the meaning of AddDisplayFruit's
// kind, which wraps round: with seven rows, kind 7 is row 0 again.
constexpr Species kSpecies[] = {
    {2.5F, 1.15F, 0, kGreen, Rgb(0x14693C), kLimeLight, Rgb(0xFF4560), Core::Seeds, Crown::None},
    {1.9F, 0.95F, -0.05F, kOrange, kOrange, kCream, Rgb(0xFFA31F), Core::Segments, Crown::Leaf},
    {1.9F, 1, -0.28F, kRed, kRed, kPaleLemon, kYellowLight, Core::Seeds, Crown::Leaf},
    {1.65F, 1.2F, 0.22F, kYellow, kYellow, kCream, Rgb(0xFFE23A), Core::Segments, Crown::None},
    {1.75F, 1.05F, -0.15F, kPurple, kPurple, kPinkLight, kOrangeLight, Core::Stone, Crown::Leaf},
    {1.8F, 1.3F, -0.1F, kGold, kOrange, kYellowLight, kYellow, Core::Segments, Crown::Tuft},
    {1.8F, 1.15F, 0.1F, kPink, kPinkDark, kPinkLight, kWhite, Core::Seeds, Crown::Tuft},
};

// From one latitude up to another, in steps of kProfileSteps to the quarter circle.
Outline Profile(const Species& species, int from, int to) {
    Outline profile;
    for (int step = from; step <= to; ++step) {
        // Steps run from -8 at the bottom pole through 0 at the equator to 8 at the top, so step 4
        // lies at 45 degrees.
        const Vec2 rim = shapes::OnCircle(90.F * step / kProfileSteps);
        // The cosine of 90 degrees need not come out as exactly 0 in floats, so the poles are set
        // to 0 to close the surface.
        const float x = std::abs(step) == kProfileSteps ? 0 : rim.x;
        // The tip has full weight at a pole, about a tenth at x = 0.5 and almost none at the
        // equator, so it shapes only the ends. A height of 1 with a tip of -0.28 puts the pole at
        // 0.72.
        profile.emplace_back(x, rim.y * (species.height + species.tip * std::exp(-9 * x * x)));
    }
    return profile;
}

void AddCrown(MeshBuilder& b, const Species& species) {
    // Starts 0.08 below the pole, so that the crown is rooted in the fruit and leaves no gap.
    const auto scope = b.Push({.at = {0, species.height + species.tip - 0.08F, 0}, .sides = 6});
    if (species.crown == Crown::Leaf) {
        b.Limb({}, {-0.08F, 0.45F, 0}, 0.06F, 0.08F, kWoodDark);
        b.Ellipsoid({0.36F, 0.42F, -0.05F}, {0.42F, 0.2F, 0.06F}, Shaded(kGreen), {0, 0, 25});
    } else if (species.crown == Crown::Tuft) {
        b.Cone({}, 0.2F, 0.95F, Shaded(kGreen));
        for (int i = 0; i < 6; ++i) b.Cone({0, -0.1F, 0}, 0.2F, 0.85F, Shaded(kGreen), {38, 60 * i, 0});
    }
}

void AddSkin(MeshBuilder& b, const Species& species, int from, int to) {
    const Outline profile = Profile(species, from, to);
    if (species.skin == species.stripes) {
        b.Sides(kSides).Lathe({}, profile, species.skin);
    } else {
        AddStripedLathe(b, {.sides = kSides}, profile, species.skin, species.stripes);
    }
    // A bottom half stops at step 0 and gets no crown; the whole and the top half reach the upper
    // pole and do.
    if (to > 0) AddCrown(b, species);
}

// Facing up.
void AddFlesh(MeshBuilder& b, const Species& species) {
    // The discs are stacked 0.01 apart, so that each smaller one shows above the last: a rim of
    // skin down to 0.93, pith down to 0.82, then flesh.
    b.Sides(kSides).Disc({}, 1, species.skin).Disc({0, 0.01F, 0}, 0.93F, species.pith);
    b.Disc({0, 0.02F, 0}, 0.82F, species.flesh).Sides(8);
    if (species.core == Core::Stone) {
        b.Ellipsoid({}, {0.32F, 0.2F, 0.42F}, kWoodDark);
        return;
    }
    for (int i = 0; i < 8; ++i) {
        const auto scope = b.Push({.at = {0, 0.03F, 0}, .turn = {0, 45 * i, 0}, .sides = 6});
        if (species.core == Core::Segments) {
            b.Quad({0, 0, 0.42F}, {0.06F, 0.84F}, species.pith);
        } else {
            // Odd and even seeds lie at different distances, which makes two rings of four.
            b.Ellipsoid({0, 0, i % 2 ? 0.52F : 0.34F}, {0.05F, 0.02F, 0.1F}, kInk);
        }
    }
}

MeshPtr HalfMesh(const Species& species, bool top) {
    MeshBuilder b;
    AddSkin(b, species, top ? 0 : -kProfileSteps, top ? kProfileSteps : 0);
    // The flesh is built facing up, which suits the bottom half; the top half is cut on its
    // underside, so its flesh is turned over. The push comes after the skin, which must not turn
    // with it.
    const auto scope = b.Push({.turn = {top ? 180 : 0, 0, 0}});
    AddFlesh(b, species);
    return b.Build();
}

}  // namespace

std::vector<Produce> GrowProduce() {
    std::vector<Produce> produce;
    for (const Species& species : kSpecies) {
        MeshBuilder whole;
        AddSkin(whole, species, -kProfileSteps, kProfileSteps);
        // White flesh would give white juice, so such a fruit takes the colour of its skin.
        const Color juice = species.flesh == kWhite ? species.skin : species.flesh;
        produce.push_back(
            {whole.Build(), HalfMesh(species, true), HalfMesh(species, false), species.radius, juice});
    }
    return produce;
}

void AddDisplayFruit(MeshBuilder& b, const Placement& where, int kind) {
    const Species& species = kSpecies[kind % std::size(kSpecies)];
    const auto scope = b.Push(where);
    b.Sides(12).Ellipsoid({}, {1, species.height, 1}, Paler(species.skin, 0.1F));
}

MeshPtr BombMesh() {
    MeshBuilder b;
    b.Sides(kSides).Sphere({}, 1, {kInk, kCharcoal}).Sides(10);
    b.Cylinder({0, 0.88F, 0}, 0.3F, 0.26F, kSilver);
    // The fuse must end at kFuseTip, since the scene hangs the sparks there.
    b.Sides(6).Tube({{0, 1.1F, 0}, {0.04F, 1.33F, 0}, {0.18F, 1.47F, 0}, kFuseTip}, 0.07F, kWoodLight);
    // Two bars, turned 45 degrees either way, cross on the side that faces the camera.
    for (const float side : {-1.F, 1.F})
        b.BevelBox({0, 0, -0.9F}, {1, 0.24F, 0.3F}, 0.05F, kRed, {0, 0, 45 * side});
    return b.Build();
}

}  // namespace trellis::FruitCutter
