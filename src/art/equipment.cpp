/*
 * Builds balls, bats, hands and pick-ups out of simple solids, in the unit sizes that the
 * placement then scales. Most functions push `where` first and add their parts in local
 * coordinates; the returned scope object must stay in a named variable while parts are added, as
 * the placement holds for its lifetime. Nested pushes place or style a few parts within the whole.
 * The football instead fills a mesh of its own and appends it in one go.
 */
#include "art/equipment.h"

#include <cmath>

#include "art/curves.h"
#include "art/props.h"
#include "art/shapes.h"

namespace trellis::art {
namespace {

using shapes::OnCircle;

/// One triangle of the unit sphere.
void AddPatch(Mesh& mesh, Color color, std::array<Vec3, 3> corners) {
    // Gives each triangle its own three vertices, so neighbouring patches can differ in colour.
    // Normalizing pushes the corners out to the sphere, and the position doubles as the normal for
    // round shading. Corners may have any length but zero.
    for (Vec3 corner : corners) {
        mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()));
        mesh.vertices.push_back(
            {.position = glm::normalize(corner), .normal = glm::normalize(corner), .color = color});
    }
}

// Expects the racket's placement to be pushed already, since kRacketCentre is relative to the
// racket.
void AddStrings(MeshBuilder& b, Vec2 radii) {
    const auto scope = b.Push({.at = kRacketCentre, .sides = 3});
    for (int i = -3; i <= 3; ++i) {
        // Works on a unit circle, then scales by the radii so that the strings end on the ellipse.
        // For i = 3, `across` is 0.78 and `reach` about 0.63. `across` must stay below 1, or the
        // root has no real value.
        const float across = i * 0.26f, reach = std::sqrt(1 - across * across);
        b.Rod({across * radii.x, -reach * radii.y, 0}, {across * radii.x, reach * radii.y, 0}, 0.005f,
              kWhite);
        b.Rod({-reach * radii.x, across * radii.y, 0}, {reach * radii.x, across * radii.y, 0}, 0.005f,
              kWhite);
    }
}

}  // namespace

void AddTennisBall(MeshBuilder& b, const Placement& where, Color felt) {
    constexpr int kSeamSteps = 32;
    const auto scope = b.Push(where);
    b.Sides(14).Sphere({}, 1, felt);
    Path seam;
    for (int i = 0; i <= kSeamSteps; ++i) {
        // The remainder makes the last point repeat the first exactly, which closes the seam.
        const float angle = 360.f * (i % kSeamSteps) / kSeamSteps;
        // The height swings up and down twice in one lap while the second term pulls the loop
        // inwards, which gives the seam its winding shape. At radius 0.96 with a tube of 0.08, it
        // stands 0.04 proud of the ball.
        const Vec2 round = 0.72f * OnCircle(angle) + 0.28f * OnCircle(-3 * angle);
        seam.push_back(glm::normalize(Vec3(round, 0.9f * OnCircle(2 * angle).y)) * 0.96f);
    }
    b.Sides(4).Tube(seam, 0.08f, kWhite);
}

// Cutting the corners off an icosahedron leaves the familiar pentagons and hexagons.
void AddFootball(MeshBuilder& b, const Placement& where, Color patches, Color leather) {
    const Mesh frame = shapes::Geodesic(0);
    Mesh ball;
    for (size_t face = 0; face < frame.indices.size(); face += 3) {
        const auto corner = [&](int i) { return frame.vertices[frame.indices[face + i % 3]].position; };
        const Vec3 middle = corner(0) + corner(1) + corner(2);
        for (int i = 0; i < 3; ++i) {
            const Vec3 here = corner(i), next = corner(i + 1), previous = corner(i + 2);
            // 2 * here + next is three times the point a third of the way along the edge; the
            // factor is harmless because AddPatch normalizes. Five faces meet at each corner of
            // the icosahedron, so five of these triangles make up one pentagon.
            AddPatch(ball, patches, {here, 2.f * here + next, 2.f * here + previous});
            AddPatch(ball, leather, {middle, 2.f * here + next, 2.f * here + previous});
            AddPatch(ball, leather, {middle, 2.f * here + next, here + 2.f * next});
        }
    }
    b.Append(ball, where);
}

void AddBeachBall(MeshBuilder& b, const Placement& where, Color stripes) {
    const auto scope = b.Push(where);
    Outline profile;
    // Half a circle from pole to pole in 9 points, which the lathe turns into the ball.
    for (int i = 0; i <= 8; ++i) profile.push_back(OnCircle(-90 + 22.5f * i));
    AddStripedLathe(b, {.sides = 12}, profile, stripes, kWhite);
    for (float pole : {0.f, 180.f}) {
        const auto cap = b.Push({.turn = {pole, 0, 0}});
        // The rim at radius 0.3 and height 0.95 meets the unit sphere, whose height there is about
        // 0.954; the tip stands 0.02 proud.
        b.Lathe({}, {{0.3f, 0.95f}, {0, 1.02f}}, kYellow);
    }
}

