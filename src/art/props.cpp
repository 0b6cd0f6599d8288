/*
 * Assembles street, party and sports props from boxes, lathes, tubes and flat outlines in the
 * caller's mesh builder. Where a placement is taken it is pushed first and holds until the
 * function ends, while fences, netting and bunting take their points directly in the builder's
 * current space. Larger props are put together from smaller ones: the gate carries flags and
 * chequers, the bunch holds single balloons, and the boards show logos. Boards, benches and
 * floodlights face -z.
 */
#include "art/props.h"

#include <algorithm>
#include <cmath>

#include "art/curves.h"
#include "art/shapes.h"

namespace trellis::art {
namespace {

using shapes::OnCircle;

/// A wordless advertisement, so that it suits every language.
void AddLogo(MeshBuilder& b, unsigned kind, Color color) {
    const Vec3 emblem(-0.85f, 0, 0);
    switch (kind % 4) {
        case 0: b.Polygon(emblem, StarOutline(0.34f, 0.16f), color); break;
        case 1: b.Sides(10).Ring(emblem, 0.15f, 0.3f, color, {-90, 0, 0}); break;
        case 2: b.Polygon(emblem, HeartOutline(0.3f), color); break;
        default:
            for (float x : {-0.75f, 0.f, 0.75f}) b.Polygon({x, 0, 0}, ArrowOutline({0.6f, 0.56f}), color);
            // The arrows fill the board by themselves, so the two bars below are left out.
            return;
    }
    // Both bars begin at x = -0.35, which is 0.4 - 0.75 here and 0.15 - 0.5 below, like two lines
    // of text aligned on the left.
    b.Polygon({0.4f, 0.11f, 0}, RectOutline({1.5f, 0.2f}), color);
    b.Polygon({0.15f, -0.16f, 0}, RectOutline({1, 0.11f}), color);
}

}  // namespace

void AddFence(MeshBuilder& b, const Path& posts, Color color, float scale) {
    const auto scope = b.Push({.sides = 4});
    for (size_t i = 0; i < posts.size(); ++i) {
        b.Lathe(posts[i], {{0.11f * scale, 0}, {0.11f * scale, 0.9f * scale}, {0, 1.05f * scale}},
                Shaded(color, 0.15f));
        // Rails run back to the previous post, so the first has none and an empty path draws
        // nothing.
        if (i == 0) continue;
        for (float height : {0.35f, 0.72f}) {
            const Vec3 lift(0, height * scale, 0);
            b.Rod(posts[i - 1] + lift, posts[i] + lift, 0.06f * scale, color);
        }
    }
}

void AddNetting(MeshBuilder& b, Vec3 centre, Vec2 size, float mesh, float cord) {
    // Cords start at the lower edge: a width of 2 with a mesh of 0.5 gives five, from -1 to 1. If
    // the mesh does not divide the size, the last gap is left without a closing cord. The mesh
    // must be above 0 for the loop to end.
    for (float x = -size.x / 2; x <= size.x / 2; x += mesh)
        b.Box(centre + kRight * x, {cord, size.y, cord}, kCloud);
    for (float y = -size.y / 2; y <= size.y / 2; y += mesh)
        b.Box(centre + kUp * y, {size.x, cord, cord}, kCloud);
}

void AddBunting(MeshBuilder& b, Vec3 from, Vec3 to, float pennantSize) {
    const float length = glm::distance(from, to);
    // A rope of 10 with pennants of 0.4 takes 10 / 0.46, cut down to 21. There are at least two,
    // however short the rope.
    const int pennants = std::max(2, static_cast<int>(length / (pennantSize * 1.15f)));
    const Path rope = SagPath(from, to, length * 0.07f, pennants);
    const auto scope = b.Push({.sides = 3});
    // The visible rope has the same ends and sag as the path the pennants hang from, but makes do
    // with 6 segments.
    b.Tube(SagPath(from, to, length * 0.07f, 6), pennantSize * 0.04f, kCream);
    for (int i = 0; i < pennants; ++i) {
        // Leaving 8 percent free at either end keeps neighbouring pennants apart.
        const Vec3 left = glm::mix(rope[i], rope[i + 1], 0.08f),
                   right = glm::mix(rope[i], rope[i + 1], 0.92f);
        b.Triangle(left, right, (left + right) * 0.5f - Vec3(0, pennantSize * 1.1f, 0), PlayColor(i));
    }
}

void AddBoards(MeshBuilder& b, const Placement& where, float length, unsigned firstColor) {
    constexpr std::array kColors{kBlue, kCream, kRed, kTeal, kYellow, kPurple, kOrange};
    const auto scope = b.Push(where);
    // Boards are about 3 long and stretched to fill the length exactly: 10 gives three of 3.33,
    // centred at -3.33, 0 and 3.33.
    const int count = std::max(1, static_cast<int>(std::round(length / 3)));
    const float each = length / count;
    for (int i = 0; i < count; ++i) {
        const Color color = kColors[(firstColor + i) % kColors.size()];
        const Vec3 centre((i + 0.5f) * each - length / 2, 0.5f, 0);
        b.Box(centre, {each - 0.06f, 1, 0.14f}, Shaded(color, 0.12f));
        // The logo floats 0.02 in front of the board, whose half thickness is 0.07. It shrinks on
        // boards shorter than 2.8 but is never enlarged.
        const auto face = b.Push({.at = centre - Vec3(0, 0, 0.09f), .scale = std::min(1.f, each / 2.8f)});
        // One number picks both colour and logo; with seven colours and four logos, a pairing
        // comes back only after 28 boards.
        AddLogo(b, firstColor + i, color == kCream || color == kYellow ? kBlueDark : kWhite);
    }
}

void AddLampPost(MeshBuilder& b, const Placement& where, Color color) {
    const auto scope = b.Push(where);
    b.Sides(6).Lathe({}, {{0.2f, 0}, {0.08f, 0.6f}, {0.06f, 3.3f}}, color);
    b.Lathe({0, 3.25f, 0}, {{0, 0}, {0.18f, 0.03f}, {0.3f, 0.55f}}, {kYellow, kPaleLemon});
    b.Cone({0, 3.8f, 0}, 0.42f, 0.3f, color);
}

void AddFlag(MeshBuilder& b, const Placement& where, Color color) {
    const auto scope = b.Push(where);
    b.Sides(4).Rod({}, {0, 4, 0}, 0.05f, kWhite).Sphere({0, 4.05f, 0}, 0.12f, kGold);
    const Vec3 upper(0.8f, 3.7f, -0.18f), lower(0.8f, 3.1f, -0.18f);
    b.Triangle({0, 3.95f, 0}, upper, lower, color).Triangle({0, 3.95f, 0}, lower, {0, 2.9f, 0}, color);
    b.Triangle(upper, {1.7f, 3.45f, 0.12f}, lower, color);
}

void AddLanterns(MeshBuilder& b, const Placement& where, Color color) {
    const auto scope = b.Push(where);
    const Path wire = SagPath({-1.4f, 4, 0}, {1.4f, 4, 0}, 0.5f, 4);
    b.Sides(3).Tube(wire, 0.025f, kCream);
    for (float x : {-1.4f, 1.4f}) b.Rod({x, 0, 0}, {x, 4.1f, 0}, 0.07f, kWood);
    // The wire has five points; the first and last are at the poles, so lanterns hang from the
    // three between.
    for (int i = 1; i <= 3; ++i)
        b.Blob(wire[i] - kUp * 0.28f, Vec3(0.3f), {kYellowLight, i == 2 ? color : kOrangeLight});
}

void AddFloodlight(MeshBuilder& b, const Placement& where, Color color) {
    const auto scope = b.Push(where);
    b.Sides(6).Lathe({}, {{0.28f, 0}, {0.13f, 9}}, Shaded(color));
    const auto head = b.Push({.at = {0, 9.3f, -0.2f}, .turn = {-18, 0, 0}});
    b.BevelBox({}, {2.7f, 1.8f, 0.4f}, 0.14f, kSlate).Sides(8);
    for (int i = 0; i < 6; ++i) {
        // The remainder gives the column, -1 to 1, and the first three lamps form the upper row.
        // They sit 0.03 in front of the housing.
        b.Glow({0.82f * (i % 3 - 1), i < 3 ? 0.41f : -0.41f, -0.23f}, Vec2(0.37f), kWhite, kPaleLemon);
    }
}

void AddBench(MeshBuilder& b, const Placement& where, Color color) {
    const auto scope = b.Push(where);
    b.BevelBox({0, 0.45f, 0}, {1.8f, 0.09f, 0.5f}, 0.03f, color);
    for (float y : {0.68f, 0.9f}) b.Box({0, y, 0.24f}, {1.8f, 0.16f, 0.06f}, color);
    for (float x : {-0.7f, 0.7f}) {
        b.Box({x, 0.2f, 0}, {0.08f, 0.42f, 0.42f}, kCharcoal)
            .Box({x, 0.5f, 0.3f}, {0.08f, 1, 0.06f}, kCharcoal);
    }
}

void AddTrafficCone(MeshBuilder& b, const Placement& where, Color color) {
    const auto scope = b.Push(where);
    b.Box({0, 0.03f, 0}, {0.52f, 0.06f, 0.52f}, Deeper(color, 0.15f)).Sides(std::min(b.Sides(), 10));
    b.Lathe({}, {{0.21f, 0.06f}, {0.15f, 0.3f}}, color).Lathe({}, {{0.15f, 0.3f}, {0.11f, 0.46f}}, kWhite);
    b.Lathe({}, {{0.11f, 0.46f}, {0.05f, 0.7f}, {0, 0.7f}}, color);
}

void AddCrate(MeshBuilder& b, const Placement& where, Color color) {
    const auto scope = b.Push(where);
    const Color frame = Paler(color, 0.25f);
    // Smaller than the frame's full metre, so that the frame stands out from the panels.
    b.Box({0, 0.5f, 0}, Vec3(0.88f), Shaded(color));
    for (float y : {0.07f, 0.93f}) b.Box({0, y, 0}, {1, 0.14f, 1}, frame);
    for (int side = 0; side < 4; ++side) {
        const auto face = b.Push({.at = {0, 0.5f, 0}, .turn = {0, 90.f * side, 0}});
        // One post a side is enough, as the four turns bring it to all four corners.
        b.Box({0.43f, 0, -0.43f}, {0.14f, 0.72f, 0.14f}, frame);
        b.Box({0, 0, -0.45f}, {1.08f, 0.13f, 0.06f}, frame, {0, 0, 45});
    }
}

void AddBarrel(MeshBuilder& b, const Placement& where, Color color) {
    const auto scope = b.Push(where);
    b.Lathe({}, {{0, 0}, {0.33f, 0}, {0.42f, 0.3f}, {0.42f, 0.7f}, {0.33f, 1}, {0, 0.97f}}, Shaded(color));
    for (float y : {0.22f, 0.7f}) b.Cylinder({0, y, 0}, 0.435f, 0.08f, kSlate);
}

void AddParasol(MeshBuilder& b, const Placement& where, Color color) {
    const auto scope = b.Push(where);
    b.Quad({0.9f, 0.04f, -0.4f}, {0.9f, 1.9f}, Paler(color, 0.25f), {0, 20, 0});
    // Pushed only after the cloth on the ground is drawn, so that the pole and canopy lean and the
    // cloth stays flat.
    const auto lean = b.Push({.turn = {0, 0, -10}, .sides = 4});
    b.Rod({}, {0, 2.5f, 0}, 0.04f, kWhite);
    AddStripedLathe(b, {.sides = 10}, {{0, 2.2f}, {1.45f, 1.85f}, {0.85f, 2.3f}, {0, 2.48f}}, color, kWhite);
}

void AddBalloon(MeshBuilder& b, const Placement& where, Color color) {
    const auto scope = b.Push(where);
    b.Lathe({}, {{0, -0.4f}, {0.22f, -0.2f}, {0.3f, 0.04f}, {0.25f, 0.22f}, {0.13f, 0.33f}, {0, 0.36f}},
            {color, Paler(color)});
    b.Sides(3).Cone({0, -0.46f, 0}, 0.06f, 0.1f, color);
}

void AddBalloons(MeshBuilder& b, const Placement& where, Color color) {
    const auto scope = b.Push(where);
    // Pink stands in when the chosen colour is blue, which would otherwise appear twice.
    const std::array colors{color, kYellow, color == kBlue ? kPink : kBlue};
    for (int i = 0; i < 3; ++i) {
        const Vec3 centre(0.42f * (i - 1), i == 1 ? 2.8f : 2.3f, i == 1 ? 0.1f : -0.1f);
        b.Sides(3).Rod({}, centre, 0.012f, kCream);
        // The outer balloons lean 10 degrees outwards, away from the middle one, as their strings
        // do.
        AddBalloon(b, {.at = centre, .turn = {0, 0, -10.f * (i - 1)}, .scale = 1.25f, .sides = 7}, colors[i]);
    }
}

void AddArch(MeshBuilder& b, const Placement& where, float width, Color color) {
    constexpr int kStripes = 11;
    const auto scope = b.Push(where);
    const auto at = [&](float stripe) { return Vec3(OnCircle(180 * stripe / kStripes) * width * 0.5f, 0); };
    b.Sides(std::min(b.Sides(), 8));
    for (int i = 0; i < kStripes; ++i) {
        // Neighbouring stripes overlap slightly, and their differing thickness keeps the
        // overlapping surfaces apart. The odd number of stripes gives both feet the main colour.
        b.Tube({at(i - 0.04f), at(i + 0.5f), at(i + 1.04f)}, width * (i % 2 ? 0.046f : 0.052f),
               i % 2 ? kWhite : color);
    }
}

void AddFinishGate(MeshBuilder& b, const Placement& where, float width, Color color) {
    const auto scope = b.Push(where);
    const int columns = std::max(4, static_cast<int>(width / 0.6f));
    // The beam is 2 * square + 0.3 high, so its underside is at 4 whatever the width. A width of 8
    // gives 13 columns of about 0.615.
    const float square = width / columns, middle = 4.15f + square;
    b.Box({0, middle, 0}, {width, 2 * square + 0.3f, 0.3f}, color);
    for (float side : {-1.f, 1.f}) {
        const float x = side * (width / 2 + 0.35f);
        b.BevelBox({x, 2.9f, 0}, {0.8f, 5.8f, 0.8f}, 0.15f, Shaded(color));
        // The negative stretch on the left mirrors the flag, so both fly outwards.
        AddFlag(b, {.at = {x, 5.6f, 0}, .scale = 0.5f, .stretch = {side * 1.4f, 1, 1}}, kYellow);
        // Chequers lie flat by default; a quarter turn either way stands them against the two
        // faces of the beam, 0.03 clear of it.
        AddChequers(b, {.at = {0, middle, 0.18f * side}, .turn = {90 * side, 0, 0}}, columns, 2, square);
    }
    AddChequers(b, {.at = {0, 0.04f, 0}}, columns, 2, square);
}

void AddChequers(MeshBuilder& b, const Placement& where, int columns, int rows, float square, Color first,
                 Color second) {
    const auto scope = b.Push(where);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Centres the grid on the origin: two rows lie half a square either side of it.
            const Vec2 at = (Vec2(column, row) - Vec2(columns - 1, rows - 1) * 0.5f) * square;
            b.Quad({at.x, 0, at.y}, Vec2(square), (row + column) % 2 ? second : first);
        }
    }
}

void AddStripedLathe(MeshBuilder& b, const Placement& where, const Outline& profile, Color first,
                     Color second) {
    const auto scope = b.Push(where);
    // An odd count is rounded up, 7 to 8, or the first and last stripes would meet in the same
    // colour.
    const int sides = b.Sides() + b.Sides() % 2;
    const Mesh whole = shapes::Lathe(profile, sides);
    // A row has one vertex more than there are sides, because the seam is stored twice.
    const int rows = static_cast<int>(whole.vertices.size()) / (sides + 1);
    Mesh striped;
    for (int side = 0; side < sides; ++side) {
        for (int i = 0; i < 2 * rows; ++i) {
            // Every stripe gets its own copy of its two edges, so colours change sharply while the
            // rest of the vertex stays as in the whole shape. With 8 sides, side 2 and i = 3 mean
            // row 1, right edge: 1 * 9 + 2 + 1 = 12.
            striped.vertices.push_back(whole.vertices[i / 2 * (sides + 1) + side + i % 2]);
            striped.vertices.back().color = side % 2 ? second : first;
        }
        // Told only the grid's size, so it belongs right after the vertices of its stripe.
        shapes::StitchGrid(striped, 2, rows);
    }
    b.Append(striped);
}

}  // namespace trellis::art
