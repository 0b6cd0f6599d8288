/*
 * Gathers shapes into one mesh, in the space of the builder's outermost placement. A shape method
 * makes its mesh about the origin and hands it to `Add`, which turns, stretches and paints it;
 * `Merge` then applies the current matrix, settles the winding and appends. `HeightField` and
 * `Glow` colour their own vertices and so go through `Append`, which does not paint. `Push`
 * changes the shared state of matrix, sides and faceting, and the returned `Scope` puts it back.
 */
#include "art/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "art/shapes.h"

namespace trellis::art {
namespace {

Mat4 Compose(const Placement& placement) {
    return ComposeMatrix(placement.at, Euler(placement.turn), placement.stretch * placement.scale);
}

void Transform(Mesh& mesh, const Mat4& matrix) {
    // The inverse transpose keeps normals upright on their surface under uneven stretch: with
    // stretch (2, 1, 1), (0.71, 0.71, 0) becomes (0.45, 0.89, 0). It needs a matrix with an
    // inverse, so no axis may be stretched to 0.
    const Mat3 forNormals = glm::transpose(glm::inverse(Mat3(matrix)));
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = glm::normalize(forNormals * vertex.normal);
    }
}

void ApplyPaint(Mesh& mesh, Paint paint) {
    float low = std::numeric_limits<float>::max(), high = -low;
    for (const Vertex& vertex : mesh.vertices) {
        low = std::min(low, vertex.position.y);
        high = std::max(high, vertex.position.y);
    }
    for (Vertex& vertex : mesh.vertices) {
        // A level shape has no height to blend over and takes the top colour.
        const float t = high - low > 1e-5f ? (vertex.position.y - low) / (high - low) : 1;
        vertex.color = Mix(paint.bottom, paint.top, t);
    }
}

/// Poles and creases leave triangles with two corners in one place.
bool IsSliver(Vec3 a, Vec3 b, Vec3 c) {
    const float longest = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    // Measured against the longest side squared, so the test does not depend on the shape's size.
    // Written as a negated `>` so that NaN corners count as slivers too.
    return !(glm::length(glm::cross(b - a, c - a)) > 2e-6f * longest * longest);
}

}  // namespace

MeshBuilder::Scope MeshBuilder::Push(const Placement& placement) {
    // The new placement multiplies on the right, which makes it relative to the enclosing one.
    // Sides of 1 or 2 become 3, and a nested placement can turn faceting on but not off.
    return {*this, State{.matrix = state_.matrix * Compose(placement),
                         .sides = placement.sides > 0 ? std::max(3, placement.sides) : state_.sides,
                         .faceted = state_.faceted || placement.faceted}};
}

MeshBuilder& MeshBuilder::Sides(int sides) {
    state_.sides = std::max(3, sides);
    return *this;
}

// Paint comes after the shape's own turn, so the gradient runs along y as the shape then stands.
// The enclosing placement is applied later, in `Merge`, and carries the gradient with it.
MeshBuilder& MeshBuilder::Add(Mesh shape, Paint paint, Vec3 at, Quat rotation, Vec3 stretch) {
    Transform(shape, ComposeMatrix({}, rotation, stretch));
    ApplyPaint(shape, paint);
    return Merge(shape, Compose({.at = at}));
}

MeshBuilder& MeshBuilder::Merge(const Mesh& shape, const Mat4& local) {
    // Works on a copy, so a builder can be given its own `Peek()`.
    Mesh placed = state_.faceted ? shapes::Faceted(shape) : shape;
    // Must be read before the new vertices go in: with 8 already there, corner 2 of the shape
    // becomes index 10.
    const auto first = static_cast<uint32_t>(mesh_.vertices.size());
    const Mat4 matrix = state_.matrix * local;
    const bool mirrored = glm::determinant(Mat3(matrix)) < 0;
    for (size_t i = 0; i < placed.indices.size(); i += 3) {
        uint32_t a = placed.indices[i], b = placed.indices[i + 1], c = placed.indices[i + 2];
        const Vertex &va = placed.vertices[a], &vb = placed.vertices[b], &vc = placed.vertices[c];
        if (IsSliver(va.position, vb.position, vc.position)) continue;
        const Vec3 front = glm::cross(vb.position - va.position, vc.position - va.position);
        // A triangle that faces against its normals is swapped. A mirroring matrix reverses
        // winding once more, so there the agreeing ones are swapped instead.
        if ((glm::dot(front, va.normal + vb.normal + vc.normal) < 0) != mirrored) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {first + a, first + b, first + c});
    }
    // Follows the loop, because the winding test expects positions and normals from before the
    // matrix.
    Transform(placed, matrix);
    mesh_.vertices.insert(mesh_.vertices.end(), placed.vertices.begin(), placed.vertices.end());
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size, Paint paint, Vec3 turn) {
    return Add(shapes::Box(size), paint, centre, Euler(turn));
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 centre, Vec3 size, float bevel, Paint paint, Vec3 turn) {
    return Add(shapes::RoundedBox(size, bevel, 1), paint, centre, Euler(turn));
}