void AddRacket(MeshBuilder& b, const Placement& where, Color frame) {
    const Vec2 radii(0.2f, 0.26f);
    const auto scope = b.Push(where);
    Path hoop;
    for (Vec2 point : EllipseOutline(radii, 18)) hoop.push_back(kRacketCentre + Vec3(point, 0));
    // The outline leaves its first point unrepeated, so the hoop has to be closed here.
    hoop.push_back(hoop.front());
    b.Sides(6).Tube(hoop, 0.026f, {frame, Paler(frame, 0.2f)});
    // The struts end at (0.12, 0.51), on the lower part of the hoop; a change of the radii has to
    // move them too.
    for (float side : {-1.f, 1.f}) b.Rod({0, 0.26f, 0}, {0.12f * side, 0.51f, 0}, 0.021f, frame);
    b.Cylinder({}, 0.034f, 0.28f, kCharcoal).Cylinder({}, 0.042f, 0.03f, kWhite);
    b.Cylinder({0, 0.26f, 0}, 0.038f, 0.03f, kWhite);
    AddStrings(b, radii);
}

void AddPaddle(MeshBuilder& b, const Placement& where, Color rubber) {
    const auto scope = b.Push(where);
    b.BevelBox({0, 0.21f, 0}, {0.13f, 0.42f, 0.09f}, 0.035f, {kWood, kWoodLight});
    b.Extrude(kPaddleCentre, EllipseOutline({0.31f, 0.33f}, 18), 0.035f, 0, kWoodLight);
    // Smaller by 0.02 all round and thicker than the wood, so one piece covers both faces and
    // leaves a wooden rim.
    b.Extrude(kPaddleCentre, EllipseOutline({0.29f, 0.31f}, 18), 0.06f, 0, Shaded(rubber, 0.12f));
}

void AddFist(MeshBuilder& b, const Placement& where, Color skin) {
    auto scope = b.Push(where);
    b.Ellipsoid({0, 0, -0.15F}, {1.1F, 0.95F, 0.9F}, skin)
        .Capsule({-0.1F, 0.5F, -0.7F}, {-1, 0.25F, -0.6F}, 0.38F, skin);
    b.Cylinder({1.6F, 0, -0.15F}, 0.88F, 0.75F, kWhite, {0, 0, 90});
}

void AddOpenHand(MeshBuilder& b, const Placement& where, Color skin) {
    auto scope = b.Push(where);
    b.Ellipsoid({}, {1, 1.05F, 0.5F}, skin).Capsule({-0.6F, -0.3F, 0}, {-1.45F, 0.3F, 0}, 0.3F, skin);
    // The outer fingers lean out and are shorter: x = 0.22 ends near (0.3, 1.69), x = 0.66 near
    // (0.89, 1.47).
    for (const float x : {-0.66F, -0.22F, 0.22F, 0.66F})
        b.Capsule({x, 0.4F, 0}, {1.35F * x, 1.8F - 0.5F * std::abs(x), 0}, 0.27F, skin);
    // The cuff starts at y = -1.45 and is 0.6 high, so it overlaps the palm, which reaches down to
    // -1.05.
    b.Cylinder({0, -1.45F, 0}, 0.72F, 0.6F, kWhite);
}

void AddCoin(MeshBuilder& b, const Placement& where, Color color) {
    const auto scope = b.Push(where);
    b.Lathe({}, {{0.72f, -0.08f}, {0.82f, -0.17f}, {1, -0.1f}, {1, 0.1f}, {0.82f, 0.17f}, {0.72f, 0.08f}},
            {color, Paler(color)}, {90, 0, 0});
    // Both faces are the same, turned half round. The disc's radius of 0.73 overlaps the rim's
    // inner edge at 0.72 to leave no gap, and the star at 0.13 stays below the rim's crest at
    // 0.17.
    for (float yaw : {0.f, 180.f}) {
        const auto face = b.Push({.turn = {0, yaw, 0}});
        b.Disc({0, 0, -0.08f}, 0.73f, Mix(color, kOrange, 0.4f), {-90, 0, 0});
        b.Polygon({0, 0, -0.13f}, StarOutline(0.56f, 0.27f), Paler(color, 0.5f));
    }
}

void AddGem(MeshBuilder& b, const Placement& where, Color color) {
    const auto scope = b.Push(where);
    const auto cut = b.Push({.sides = 6, .faceted = true});
    // The two lathes share the edge at radius 1 and height 0.25, so the gem is closed there while
    // each part has its own colours. Move that point in both together.
    b.Lathe({}, {{0, -1}, {1, 0.25f}}, {Deeper(color, 0.15f), color});
    b.Lathe({}, {{1, 0.25f}, {0.58f, 0.75f}, {0, 0.75f}}, {Paler(color, 0.2f), Paler(color, 0.6f)});
}

void AddStar(MeshBuilder& b, const Placement& where, Color color) {
    const auto scope = b.Push(where);
    b.Extrude({}, StarOutline(1.05f, 0.55f), 0.42f, 0.17f, {Mix(color, kOrange, 0.3f), Paler(color)});
}

void AddHeart(MeshBuilder& b, const Placement& where, Color color) {
    const auto scope = b.Push(where);
    // The outline reaches about 1 to each side, 0.95 down and 0.87 up, so the heart sits nearly
    // centred.
    b.Extrude({}, HeartOutline(1), 0.5f, 0.17f, {color, Paler(color, 0.2f)});
}

}  // namespace trellis::art
