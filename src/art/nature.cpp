/*
 * Composes plants, rocks, a snowman and landscape shapes out of simple solids in the caller's mesh
 * builder. The public functions push the placement and hold the returned scope until they end, so
 * the shapes between are written in local units from the ground up. The builder's side count
 * doubles as the level of detail, and has to be read before a shape sets a count of its own. Crags
 * and clouds are first made in a separate builder, because they are reshaped or repainted as a
 * whole before they join the rest.
 */
#include "art/nature.h"

#include <cmath>

namespace trellis::art {
namespace {

bool IsDetailed(const MeshBuilder& b) {
    return b.Sides() >= 8;
}

/// Leaves turn yellow where the sun reaches them.
Paint Foliage(Color leaves) {
    return {Deeper(leaves, 0.16f), Paler(Mix(leaves, kYellowLight, 0.22f), 0.08f)};
}

void AddTrunk(MeshBuilder& b, float radius, float height) {
    const auto scope = b.Push({.sides = IsDetailed(b) ? 6 : 4});
    b.Lathe({}, {{radius * 1.3f, 0}, {radius * 0.7f, height}}, {kWood, kWoodDark});
}

void AddPineTiers(MeshBuilder& b, Paint paint) {
    AddTrunk(b, 0.25f, 1.2f);
    const auto scope = b.Push({.sides = IsDetailed(b) ? 7 : 5, .faceted = true});
    for (int tier = 0; tier < 3; ++tier) {
        // The tiers start at 0.9, 2.25 and 3.6 and overlap, since the lowest reaches 3.5. The turn
        // of 25 degrees a tier keeps their facets from lining up.
        b.Cone({0, 0.9f + 1.35f * tier, 0}, 1.75f - 0.42f * tier, 2.6f - 0.15f * tier, paint,
               {0, 25.f * tier, 0});
    }
}

void AddFrond(MeshBuilder& b, const Placement& where, Color leaves) {
    const auto scope = b.Push(where);
    // The ridge rises 0.65 and the tip drops 0.55 below the crown. The edges lie lower than the
    // ridge, which folds the leaf like a roof.
    const Vec3 ridge(0, 0.65f, 1.3f), tip(0, -0.55f, 2.7f);
    for (float side : {-1.f, 1.f}) {
        const Vec3 edge(0.55f * side, 0.3f, 1.35f);
        b.Triangle({}, ridge, edge, Foliage(leaves)).Triangle(ridge, tip, edge, Foliage(leaves));
    }
}

/// Rings of a rough, faceted peak; `profile` gives each ring's radius and height from the foot up.
void AddCrag(MeshBuilder& b, const Outline& profile, Paint paint) {
    MeshBuilder round;
    Mesh crag = round.Sides(7).Lathe({}, profile, paint).Peek();
    for (Vertex& vertex : crag.vertices) {
        Vec3& p = vertex.position;
        const float angle = std::atan2(p.z, p.x), radius = std::hypot(p.x, p.z);
        // The whole multiples of the angle, 3 here and 4 below, make the waves meet where the
        // angle jumps from pi to -pi, so the ring does not tear open. The radius varies by up to
        // 16 percent.
        const float bulge = 1 + 0.16f * std::sin(3 * angle + p.y * 5);
        // Height is multiplied, not added to, so points at y = 0 stay on the ground, and a peak on
        // the axis, with radius 0, keeps its height.
        p = {p.x * bulge, p.y * (1 + 0.3f * radius * std::sin(4 * angle)), p.z * bulge};
    }
    b.Append(crag, {.faceted = true});
}

}  // namespace

void AddRoundTree(MeshBuilder& b, const Placement& where, Color leaves) {
    const auto scope = b.Push(where);
    // Read before the count is set to 5 below; afterwards the answer would be no and the third
    // blob would never be drawn.
    const bool detailed = IsDetailed(b);
    AddTrunk(b, 0.28f, 2.4f);
    b.Blob({0, 3.5f, 0}, {1.85f, 1.7f, 1.85f}, Foliage(leaves), 1).Sides(5);
    b.Blob({1.3f, 2.6f, -0.5f}, Vec3(1.15f), Foliage(leaves), 2);
    if (detailed) b.Blob({-1.25f, 2.75f, 0.3f}, Vec3(1.1f), Foliage(Deeper(leaves, 0.08f)), 3);
}

void AddPoplar(MeshBuilder& b, const Placement& where, Color leaves) {
    const auto scope = b.Push(where);
    AddTrunk(b, 0.2f, 1.5f);
    const auto crown = b.Push({.sides = IsDetailed(b) ? 7 : 5, .faceted = true});
    b.Lathe({}, {{0, 0.9f}, {0.95f, 1.5f}, {1.2f, 2.8f}, {0.8f, 4.7f}, {0, 6.3f}}, Foliage(leaves));
}

void AddPine(MeshBuilder& b, const Placement& where, Color leaves) {
    const auto scope = b.Push(where);
    AddPineTiers(b, {Deeper(leaves, 0.1f), Mix(leaves, kLimeLight, 0.5f)});
}

void AddSnowyPine(MeshBuilder& b, const Placement& where, Color leaves) {
    const auto scope = b.Push(where);
    AddPineTiers(b, leaves);
    const auto snow = b.Push({.sides = IsDetailed(b) ? 7 : 5, .faceted = true});
    for (int tier = 0; tier < 3; ++tier) {
        // Each cap sits just outside its tier: the lowest starts at 1.5, where the cone has
        // narrowed to about 1.35, with a radius of 1.42, and ends at 3.6, 0.1 above the cone's
        // tip.
        b.Lathe({0, 1.5f + 1.35f * tier, 0}, {{1.42f - 0.33f * tier, 0}, {0, 2.1f - 0.15f * tier}}, kSnow,
                {0, 25.f * tier, 0});
    }
}

void AddPalm(MeshBuilder& b, const Placement& where, Color leaves) {
    const auto scope = b.Push(where);
    const int fronds = IsDetailed(b) ? 7 : 5;
    const Vec3 crown(0.9f, 5.2f, 0);
    b.Sides(5).Tube({{}, {0.15f, 1.8f, 0}, {0.45f, 3.6f, 0}, crown}, 0.22f, {kWoodLight, kWoodDark});
    b.Blob(crown - Vec3(0.1f, 0.2f, 0), Vec3(0.42f), kWoodDark);
    for (int i = 0; i < fronds; ++i) {
        // Alternate fronds are tilted differently, which gives the crown two layers.
        AddFrond(b, {.at = crown, .turn = {i % 2 ? -22 : 2, 360.f * i / fronds, 0}}, leaves);
    }
}

void AddCactus(MeshBuilder& b, const Placement& where, Color color) {
    const auto scope = b.Push(where);
    b.Sides(6).Lathe({}, {{0.36f, 0}, {0.42f, 2.6f}, {0.28f, 2.95f}, {0, 3.05f}}, Foliage(color));
    b.Sides(5);
    for (const Vec2& arm : {Vec2(0.95f, 1.1f), Vec2(-0.9f, 1.55f)}) {
        // The arm runs level to 0.8 of its reach, bends, then climbs. A negative x puts it on the
        // other side, and the blob below rounds off its end.
        b.Tube({{0, arm.y, 0}, {arm.x * 0.8f, arm.y, 0}, {arm.x, arm.y + 0.25f, 0}, {arm.x, arm.y + 0.8f, 0}},
               0.24f, color);
        b.Blob({arm.x, arm.y + 0.8f, 0}, Vec3(0.27f), Paler(color, 0.1f));
    }
    b.Lathe({0, 3, 0}, {{0, 0}, {0.22f, 0.2f}, {0, 0.12f}}, kPink);
}

void AddBush(MeshBuilder& b, const Placement& where, Color leaves) {
    const auto scope = b.Push(where);
    b.Sides(5).Blob({0, 0.4f, 0}, {0.85f, 0.72f, 0.8f}, Foliage(leaves), 4);
    b.Blob({0.75f, 0.25f, -0.2f}, Vec3(0.55f), Foliage(Paler(leaves, 0.1f)), 5);
}

void AddRock(MeshBuilder& b, const Placement& where, Color color) {
    const auto scope = b.Push(where);
    b.Sides(5).Blob({0, 0.3f, 0}, {0.9f, 0.72f, 0.75f}, Shaded(color), 6);
    b.Blob({-0.85f, 0.1f, -0.35f}, {0.42f, 0.34f, 0.4f}, Shaded(color), 7);
}

void AddFlowers(MeshBuilder& b, const Placement& where, Color petals) {
    const auto scope = b.Push(where);
    AddGrassTuft(b, {.scale = 0.9f}, kGreenDark);
    for (int i = 0; i < 3; ++i) {
        const auto head = b.Push({.turn = {28, 120.f * i, 0}, .sides = 5});
        const float height = 0.42f + 0.07f * i;
        b.Lathe({0, height, 0}, {{0, -0.16f}, {0.16f, 0}, {0, 0}}, petals);
        // Yellow petals get an orange middle, as a yellow one would not show.
        b.Lathe({0, height, 0}, {{0.07f, 0}, {0, 0.05f}}, petals == kYellow ? kOrange : kYellow);
    }
}

void AddGrassTuft(MeshBuilder& b, const Placement& where, Color color) {
    const auto scope = b.Push(where);
    b.Sides(3);
    for (int i = 0; i < 3; ++i) {
        // The blades stand at 60, 180 and 300 degrees, between the flower heads that AddFlowers
        // puts at 0, 120 and 240.
        b.Lathe({}, {{0.08f, 0}, {0, 0.4f + 0.06f * i}}, {color, Paler(color)}, {22, 60 + 120.f * i, 0});
    }
}

void AddMushroom(MeshBuilder& b, const Placement& where, Color cap) {
    const auto scope = b.Push(where);
    b.Sides(6)
        .Lathe({}, {{0.12f, 0}, {0.08f, 0.3f}}, kCream)
        .Dome({0, 0.28f, 0}, {0.3f, 0.24f, 0.3f}, Shaded(cap));
    b.Sides(6);
    for (int i = 0; i < 3; ++i) {
        // Turning about a point inside the cap carries each spot out to its surface. At 48 degrees
        // that surface is about 0.27 away, so a disc at 0.285 lies just clear of it.
        const auto spot = b.Push({.at = {0, 0.27f, 0}, .turn = {48, 120.f * i, 0}});
        b.Disc({0, 0.285f, 0}, 0.06f, kWhite);
    }
}

void AddSnowman(MeshBuilder& b, const Placement& where, Color scarf) {
    const auto scope = b.Push(where);
    b.Sides(8).Sphere({0, 0.5f, 0}, 0.65f, {kPaleSky, kWhite}).Sphere({0, 1.4f, 0}, 0.43f, kWhite);
    b.Sides(6).Cylinder({0, 1, 0}, 0.44f, 0.15f, scarf).Cone({0, 1.7f, 0}, 0.33f, 0.55f, scarf);
    b.Sides(4).Cone({0, 1.4f, -0.38f}, 0.08f, 0.35f, kOrange, {-90, 0, 0});
    for (float side : {-1.f, 1.f}) {
        b.Box({0.15f * side, 1.53f, -0.35f}, Vec3(0.08f), kInk);
        b.Rod({0.5f * side, 0.85f, 0}, {1.1f * side, 1.3f, 0}, 0.04f, kWoodDark);
    }
}

void AddHill(MeshBuilder& b, const Placement& where, Color color) {
    const auto scope = b.Push(where);
    b.Lathe({}, {{1.1f, 0}, {0.78f, 0.42f}, {0.52f, 0.76f}, {0.26f, 0.95f}, {0, 1}},
            {Deeper(color, 0.08f), Mix(color, kYellowLight, 0.2f)});
}

void AddMountain(MeshBuilder& b, const Placement& where, Color rock) {
    const auto scope = b.Push(where);
    AddCrag(b, {{1, 0}, {0.58f, 0.33f}, {0.3f, 0.66f}}, {Paler(rock, 0.2f), rock});
    // The snow starts on the rock's top ring, radius 0.3 at 0.66. AddCrag moves a point by its
    // position alone, so both rings shift alike and no gap opens.
    AddCrag(b, {{0.3f, 0.66f}, {0, 1}}, kSnow);
}

void AddMesa(MeshBuilder& b, const Placement& where, Color rock) {
    const auto scope = b.Push(where);
    const auto strata = b.Push({.sides = 7, .faceted = true});
    b.Lathe({}, {{1.1f, 0}, {0.7f, 0.32f}}, {Mix(rock, kSand, 0.6f), rock});
    // Each layer is a lathe of its own, to have its own colour, and must start on the ring where
    // the one below ended.
    b.Lathe({}, {{0.7f, 0.32f}, {0.65f, 0.58f}}, Deeper(rock, 0.1f));
    b.Lathe({}, {{0.65f, 0.58f}, {0.63f, 0.7f}}, Mix(rock, kSand, 0.55f));
    b.Lathe({}, {{0.63f, 0.7f}, {0.58f, 0.96f}, {0, 1}}, rock);
}

void AddCloud(MeshBuilder& b, const Placement& where, Paint paint) {
    // Kept apart from `b`, because the recolouring below would otherwise repaint whatever `b`
    // already holds.
    MeshBuilder cloud;
    cloud.Sides(10);
    for (const Vec3& puff : {Vec3(0, 1.1f, 0), Vec3(-1.25f, 0.75f, -0.1f), Vec3(1.3f, 0.65f, 0.1f)}) {
        // The puff's y is its size, not its height above the ground: 1.1 gives a widest radius of
        // 1.1 at 0.33 and a top at 1.265.
        cloud.Lathe({puff.x, 0, puff.z},
                    {{0, 0},
                     {puff.y * 0.9f, 0},
                     {puff.y, puff.y * 0.3f},
                     {puff.y * 0.82f, puff.y * 0.75f},
                     {puff.y * 0.45f, puff.y * 1.05f},
                     {0, puff.y * 1.15f}},
                    kWhite);
    }
    // Goes by height before the stretch, reaching the top colour at 0.625; the cap at 1 holds it
    // there.
    cloud.Recolor([&](Vec3 at, Color) { return Mix(paint.bottom, paint.top, std::min(1.f, at.y * 1.6f)); });
    const auto scope = b.Push(where);
    b.Append(cloud.Peek(), {.stretch = {1, 1.3f, 1}});
}

}  // namespace trellis::art
