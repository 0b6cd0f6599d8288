#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "art/palette.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace trellis::art {

/// Points in the x-y plane: a closed polygon in either winding, or a lathe's profile.
using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

/// One colour, or a gradient from a shape's lowest point to its highest.
struct Paint {
    constexpr Paint(Color color) : bottom(color), top(color) {}
    constexpr Paint(Color bottomColor, Color topColor) : bottom(bottomColor), top(topColor) {}

    Color bottom;
    Color top;
};

/// Darker below and lighter above, as if the light were baked in. Makes nearly any shape look better.
constexpr Paint Shaded(Color color, float depth = 0.25f) {
    return {Deeper(color, depth), Paler(color, depth * 0.5f)};
}

/// Where and how the shapes that follow are made, relative to the enclosing placement.
struct Placement {
    Vec3 at{0};
    Vec3 turn{0};  ///< Euler degrees.
    float scale = 1;
    Vec3 stretch{1};       ///< A negative axis mirrors.
    int sides = 0;         ///< Segments round a round shape; 0 keeps the current number, at first 12.
    bool faceted = false;  ///< Flat shading.
};

struct GroundPoint {
    float height = 0;
    Color color = kGrass;
};

/// Merges coloured shapes into one mesh. `turn` is in Euler degrees about the shape's `centre` or `base`.
/// Triangle counts are given for n sides.
///
///     MeshBuilder b;
///     b.Cylinder({0, 0, 0}, 0.1f, 1, kWood).Sphere({0, 1.3f, 0}, 0.5f, Shaded(kGreen));
///     AddModel(parent, "Tree", b);
class MeshBuilder {
    struct State {
        Mat4 matrix{1};
        int sides = 12;
        bool faceted = false;
    };

public:
    /// Restores the builder's placement when it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(MeshBuilder& builder) : builder_(builder), saved_(builder.state_) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { builder_.state_ = saved_; }

    private:
        friend class MeshBuilder;
        Scope(MeshBuilder& builder, const State& next) : Scope(builder) { builder.state_ = next; }

        MeshBuilder& builder_;
        State saved_;
    };

    /// `auto scope = b.Push({.at = {1, 0, 0}, .scale = 2, .sides = 6});`
    Scope Push(const Placement& placement);
    /// Sets the number of sides until the enclosing scope ends.
    MeshBuilder& Sides(int sides);
    int Sides() const { return state_.sides; }

    /// 12 triangles.
    MeshBuilder& Box(Vec3 centre, Vec3 size, Paint paint, Vec3 turn = {});
    /// A box with softly lit, cut edges: 44 triangles, and the usual choice.
    MeshBuilder& BevelBox(Vec3 centre, Vec3 size, float bevel, Paint paint, Vec3 turn = {});
    /// Truly round edges: 92 triangles at 8 sides, 156 at 12.
    MeshBuilder& RoundedBox(Vec3 centre, Vec3 size, float radius, Paint paint, Vec3 turn = {});
    /// About n * n triangles.
    MeshBuilder& Sphere(Vec3 centre, float radius, Paint paint);
    MeshBuilder& Ellipsoid(Vec3 centre, Vec3 radii, Paint paint, Vec3 turn = {});
    /// The upper half of an ellipsoid, open below.
    MeshBuilder& Dome(Vec3 base, Vec3 radii, Paint paint, Vec3 turn = {});
    /// A lumpy, faceted ellipsoid for rocks and foliage: 20 triangles below 8 sides, else 80.
    MeshBuilder& Blob(Vec3 centre, Vec3 radii, Paint paint, unsigned seed = 0);
    /// `from` and `to` are the centres of the round ends.
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius, Paint paint);
    /// A tapering capsule.
    MeshBuilder& Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, Paint paint);
    /// A cylinder between two points, open at its ends: 2 n triangles.
    MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, Paint paint);
    /// These three rise along y from `base`.
    MeshBuilder& Cylinder(Vec3 base, float radius, float height, Paint paint, Vec3 turn = {});
    MeshBuilder& Cone(Vec3 base, float radius, float height, Paint paint, Vec3 turn = {});
    MeshBuilder& Taper(Vec3 base, float baseRadius, float topRadius, float height, Paint paint,
                       Vec3 turn = {});
    /// Lies flat, round the y axis; `thickness` is the tube's radius.
    MeshBuilder& Torus(Vec3 centre, float radius, float thickness, Paint paint, Vec3 turn = {});
    /// Spins (radius, y) points round y. List them from the bottom up the outside; sharp bends stay sharp.
    MeshBuilder& Lathe(Vec3 base, const Outline& profile, Paint paint, Vec3 turn = {});
    /// A polygon given thickness along z, `depth` in all. The bevel is cut into both faces.
    MeshBuilder& Extrude(Vec3 centre, const Outline& outline, float depth, float bevel, Paint paint,
                         Vec3 turn = {});
    /// Open at its ends, unless the path returns to its start.
    MeshBuilder& Tube(const Path& path, float radius, Paint paint);

    /// These face up and are seen from above only.
    MeshBuilder& Disc(Vec3 centre, float radius, Paint paint, Vec3 turn = {});
    MeshBuilder& Ring(Vec3 centre, float innerRadius, float outerRadius, Paint paint, Vec3 turn = {});
    MeshBuilder& Quad(Vec3 centre, Vec2 size, Paint paint, Vec3 turn = {});
    /// A level band along the path, moved `offset` to its right: roads, kerbs and painted lines.
    MeshBuilder& Ribbon(const Path& path, float width, Paint paint, float offset = 0);
    /// `sample` is given x and z relative to `centre`.
    MeshBuilder& HeightField(Vec3 centre, Vec2 size, int columns, int rows,
                             const std::function<GroundPoint(Vec2)>& sample);

    /// Flat in the x-y plane and facing -z, which is where cameras stand: 2D art and markings.
    MeshBuilder& Polygon(Vec3 at, const Outline& outline, Paint paint, Vec3 turn = {});
    /// A disc facing -z that blends from its middle to its rim: with a clear rim, a glow or a soft shadow.
    MeshBuilder& Glow(Vec3 centre, Vec2 radii, Color middle, Color rim, Vec3 turn = {});
    /// Seen from both sides: leaves, flags and sails.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, Paint paint);

    MeshBuilder& Append(const Mesh& mesh, const Placement& placement = {});
    /// Recolours everything built so far, given each vertex's position and colour.
    MeshBuilder& Recolor(const std::function<Color(Vec3, Color)>& recolor);
    /// Darkens everything built so far towards y = 0, which seats it on the ground.
    MeshBuilder& DarkenBelow(float height, float amount = 0.3f);

    int TriangleCount() const { return static_cast<int>(mesh_.indices.size() / 3); }
    /// What has been built so far.
    const Mesh& Peek() const { return mesh_; }
    /// A copy that any number of objects may share.
    MeshPtr Build() const;

private:
    /// Paints, places and adds a shape. Its triangles are wound to agree with its normals.
    MeshBuilder& Add(Mesh shape, Paint paint, Vec3 at, Quat rotation, Vec3 stretch = Vec3(1));
    MeshBuilder& Merge(const Mesh& shape, const Mat4& local);

    Mesh mesh_;
    State state_;
};

}  // namespace trellis::art
