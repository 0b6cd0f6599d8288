/*
 * Judges each solid by the volume that its triangles enclose, so that one number covers holes,
 * winding and size together. The solids are built under several placements that leave the volume
 * alone. The later tests follow single points instead: vertices placed by nested scopes, and
 * positions and distances along a closed and an open Spline.
 */
#include "art/mesh_builder.h"

#include "art/curves.h"
#include "support/world_test.h"

namespace trellis::art {
namespace {

/// Comes out right only for a surface that is closed and wound outwards everywhere.
float Volume(const Mesh& mesh) {
    // For a closed surface the choice of apex cancels out. It lies off the origin because a face
    // whose plane holds the apex adds nothing, so its absence would go unnoticed.
    const Vec3 apex(7, -5, 3);
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position - apex; };
        // The signed volume of the tetrahedron between the apex and this triangle; a triangle
        // wound the wrong way is subtracted instead of added.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsHoweverTheyArePlaced) {
    // Its area is 2 * 2 - 1 * 1 = 3, which at a depth of 2 gives the volume of 6 expected below.
    const Outline clockwiseEll{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> add;
        float volume;
    } solids[] = {
        {"box",
         [](auto& b) {
             b.Box({1, 2, 3}, {1, 2, 3}, kRed, {10, 20, 30});
         },
         6},
        {"bevelled box",
         [](auto& b) {
             b.BevelBox({}, {2, 2, 2}, 0.1f, kRed);
         },
         7.89f},
        {"box rounded into a ball",
         [](auto& b) {
             // A radius of 5 is more than the box has room for and must be held to half its side:
             // a ball of radius 1 has 4/3 * pi = 4.19.
             b.RoundedBox({}, {2, 2, 2}, 5, kRed);
         },
         4.19f},
        {"ellipsoid",
         [](auto& b) {
             b.Ellipsoid({}, {1, 2, 0.5f}, kRed);
         },
         4.19f},
        {"capsule pointing down",
         [](auto& b) {
             // The two points are the centres of the caps: a cylinder of pi * 2 = 6.28 and a ball
             // of 4.19 make 10.47.
             b.Capsule({0, 1, 0}, {0, -1, 0}, 1, kRed);
         },
         10.47f},
        {"cylinder", [](auto& b) { b.Cylinder({}, 1, 2, kRed); }, 6.28f},
        {"cone", [](auto& b) { b.Cone({}, 1, 3, kRed); }, 3.14f},
        {"torus", [](auto& b) { b.Torus({}, 2, 0.5f, kRed); }, 8.88f},  // Its section is an octagon.
        {"concave extrusion", [&](auto& b) { b.Extrude({}, clockwiseEll, 2, 0.02f, kRed); }, 6},
    };
    for (const auto& solid : solids) {
        // A stretch of -1 mirrors the solid, which reverses its winding unless the builder turns
        // it back; the volume would then come out negative.
        for (const Placement& placement : {Placement{}, Placement{.stretch = {-1, 1, 1}},
                                           Placement{.turn = {40, 50, 60}, .faceted = true}}) {
            MeshBuilder b;
            const auto scope = b.Push(placement);
            solid.add(b.Sides(48));
            EXPECT_NEAR(Volume(b.Peek()), solid.volume, 0.015f * solid.volume) << solid.name;
        }
    }
}

TEST(MeshBuilder, PlacementsNestAndEndWithTheirScope) {
    MeshBuilder b;
    {
        const auto outer = b.Push({.at = {10, 0, 0}, .turn = {0, 90, 0}, .scale = 2, .sides = 5});
        const auto inner = b.Push({.at = {0, 0, 1}});
        b.Triangle({}, kUp, kRight, kRed);
    }
    // The inner placement moves the origin to (0, 0, 1), the outer one scales that to (0, 0, 2),
    // turns it to (2, 0, 0) and adds 10 to x.
    EXPECT_THAT(b.Peek().vertices.front().position, IsNear(Vec3(12, 0, 0), 1e-4f));
    // The origin comes last here because back() reads the last corner; a placement still in force
    // would move it away from zero.
    b.Triangle(kUp, kRight, {}, kRed);
    EXPECT_EQ(b.Peek().vertices.back().position, Vec3(0));
    EXPECT_EQ(b.Sides(), MeshBuilder().Sides());
}

TEST(Spline, IsWalkedByDistanceAndWrapsWhenClosed) {
    Path circle;
    for (Vec2 point : EllipseOutline(Vec2(10), 16)) circle.emplace_back(point.x, 0, point.y);
    const Spline loop(circle, true);
    EXPECT_NEAR(loop.Length(), 20 * kPi, 0.2f);
    // The loop starts at (10, 0, 0) and heads for +z, so a quarter of its length backwards wraps
    // round to (0, 0, -10).
    EXPECT_THAT(loop.PointAt(-loop.Length() / 4), IsNear(Vec3(0, 0, -10), 0.01f));
    EXPECT_THAT(loop.DirectionAt(0), IsNear(kForward, 0.01f));
    EXPECT_THAT(loop.RightAt(0), IsNear(kRight, 0.01f));
    EXPECT_NEAR(loop.Nearest({-25, 3, 0}), loop.Length() / 2, 0.3f);

    const Spline uneven({{0, 0, 0}, {0, 0, 3}, {0, 0, 10}});
    // The gaps between the points are 3 and 7 long, so 5 lands on z = 5 only if the spline goes by
    // distance and not by its count of points.
    EXPECT_THAT(uneven.PointAt(5), IsNear(Vec3(0, 0, 5), 0.01f));
    EXPECT_THAT(uneven.PointAt(99), IsNear(Vec3(0, 0, 10), 0.01f));
    EXPECT_THROW(Spline({kUp, kUp}), std::invalid_argument);
}

}  // namespace
}  // namespace trellis::art
