/*
 * Builds the scenery round the lanes: paths, hollow logs, a wood with two gardens, saplings and
 * fireflies. BuildGlade starts from a ready landscape, cuts a hole where the lanes run, and hands
 * the result to one builder after another, most of which gather their shapes in a MeshBuilder and
 * add them as a model. One random generator with a fixed seed passes through the ground, the lair
 * and the wood in turn, so an extra draw in one of them changes whatever is built after it.
 */
#include "games/action/forest_defence/glade.h"

#include "art/ground_cut.h"
#include "art/landscape.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/nature.h"
#include "art/props.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "games/action/forest_defence/levels.h"

namespace trellis::ForestDefenseGame {
namespace {

using namespace art;

// Half the width of three lanes side by side.
constexpr float kHalfWidth = 1.5F * kLaneWidth;
constexpr float kLogZ = kLaneLength + 1.6F;
constexpr std::array kSides{-1.F, 1.F};
constexpr std::array kPetals{kPink, kWhite, kYellow};

// Side by side rather than stacked, so that no pixel is drawn twice.
void AddPath(MeshBuilder& b, float x, Rng& rng) {
    // Tread, edge and grass together reach 0.1 past half a lane. Neighbours so overlap by 0.2,
    // more than the 0.14 by which their wobbling lines can move apart, and no gap opens between
    // them.
    constexpr float kTread = 2.55F, kEdge = 0.18F, kGrassWidth = (kLaneWidth - kTread) / 2 - kEdge + 0.1F;
    Path line;
    for (float z = -8; z <= kLogZ + 1; z += 1.5F) line.push_back({x + rng.Range(-0.07F, 0.07F), 0.01F, z});
    b.Ribbon(line, kTread, Mix(kSand, kWood, 0.25F)).Sides(7);
    for (const float side : kSides) {
        // The offset is the middle of the strip: (2.55 + 0.18) / 2 = 1.365, so the edge covers
        // 1.275 to 1.455, and the grass starts where it ends.
        b.Ribbon(line, kEdge, Mix(kSand, kWood, 0.55F), side * (kTread + kEdge) / 2);
        b.Ribbon(line, kGrassWidth, LookOf(Theme::Park).ground,
                 side * (kTread / 2 + kEdge + kGrassWidth / 2));
    }
    for (int i = 0; i < 16; ++i) {
        // Patches lie at 0.04, above the path's 0.01, so that the two surfaces do not flicker. Odd
        // ones are darker, even ones close to sand.
        const Vec3 at(x + rng.Range(-1.F, 1.F), 0.04F, rng.Range(-3.F, kLaneLength));
        b.Disc(at, rng.Range(0.08F, 0.2F), Mix(kSand, kWood, i % 2 ? 0.5F : 0.05F));
    }
}

void BuildGround(Object& glade, Rng& rng) {
    MeshBuilder b;
    for (const float x : kLanes) AddPath(b, x, rng);
    // At 0.045 the chequers also clear the patches, which can lie as near as z = -3.
    AddChequers(b, {.at = {0, 0.045F, -0.9F}}, 24, 1, 0.5F, kWhite, kRed);
    AddModel(glade, "Paths", b, {.castsShadow = false});
}

// Lying along z, open towards the player.
void AddHollowLog(MeshBuilder& b, float x) {
    // The quarter turn lays the builder's y axis along z, so the lengths below are given in y. The
    // turn lasts as long as `scope` lives.
    const auto scope = b.Push({.at = {x, 0.9F, kLogZ}, .turn = {90, 0, 0}, .sides = 14});
    // With its middle at 0.9 and a radius of 1.72, the log is sunk into the ground.
    b.Rod({}, {0, 4, 0}, 1.72F, kWoodDark).Torus({}, 1.52F, 0.24F, kWood);
    // A dark disc just inside the mouth stands in for the depth of the hole.
    b.Disc({0, 0.1F, 0}, 1.5F, Deeper(kPurpleDark, 0.7F), {180, 0, 0});
    // Adding 9 keeps the number from going negative for lanes on the left, as casting a negative
    // float to unsigned is undefined.
    b.Sides(6).Blob({0.3F, 0.9F, -1.6F}, {1.1F, 1, 0.35F}, kLimeDark, static_cast<unsigned>(x + 9));
}

void BuildLair(Object& glade, Rng& rng) {
    MeshBuilder b;
    for (const float x : kLanes) {
        AddHollowLog(b, x);
        AddMushroom(b, {.at = {x - 0.9F, 2.3F, kLogZ + 0.3F}, .scale = 1.6F, .sides = 7});
    }
    AddHill(b, {.at = {0, 0, kLogZ + 7}, .stretch = {13, 4.2F, 6}}, kGrassDark);
    for (float x = -16; x <= 16; x += 2.9F) {
        // Lifts the pines along a curve that follows the hill: 3 in the middle, about 1.8 at x =
        // 7.3, and 0 from about 11.4 outwards.
        const float rise = 3 * std::max(0.F, 1 - x * x / 130);
        AddPine(b, {.at = {x, rise, kLogZ + rng.Range(5.F, 8.F)}, .scale = rng.Range(0.8F, 1.2F), .sides = 6},
                Mix(kGreenDark, kTealDark, rng.Value()));
    }
    for (const float side : kSides) AddRock(b, {.at = {side * (kHalfWidth + 1.3F), 0, kLogZ}, .scale = 2});
    AddModel(glade, "Lair", b, {.castsShadow = false});
}

void AddVerge(MeshBuilder& b, float side, Rng& rng) {
    for (int i = 0; i < 9; ++i) {
        const float z = 2.5F + 2.4F * i;
        // Gives a random place between `near` and `far` outside the lanes' edge. The calls below
        // use it in bands, flowers and mushrooms nearest and tall pines furthest, which keeps the
        // lanes in view.
        const auto spot = [&](float near, float far, float scale) {
            return art::Placement{
                .at = {side * (kHalfWidth + rng.Range(near, far)), 0, z + rng.Range(-1.F, 1.F)},
                .turn = {0, rng.Range(0.F, 360.F), 0},
                .scale = scale * rng.Range(0.8F, 1.2F),
                .sides = 7};
        };
        i % 3 == 1 ? AddMushroom(b, spot(0.6F, 1.4F, 2.2F))
                   : AddFlowers(b, spot(0.4F, 1.2F, 1.5F), rng.Pick(kPetals));
        if (i % 2 == 0) AddBush(b, spot(2, 2.8F, 1.1F), kLimeDark);
        i % 3 == 0 ? AddRoundTree(b, spot(4.5F, 6, 1), kGreen) : AddPine(b, spot(3.8F, 6, 1.1F));
        AddPine(b, spot(7.5F, 12, 1.4F), Mix(kGreenDark, kTealDark, rng.Value()));
    }
}

// What the monsters are after.
void AddGarden(MeshBuilder& b, float side) {
    // A side of -1 mirrors everything below, so the garden is written once, for the right.
    const auto scope = b.Push({.stretch = {side, 1, 1}, .sides = 8});
    const float left = kHalfWidth + 0.6F;
    AddFence(
        b, {{left, 0, -3}, {left, 0, -1}, {left, 0, 1}, {left + 2, 0, 1}, {left + 4, 0, 1}, {left + 6, 0, 1}},
        kCream);
    b.BevelBox({left + 3.3F, 0, -1.3F}, {5.6F, 0.25F, 3.4F}, 0.1F, kWoodDark);
    for (int i = 0; i < 6; ++i) {
        // Whole-number division gives the column and the remainder the row: i = 5 is column 2, row
        // 1, at x = left + 4.1 and z = -1.8.
        const Vec3 at(left + 1.3F + 1.4F * (i / 2), 0.4F, -0.4F - 1.4F * (i % 2));
        b.Ellipsoid(at, {0.5F, 0.4F, 0.5F}, Shaded(i % 3 == 1 ? kLime : kOrange));
        b.Cone(at + 0.3F * kUp, 0.12F, 0.35F, kGreenDark);
    }
}

void BuildWood(Object& glade, Rng& rng) {
    for (const float side : kSides) {
        // The verge draws from the generator and so differs from side to side, while the garden
        // draws nothing and is an exact mirror image.
        MeshBuilder b;
        AddVerge(b, side, rng);
        AddGarden(b, side);
        AddModel(glade, "Verge", b);
    }
}

// Between the lanes, where a shot fired in mid-step can hit them.
void BuildSaplings(Object& glade) {
    MeshBuilder b;
    AddPine(b, {.scale = 0.3F});
    // One mesh serves all four saplings.
    const MeshPtr mesh = b.Build();
    // x is a side, not a distance: times half a lane's width, it gives the border between two
    // lanes. The second number is z.
    for (const Vec2& at : {Vec2(-1, 6), Vec2(1, 8.5F), Vec2(-1, 13), Vec2(1, 16)}) {
        Object& tree = glade.AddChild("Sapling", {at.x * kLaneWidth / 2, 0, at.y});
        tree.tag = kTreeTag;
        tree.Add<BoxCollider>(Vec3(0.4F, 2, 0.4F), kUp);
        // The sway goes on the model child, so the collider on its parent stands still.
        AddModel(tree, "Model", mesh).Add<Sway>(Vec3(0, 0, 3), 3.F, at.y);
    }
}

void BuildFireflies(Object& glade) {
    glade.AddChild("Fireflies", {0, 2.5F, kLaneLength / 2})
        .Add<ParticleSystem>(ParticleOptions{.rate = 7,
                                             .loop = true,
                                             .prewarm = true,
                                             .shape = EmitShape::Box,
                                             .boxSize = {24, 4, kLaneLength},
                                             .spread = 180,
                                             .lifetime = {4, 6},
                                             .speed = {0.2F, 0.5F},
                                             .size = {0.16F, 0.28F},
                                             .colors = {kYellowLight, kWhite},
                                             .fadeIn = 0.3F});
}

}  // namespace

void BuildGlade(Object& scene, GameController_ForestDefence& game) {
    // Comes first, since the cut and the environment below belong to the landscape it returns.
    Object& glade = BuildLandscape(scene, Theme::Park, {.centre = {0, 9}, .clear = {34, 48}});
    // The hole runs from z = -7 to kLaneLength + 1. AddPath's ribbons start at -8 and end beyond
    // it, so they cover it fully; a change to one needs a look at the other.
    CutGround(glade, {0, kLaneLength / 2 - 3}, {2 * kHalfWidth, kLaneLength + 8});
    auto& air = glade.Require<Environment>();
    air.shadowRange = 42;
    PassTheDay(game, air);
    Rng rng(4);
    BuildGround(glade, rng);
    BuildLair(glade, rng);
    BuildWood(glade, rng);
    BuildSaplings(glade);
    BuildFireflies(glade);
}

}  // namespace trellis::ForestDefenseGame