// Each corner gets a quarter of the sides: 3 steps at 12 sides, 2 at 8. Below 8 it is 1, the same
// as `BevelBox`.
MeshBuilder& MeshBuilder::RoundedBox(Vec3 centre, Vec3 size, float radius, Paint paint, Vec3 turn) {
    return Add(shapes::RoundedBox(size, radius, std::max(1, Sides() / 4)), paint, centre, Euler(turn));
}

MeshBuilder& MeshBuilder::Sphere(Vec3 centre, float radius, Paint paint) {
    return Ellipsoid(centre, Vec3(radius), paint);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, Paint paint, Vec3 turn) {
    return Add(shapes::SphereAbove(-90, Sides()), paint, centre, Euler(turn), radii);
}

MeshBuilder& MeshBuilder::Dome(Vec3 base, Vec3 radii, Paint paint, Vec3 turn) {
    return Add(shapes::SphereAbove(0, Sides()), paint, base, Euler(turn), radii);
}

MeshBuilder& MeshBuilder::Blob(Vec3 centre, Vec3 radii, Paint paint, unsigned seed) {
    Mesh blob = shapes::Geodesic(Sides() < 8 ? 0 : 1);
    // Seeds that differ by a multiple of 1000 give the same blob.
    const float phase = static_cast<float>(seed % 1000) * 2.39f;
    const Quat tumble = Euler(phase * 31, phase * 57, 0);
    for (Vertex& vertex : blob.vertices) {
        const float lump = std::sin(glm::dot(vertex.position, Vec3(5.1f, 7.3f, 3.7f)) + phase);
        vertex.normal = tumble * vertex.normal;
        // Rebuilt from the turned normal, with a radius between 0.92 and 1.08. The lump was read
        // from the unturned position, so the seed changes both the bumps and the way the facets
        // lie.
        vertex.position = vertex.normal * (1 + 0.08f * lump);
    }
    return Add(shapes::Faceted(blob), paint, centre, kNoRotation, radii);
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, Paint paint) {
    return Limb(from, to, radius, radius, paint);
}

MeshBuilder& MeshBuilder::Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, Paint paint) {
    // The shape is made standing along y from its first end, then tipped to point at `to`.
    return Add(shapes::Limb(glm::distance(from, to), fromRadius, toRadius, Sides()), paint, from,
               FromToRotation(kUp, to - from));
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, Paint paint) {
    return Tube({from, to}, radius, paint);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 base, float radius, float height, Paint paint, Vec3 turn) {
    return Taper(base, radius, radius, height, paint, turn);
}

MeshBuilder& MeshBuilder::Cone(Vec3 base, float radius, float height, Paint paint, Vec3 turn) {
    return Lathe(base, {{0, 0}, {radius, 0}, {0, height}}, paint, turn);
}

MeshBuilder& MeshBuilder::Taper(Vec3 base, float baseRadius, float topRadius, float height, Paint paint,
                                Vec3 turn) {
    // The first and last points lie on the axis and so close both ends.
    return Lathe(base, {{0, 0}, {baseRadius, 0}, {topRadius, height}, {0, height}}, paint, turn);
}

MeshBuilder& MeshBuilder::Torus(Vec3 centre, float radius, float thickness, Paint paint, Vec3 turn) {
    return Add(shapes::Torus(radius, thickness, Sides()), paint, centre, Euler(turn));
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const Outline& profile, Paint paint, Vec3 turn) {
    return Add(shapes::Lathe(profile, Sides()), paint, base, Euler(turn));
}

MeshBuilder& MeshBuilder::Extrude(Vec3 centre, const Outline& outline, float depth, float bevel, Paint paint,
                                  Vec3 turn) {
    return Add(shapes::Extrusion(outline, depth, bevel), paint, centre, Euler(turn));
}

MeshBuilder& MeshBuilder::Tube(const Path& path, float radius, Paint paint) {
    return Add(shapes::Tube(path, radius, Sides()), paint, {}, kNoRotation);
}

MeshBuilder& MeshBuilder::Disc(Vec3 centre, float radius, Paint paint, Vec3 turn) {
    return Ring(centre, 0, radius, paint, turn);
}

