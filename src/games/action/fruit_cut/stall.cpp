/*
 * Builds the backdrop of the fruit game: a beach, and in front of it a counter, posts and crates
 * that share one mesh, under a striped awning. The awning is two models whose stripes interleave,
 * so that the set returned to the caller can be tinted while the cream one keeps its colour.
 */
#include "games/action/fruit_cut/stall.h"

#include "art/curves.h"
#include "art/landscape.h"
#include "art/model.h"
#include "art/motion.h"
#include "games/action/fruit_cut/produce.h"

namespace trellis::FruitCutter {
namespace {

using namespace art;

constexpr float kUnitsPerMetre = 5;
constexpr float kGroundY = -22;
constexpr float kStallZ = -5;
constexpr float kCounterY = -9.3F;
constexpr float kPostX = 17.2F;
constexpr float kHalfWidth = 28;

void AddCounter(MeshBuilder& b) {
    // Planks are 1.62 deep and 1.7 apart, which leaves a gap of 0.08 between them. The middle one
    // is paler, so that they stay distinct.
    for (int plank = 0; plank < 3; ++plank) {
        b.BevelBox({0, kCounterY - 0.4F, 1.6F - 1.7F * plank}, {2 * kHalfWidth, 0.8F, 1.62F}, 0.12F,
                   Paler(kWood, 0.12F * (plank % 2) + 0.1F));
    }
    b.Box({0, kCounterY - 2.5F, 0}, {2 * kHalfWidth, 4, 4.6F}, kWoodDark);
}

void AddPost(MeshBuilder& b, float x) {
    constexpr float kJoint = 3.4F;
    // Seven joints, from y = -9.3 up to the last, which begins at 11.1 behind the awning.
    for (float y = kCounterY; y < 14; y += kJoint) {
        b.Sides(10).Cylinder({x, y, 1}, 0.5F, kJoint, {kYellowDark, kSand});
        b.Cylinder({x, y, 1}, 0.58F, 0.22F, kWood);
    }
}

void AddFruitCrate(MeshBuilder& b, float x, int kind) {
    const auto scope = b.Push({.at = {x, kCounterY, 0.5F}, .turn = {-14, 0, 0}});
    b.BevelBox({0, 0.55F, 0}, {3.9F, 1.1F, 2.4F}, 0.1F, Shaded(kWoodLight));
    b.BevelBox({0, 0.55F, -1.2F}, {1.5F, 0.55F, 0.1F}, 0.04F, kCream);
    for (int i = 0; i < 5; ++i) {
        // Three fruits lie in front at x = -1.15, 0 and 1.15; the other two sit higher and further
        // back at -0.575 and 0.575, over the gaps.
        const Vec3 at = i < 3 ? Vec3(1.15F * (i - 1), 1.3F, -0.4F) : Vec3(1.15F * (i - 3.5F), 1.8F, 0.4F);
        AddDisplayFruit(b, {.at = at, .turn = {0, 0, 40 * i}, .scale = 0.6F}, kind);
    }
}

// Every other stripe.
Object& BuildAwning(Object& stall, int first, Color color) {
    constexpr float kStripe = 2.6F, kHem = 9.4F;
    MeshBuilder b;
    // With first at 0 this takes the odd places from -11 to 11, with first at 1 the even ones from
    // -10 to 10, so the two sets never share a place.
    for (int i = first - 11; i <= 11; i += 2) {
        b.Extrude({kStripe * i, kHem + 2, -0.2F},
                  RoundedRectOutline({kStripe, 4 + kStripe}, kStripe / 2 - 0.01F), 0.2F, 0.06F, color);
    }
    Object& cloth = AddModel(stall, "Awning", b, {.material = {.emission = 0.35F}});
    cloth.Add<Bob>(Vec3(0, 0.06F, 0), 3.F, 0.3F * first);
    return cloth;
}

}  // namespace

Renderer& BuildStall(Object& scene) {
    Object& beach = BuildLandscape(scene.AddChild("Beach", {0, kGroundY, 0}), Theme::Beach,
                                   {.centre = {0, 70}, .clear = {130, 260}, .scale = kUnitsPerMetre});
    beach.Require<Environment>().shadowRange = 0;

    Object& stall = scene.AddChild("Stall", {0, 0, kStallZ});
    MeshBuilder b;
    AddCounter(b);
    // Raised before each use, so the five crates show kinds 1 to 5 of the species table.
    int kind = 0;
    for (const float side : {-1.F, 1.F}) AddPost(b, side * kPostX);
    // Inside the picture's edges on a narrow screen, and on the left clear of the camera inset in its corner.
    for (const float x : {-10.F, -6.F, 6.F, 10.F, 14.5F}) AddFruitCrate(b, x, ++kind);
    AddModel(stall, "Counter", b, {.material = {.emission = 0.3F}});
    BuildAwning(stall, 0, kCream);
    return BuildAwning(stall, 1, kWhite).Require<Renderer>();
}

}  // namespace trellis::FruitCutter
