/*
 * Builds the meshes of the foods and their plates from simple solids laid into a MeshBuilder. Each
 * food has a function of its own, and two list functions gather the results into the good set and
 * the bad set. Nothing is kept between calls, so a call builds its meshes anew; FoodTemplates
 * calls once for a set and lets its foods share them. Where one surface lies on another, a small
 * offset or a slightly larger size keeps the two faces from coinciding.
 */
#include "art/curves.h"
#include "art/shapes.h"
#include "games/riding/body_race/looks.h"

namespace trellis::BodyRace {
namespace {

using namespace art;

MeshPtr Apple() {
    MeshBuilder b;
    // The profile starts and ends at radius 0, which closes the solid. Both ends lie inside the
    // rim, -0.7 against -0.82 below and 0.55 against 0.75 above, and so make the apple's two
    // hollows.
    b.Lathe({},
            {{0, -0.7F},
             {0.35F, -0.82F},
             {0.72F, -0.5F},
             {0.92F, 0.05F},
             {0.82F, 0.5F},
             {0.45F, 0.75F},
             {0, 0.55F}},
            {kLimeDark, kLimeLight});
    b.Sides(6).Limb({0, 0.5F, 0}, {-0.12F, 1.1F, 0}, 0.06F, 0.09F, kWoodDark);
    b.Ellipsoid({0.35F, 1, 0}, {0.4F, 0.17F, 0.08F}, kGreenDark, {0, 0, 25});
    return b.Build();
}

MeshPtr Carrot() {
    MeshBuilder b;
    // The tilt lasts as long as this object does, so it needs a name: a temporary would end at the
    // semicolon and leave the carrot upright.
    const auto tilted = b.Push({.turn = {0, 0, -28}, .sides = 10});
    b.Limb({0, -0.9F, 0}, {0, 0.35F, 0}, 0.13F, 0.5F, Shaded(kOrange, 0.15F)).Sides(6);
    for (float side : {-1.F, 0.F, 1.F})
        b.Limb({0, 0.7F, 0}, {0.42F * side, 1.4F - 0.15F * std::abs(side), 0}, 0.08F, 0.2F, Shaded(kGreen));
    return b.Build();
}

MeshPtr Broccoli() {
    MeshBuilder b;
    b.Sides(8).Taper({0, -0.95F, 0}, 0.28F, 0.42F, 1.1F, kLimeLight);
    b.Blob({0, 0.6F, 0}, Vec3(0.65F), Shaded(kGreen));
    for (unsigned i = 0; i < 4; ++i) {
        const Vec2 way = shapes::OnCircle(90.F * static_cast<float>(i)) * 0.58F;
        b.Blob({way.x, 0.2F, way.y}, Vec3(0.5F), {kGreenDark, kGreen}, i + 1);
    }
    return b.Build();
}

// Eleven points, 18 degrees apart with both ends included, so the edge that closes the outline is
// the straight cut through the centre.
Outline HalfDisc(float radius) {
    Outline outline;
    for (int degrees = 180; degrees <= 360; degrees += 18)
        outline.push_back(shapes::OnCircle(static_cast<float>(degrees)) * radius);
    return outline;
}

MeshPtr Watermelon() {
    MeshBuilder b;
    const auto tilted = b.Push({.at = {0, 0.5F, 0}, .turn = {0, 0, 14}, .sides = 5});
    // Rind, pale rim and flesh: each radius is smaller than the last but each depth is greater,
    // 0.4, 0.44 and 0.48, so the inner layers show on the faces instead of being buried.
    b.Extrude({}, HalfDisc(1.3F), 0.4F, 0.04F, kGreenDark)
        .Extrude({0, 0.01F, 0}, HalfDisc(1.13F), 0.44F, 0.02F, kPaleMint)
        .Extrude({0, 0.02F, 0}, HalfDisc(1.02F), 0.48F, 0.02F, Rgb(0xFF5470));
    for (float degrees : {205.F, 238.F, 270.F, 302.F, 335.F})
        b.Ellipsoid({shapes::OnCircle(degrees) * 0.65F, 0}, {0.1F, 0.06F, 0.3F}, kInk, {0, 0, degrees});
    return b.Build();
}

MeshPtr Bananas() {
    MeshBuilder b;
    for (float swing : {-22.F, 8.F}) {
        // The swing also shifts each banana in depth, to -0.275 and 0.1, so that the two do not
        // run through each other. The turn ends with each pass, which leaves the stalk below
        // unturned.
        const auto hung = b.Push({.at = {-0.5F, 0.95F, swing / 80}, .turn = {0, 0, swing}, .sides = 7});
        b.Limb({}, {0.05F, -0.7F, 0}, 0.1F, 0.3F, kYellow)
            .Limb({0.05F, -0.7F, 0}, {0.55F, -1.3F, 0}, 0.3F, 0.31F, kYellow)
            .Limb({0.55F, -1.3F, 0}, {1.4F, -1.45F, 0}, 0.31F, 0.1F, kYellow);
    }
    return b.Sides(6).Sphere({-0.5F, 1, 0}, 0.17F, kWoodDark).Build();
}

MeshPtr Burger() {
    MeshBuilder b;
    // Each layer starts about where the one below ends: -0.75 + 0.32 = -0.43, and the tomato's
    // -0.05 + 0.16 = 0.11 carries the dome. The cheese, turned by 45 degrees, reaches 1.2 at its
    // corners and so hangs out over the patty's 1.02.
    b.Taper({0, -0.75F, 0}, 0.8F, 0.95F, 0.32F, kWood)
        .Cylinder({0, -0.43F, 0}, 1.02F, 0.3F, Deeper(kWoodDark))
        .Box({0, -0.1F, 0}, {1.7F, 0.09F, 1.7F}, kYellow, {0, 45, 0})
        .Cylinder({0, -0.05F, 0}, 0.95F, 0.16F, kRed)
        .Dome({0, 0.11F, 0}, {1, 0.75F, 1}, {kWood, kOrangeLight});
    for (int degrees = 0; degrees < 360; degrees += 60) {
        const Vec2 way = shapes::OnCircle(static_cast<float>(degrees)) * 0.6F;
        b.Box({way.x, 0.7F, way.y}, {0.15F, 0.08F, 0.09F}, kCream);
    }
    return b.Build();
}

MeshPtr Doughnut() {
    MeshBuilder b;
    const auto upright = b.Push({.turn = {-65, 0, 0}});
    // The icing is thinner than the dough but sits 0.12 higher, so it shows on top only. Its crest
    // is at 0.12 + 0.32 = 0.44, the height of the sprinkles.
    b.Torus({}, 0.66F, 0.36F, kWoodLight).Torus({0, 0.12F, 0}, 0.66F, 0.32F, kPink);
    for (unsigned i = 0; i < 9; ++i) {
        const auto turn = static_cast<float>(i);
        const Vec2 way = shapes::OnCircle(40 * turn) * 0.66F;
        b.Box({way.x, 0.44F, way.y}, {0.22F, 0.07F, 0.07F}, i % 2 ? kWhite : kYellow, {0, 70 * turn, 0});
    }
    return b.Build();
}

MeshPtr Fries() {
    MeshBuilder b;
    b.Extrude({}, {{-0.55F, -0.9F}, {0.55F, -0.9F}, {0.8F, 0.25F}, {-0.8F, 0.25F}}, 0.8F, 0.06F,
              Shaded(kRed));
    b.Extrude({0, -0.3F, 0}, StarOutline(0.34F, 0.16F), 0.86F, 0.01F, kCream);
    // In C++ -3 % 2 is -1, which still counts as true, so odd places on both sides of the middle
    // go into the lower row.
    for (int i = -3; i <= 3; ++i) {
        const auto place = static_cast<float>(i);
        b.Box({0.2F * place, i % 2 ? 0.5F : 0.7F, i % 2 ? -0.16F : 0.14F}, {0.19F, 1, 0.19F},
              {kYellowDark, kYellowLight}, {0, 0, -5 * place});
    }
    return b.Build();
}

MeshPtr Soda() {
    MeshBuilder b;
    b.Taper({0, -0.95F, 0}, 0.48F, 0.7F, 1.6F, Shaded(kRed))
        .Taper({0, -0.35F, 0}, 0.58F, 0.64F, 0.45F, kCream)
        .Cylinder({0, 0.65F, 0}, 0.76F, 0.14F, kWhite);
    return b.Sides(6).Tube({{0, 0.7F, 0}, {0.1F, 1.3F, 0}, {0.55F, 1.45F, 0}}, 0.08F, kPurple).Build();
}

}  // namespace

std::vector<MeshPtr> HealthyFoodMeshes() {
    return {Apple(), Carrot(), Broccoli(), Watermelon(), Bananas()};
}

std::vector<MeshPtr> UnhealthyFoodMeshes() {
    return {Burger(), Doughnut(), Fries(), Soda()};
}

MeshPtr PlateMesh(bool healthy) {
    MeshBuilder b;
    b.Sides(18);
    if (healthy)
        return b.Taper({}, 1.4F, 1.55F, 0.22F, kWhite).Disc({0, 0.25F, 0}, 1.3F, kGreenLight).Build();
    b.Cylinder({}, 1.35F, 0.25F, kRed).Disc({0, 0.28F, 0}, 1, kInk).Sides(5);
    for (int degrees = 0; degrees < 360; degrees += 36) {
        // Turns the one cone below to its place on the rim, ten in all. The turn must end with
        // each pass, or the angles would add up.
        const auto spoke = b.Push({.turn = {0, static_cast<float>(degrees), 0}});
        b.Cone({0, 0.15F, 1.15F}, 0.24F, 0.7F, kRed, {35, 0, 0});
    }
    return b.Build();
}

}  // namespace trellis::BodyRace