MeshBuilder& MeshBuilder::Ring(Vec3 centre, float innerRadius, float outerRadius, Paint paint, Vec3 turn) {
    // Listed from the rim inwards so that it faces up; the base of a `Cone` runs outwards and
    // faces down.
    return Lathe(centre, {{outerRadius, 0}, {innerRadius, 0}}, paint, turn);
}

MeshBuilder& MeshBuilder::Quad(Vec3 centre, Vec2 size, Paint paint, Vec3 turn) {
    return Add(shapes::Ribbon({{0, 0, -size.y / 2}, {0, 0, size.y / 2}}, size.x, 0), paint, centre,
               Euler(turn));
}

MeshBuilder& MeshBuilder::Ribbon(const Path& path, float width, Paint paint, float offset) {
    return Add(shapes::Ribbon(path, width, offset), paint, {}, kNoRotation);
}

// `columns` and `rows` must be at least 1. `sample` is called five times per vertex, and up to
// half a cell outside `size`: a field 10 wide with 5 columns asks for x from -6 to 6.
MeshBuilder& MeshBuilder::HeightField(Vec3 centre, Vec2 size, int columns, int rows,
                                      const std::function<GroundPoint(Vec2)>& sample) {
    const Vec2 cell = size / Vec2(columns, rows);
    const auto slope = [&](Vec2 at, Vec2 step) {
        return (sample(at + step * 0.5f).height - sample(at - step * 0.5f).height) / glm::length(step);
    };
    Mesh field;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 at = Vec2(column, row) * cell - size * 0.5f;
            const GroundPoint point = sample(at);
            // A surface y = h(x, z) has the normal (-dh/dx, 1, -dh/dz), so a slope of 1 along x
            // leans it 45 degrees back.
            const Vec3 normal = glm::normalize(Vec3(-slope(at, {cell.x, 0}), 1, -slope(at, {0, cell.y})));
            field.vertices.push_back(
                {.position = {at.x, point.height, at.y}, .normal = normal, .color = point.color});
        }
    }
    shapes::StitchGrid(field, columns + 1, rows + 1);
    return Append(field, {.at = centre});
}

MeshBuilder& MeshBuilder::Polygon(Vec3 at, const Outline& outline, Paint paint, Vec3 turn) {
    return Add(shapes::Polygon(outline), paint, at, Euler(turn));
}

MeshBuilder& MeshBuilder::Glow(Vec3 centre, Vec2 radii, Color middle, Color rim, Vec3 turn) {
    Mesh disc = shapes::Lathe({{1, 0}, {0, 0}}, Sides());
    for (Vertex& vertex : disc.vertices) {
        // Read while the disc still has radius 1, so the distance from the middle is the blend
        // itself. The next line lays the disc into the x-y plane and stretches it.
        vertex.color = Mix(middle, rim, glm::length(vertex.position));
        vertex.position = {vertex.position.x * radii.x, vertex.position.z * radii.y, 0};
        vertex.normal = {0, 0, -1};
    }
    return Append(disc, {.at = centre, .turn = turn});
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Paint paint) {
    // The cross product of a sliver can be zero, and normalizing that would put NaN into the
    // normals.
    if (IsSliver(a, b, c)) return *this;
    const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    Mesh sheet;
    for (float side : {1.f, -1.f}) {
        for (Vec3 corner : {a, b, c}) sheet.vertices.push_back({.position = corner, .normal = normal * side});
    }
    // Both sides list their corners in the same order; `Merge` flips the one whose normal
    // disagrees.
    sheet.indices = {0, 1, 2, 3, 4, 5};
    return Add(std::move(sheet), paint, {}, kNoRotation);
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh, const Placement& placement) {
    // The scope has to last through `Merge`, which reads the pushed state.
    const Scope scope = Push(placement);
    return Merge(mesh, Mat4(1));
}

MeshBuilder& MeshBuilder::Recolor(const std::function<Color(Vec3, Color)>& recolor) {
    // Positions have all placements applied, even when called inside a `Push`. Shapes added later
    // are not touched.
    for (Vertex& vertex : mesh_.vertices) vertex.color = recolor(vertex.position, vertex.color);
    return *this;
}

MeshBuilder& MeshBuilder::DarkenBelow(float height, float amount) {
    return Recolor([=](Vec3 position, Color color) {
        // Full strength at y = 0 and below, fading to none at `height`, which must be above 0.
        // With height 2 and amount 0.3, a vertex at y = 0.5 gets 0.225.
        return Deeper(color, amount * std::clamp(1 - position.y / height, 0.f, 1.f));
    });
}

MeshPtr MeshBuilder::Build() const {
    // Building on afterwards does not alter meshes already handed out.
    return std::make_shared<Mesh>(mesh_);
}

}  // namespace trellis::art
