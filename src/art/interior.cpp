/*
 * Builds two indoor settings, a hall and a stage, out of flat layers and simple solids. The pieces
 * are modelled against a wall that faces -z, so a smaller z lies further in front; the small steps
 * in z keep layers from flickering through each other. BuildHall turns one wall design to three
 * sides, while BuildStage hangs its set on a single object at the back. Parts that move are models
 * of their own, and the still ones share a builder.
 */
#include "art/interior.h"

#include "art/curves.h"
#include "art/motion.h"
#include "art/nature.h"
#include "art/props.h"
#include "art/scatter.h"
#include "art/shapes.h"

namespace trellis::art {
namespace {

constexpr float kWallMargin = 1.5f;
constexpr float kWallHeight = 16;
// Slightly below zero, so that flat things laid at height 0 show above the floor.
constexpr float kFloorLevel = -0.03f;

/// A rectangle on a wall that faces -z; higher layers lie in front.
void AddPanel(MeshBuilder& b, Vec2 centre, Vec2 size, int layer, Paint paint) {
    b.Polygon({centre, -0.02f * layer}, RectOutline(size), paint);
}

// The origin is the middle of the base. A width of 2.1 and a height of 3 put a half circle of
// radius 1.05 at height 1.95, so the height must be at least half the width.
Outline ArchOutline(float width, float height) {
    Outline outline{{-width / 2, 0}, {width / 2, 0}};
    for (int i = 0; i <= 8; ++i)
        outline.push_back(Vec2(0, height - width / 2) + shapes::OnCircle(22.5f * i) * (width / 2));
    return outline;
}

void AddPlanks(MeshBuilder& b, Vec2 size, const ThemeLook& look) {
    constexpr float kLength = 3.2f;
    // A width of 15 gives 33 planks of about 0.45; from 18 upwards the count stays at 40 and the
    // planks widen instead. The floor must be at least 0.45 wide, or there would be no column to
    // divide by.
    const int columns = std::min(40, static_cast<int>(size.x / 0.45f));
    const float width = size.x / columns;
    Rng rng;
    for (int column = 0; column < columns; ++column) {
        // Columns start 0, 1.07 or 2.13 before the edge in turn, which staggers the joints. The
        // pieces are then trimmed to the floor.
        for (float z = -kLength * (column % 3) / 3; z < size.y; z += kLength) {
            const float from = std::max(z, 0.f), to = std::min(z + kLength, size.y);
            b.Quad({(column + 0.5f) * width - size.x / 2, kFloorLevel, (from + to - size.y) / 2},
                   {width, to - from}, Mix(look.ground, look.groundPatch, rng.Value()));
        }
    }
}

void AddPillar(MeshBuilder& b, float x, Color banner) {
    b.Box({x, kWallHeight / 2, -0.1f}, {0.45f, kWallHeight, 0.3f}, {kWoodLight, kCream});
    // The pillar's front is at z = -0.25, so the banner at -0.3 and the star at -0.32 lie clear of
    // it.
    b.Polygon({x, 4.6f, -0.3f}, {{-0.4f, 0}, {0.4f, 0}, {0.4f, -1.4f}, {0, -1.75f}, {-0.4f, -1.4f}},
              Shaded(banner, 0.12f));
    b.Polygon({x, 3.85f, -0.32f}, StarOutline(0.28f, 0.13f), kWhite);
}

void AddHallBay(MeshBuilder& b, float width, unsigned index) {
    // The window is stacked from back to front: frame, sky, hills, then bars at -0.1. The sky is
    // 0.26 smaller than the frame each way and sits 0.13 higher, which leaves an even rim of 0.13.
    b.Polygon({0, 1.9f, -0.04f}, ArchOutline(2.1f, 3), kWhite);
    b.Polygon({0, 2.03f, -0.06f}, ArchOutline(1.84f, 2.74f), {kPaleSky, Rgb(0x58B4FA)});
    b.Polygon({0, 2.03f, -0.08f},
              {{-0.92f, 0}, {0.92f, 0}, {0.92f, 0.3f}, {0.4f, 0.55f}, {-0.2f, 0.35f}, {-0.92f, 0.6f}},
              kGreenLight);
    AddPanel(b, {0, 3.4f}, {0.07f, 2.8f}, 5, kWhite);
    AddPanel(b, {0, 3.7f}, {1.9f, 0.07f}, 5, kWhite);

    // The bunting spans the bay from edge to edge, so it meets that of the next bay.
    AddBunting(b, {-width / 2, 5.6f, -0.4f}, {width / 2, 5.6f, -0.4f}, 0.4f);
    if (index % 2) return AddBench(b, {.at = {0, 0, -0.5f}});
    b.Sides(8).Taper({0, 0, -0.7f}, 0.25f, 0.36f, 0.5f, Shaded(kClay));
    b.Blob({0, 0.95f, -0.7f}, {0.5f, 0.58f, 0.5f}, Shaded(kGreen), index);
}

void AddHallWall(MeshBuilder& b, float length) {
    // The wall reaches down to -0.1, below the floor, so no gap shows along its foot.
    AddPanel(b, {0, kWallHeight / 2 - 0.1f}, {length, kWallHeight}, 0, {Rgb(0xFFF0D4), kPalePeach});
    AddPanel(b, {0, 0.65f}, {length, 1.4f}, 1, {kTeal, kTealLight});
    AddPanel(b, {0, 1.4f}, {length, 0.14f}, 2, kWhite);
    // A wall 15 long gives 3.95, rounded to 4 bays of 3.75. Even a very short wall gets one.
    const int bays = std::max(1, static_cast<int>(std::round(length / 3.8f)));
    for (int i = 0; i < bays; ++i) {
        const auto bay = b.Push({.at = {length * ((i + 0.5f) / bays - 0.5f), 0, 0}});
        AddHallBay(b, length / bays, i);
        // Pillars stand only between bays, hence none after the last. The position is relative to
        // the bay pushed above.
        if (i + 1 < bays) AddPillar(b, length / bays / 2, PlayColor(i));
    }
}

void AddCurtain(MeshBuilder& b, float from, float to, float z, Color color) {
    constexpr float kFold = 0.3f;
    // `to` may lie on either side of `from`, as it does for the left and right curtains, so the
    // count uses the distance.
    const int folds = std::max(2, static_cast<int>(std::abs(to - from) / kFold));
    Mesh cloth;
    for (float y : {-0.1f, 4.f, kWallHeight}) {
        for (int i = 0; i <= folds; ++i) {
            // All normals are alike, so the folds show through colour: every other column is
            // darker, and so are the top and bottom rows.
            const Color shade = Deeper(color, (i % 2 ? 0.4f : 0) + (y == 4 ? 0 : 0.25f));
            cloth.vertices.push_back(
                {{Lerp(from, to, 1.f * i / folds), y, z + 0.15f * (i % 2)}, -kForward, shade});
        }
    }
    shapes::StitchGrid(cloth, folds + 1, 3);
    b.Append(cloth);
}

void AddSpeaker(MeshBuilder& b, const Placement& where) {
    const auto scope = b.Push(where);
    b.Sides(16).BevelBox({0, 0.9f, 0}, {1.05f, 1.8f, 0.8f}, 0.08f, {kInk, kCharcoal});
    // Each pair is a height and a radius. The box front is at -0.4, so the cones and their rings
    // lie just before it.
    for (const Vec2& cone : {Vec2(0.58f, 0.38f), Vec2(1.35f, 0.24f)}) {
        b.Glow({0, cone.x, -0.42f}, Vec2(cone.y), kInk, kSlate)
            .Ring({0, cone.x, -0.44f}, cone.y, cone.y + 0.05f, kTealLight, {-90, 0, 0});
    }
}

void AddSunburst(Object& wall, float radius) {
    constexpr int kRays = 24;
    MeshBuilder b;
    for (int i = 0; i < kRays; ++i) {
        b.Polygon({},
                  {{},
                   shapes::OnCircle(360.f * i / kRays) * radius,
                   shapes::OnCircle(360.f * (i + 1) / kRays) * radius},
                  i % 2 ? Rgb(0xD858C8) : Rgb(0xA048D8));
    }
    // Vertices at the centre turn paler and those at the rim deeper, which makes each ray fade
    // outwards.
    b.Recolor([](Vec3 at, Color color) {
        return glm::length(at) < 0.1f ? Paler(color, 0.25f) : Deeper(color, 0.75f);
    });
    AddModel(wall, "Sunburst", b, {.at = {0, 2, 0.5f}, .material = {.unlit = true}}).Add<Spin>(Vec3(0, 0, 4));
}

void AddBulbArch(MeshBuilder& b, float radius) {
    constexpr int kBulbs = 21;
    Path arch;
    for (int i = 0; i < kBulbs; ++i) {
        // The bulbs run from -4 to 184 degrees in steps of 9.4, so both ends dip a little below
        // the arch's centre.
        arch.emplace_back(shapes::OnCircle(-4 + 188.f * i / (kBulbs - 1)) * radius, 0);
        b.Sides(10).Glow(arch.back() - Vec3(0, 0, 0.25f), Vec2(0.13f), kWhite, kYellowLight);
    }
    b.Sides(4).Tube(arch, 0.22f, {kOrangeDark, kOrange});
}

void AddSearchlights(Object& wall, float width) {
    constexpr std::array kColors{kTeal, kPink, kYellow, kBlue};
    for (size_t i = 0; i < kColors.size(); ++i) {
        MeshBuilder b;
        b.Polygon({}, {{-0.1f, 0}, {0.1f, 0}, {1, 8}, {-1, 8}},
                  {kColors[i].WithAlpha(0.6f), kColors[i].WithAlpha(0)});
        // The divisor 3 spreads four beams from edge to edge; it has to change with the number of
        // colours.
        const float x = width * (i / 3.f - 0.5f);
        AddModel(wall, "Beam", b, {.at = {x, 0, -0.35f}, .material = {.unlit = true, .additive = true}})
            .Add<Sway>(Vec3(0, 0, 24), 5.f + 0.7f * i, 0.37f * i);
    }
}

}  // namespace

void BuildHall(Object& room, Vec2 size) {
    // The walls stand outside the given size: 12 by 10 becomes 15 by 13.
    size += 2 * kWallMargin;
    MeshBuilder floor;
    AddPlanks(floor, size, LookOf(Theme::Hall));
    AddModel(room, "Floor", floor, {.castsShadow = false});
    // The near side stays open for cameras.
    for (float yaw : {-90.f, 0.f, 90.f}) {
        // A side wall is as long as the room is deep. At 15 by 13 the back wall is 15 long and 6.5
        // away, the side walls 13 long and 7.5 away.
        const Vec2 extent = yaw == 0 ? size : Vec2(size.y, size.x);
        MeshBuilder b;
        AddHallWall(b, extent.x);
        AddModel(room, "Wall", b,
                 {.at = Euler(0, yaw, 0) * kForward * (extent.y / 2),
                  .turn = {0, yaw, 0},
                  .material = {.emission = 0.45f},
                  .castsShadow = false});
    }
}

void BuildStage(Object& room, Vec2 size) {
    constexpr float kTile = 1.5f, kWings = 16;
    const ThemeLook& look = LookOf(Theme::Stage);
    const float back = size.y / 2 + kWallMargin, opening = Clamp(size.x / 2, 4, 9);
    MeshBuilder floor;
    // Rounding up makes the tiles cover at least the wanted area: a width of 12 needs 28 / 1.5,
    // hence 19 tiles.
    const glm::ivec2 tiles = glm::ceil((size + Vec2(kWings, 6)) / kTile);
    AddChequers(floor, {.at = {0, kFloorLevel, 0}}, tiles.x, tiles.y, kTile, look.ground, look.groundPatch);
    floor.Recolor([&](Vec3 at, Color color) {
        // The pink is strongest in the middle, at 0.4, and fades to nothing at 1.3 times the
        // opening.
        return Mix(color, kPinkLight, 0.4f * InverseLerp(opening * 1.3f, 0, glm::length(at)));
    });
    AddModel(room, "Floor", floor, {.castsShadow = false});

    // Everything added to this object is placed relative to the back of the stage.
    Object& wall = room.AddChild("Wall", {0, 0, back});
    AddSunburst(wall, opening + 8);
    AddSearchlights(wall, opening * 1.5f);
    MeshBuilder b;
    // An opening of 6 gives a radius of 4.32; wider ones soon reach the limit of 4.4.
    AddBulbArch(b, std::min(opening * 0.72f, 4.4f));
    for (float side : {-1.f, 1.f}) {
        AddCurtain(b, side * opening * 1.1f, side * (size.x / 2 + kWings), -0.5f, Rgb(0xE0305A));
        AddSpeaker(b, {.at = {side * opening * 0.95f, 0, -0.92f}, .turn = {0, side * 15, 0}});
    }
    AddModel(wall, "Set", b, {.material = {.emission = 0.7f}, .castsShadow = false});
}

}  // namespace trellis::art
