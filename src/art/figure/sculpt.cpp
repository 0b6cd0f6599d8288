/*
 * Builds meshes by sampling a surface function, which maps degrees round and a height to a point.
 * Wraps, patches and strokes differ in where they sample and how they join the points, but each
 * gets its vertices from VertexAt and appends a finished mesh to the builder. OnHead supplies
 * points of the skull in the same coordinates.
 */
#include "art/figure/sculpt.h"

#include "art/figure/anatomy.h"
#include "art/shapes.h"

namespace trellis::art::sculpt {
namespace {

// The normal comes from the slope between samples 2 degrees to either side and 0.01 above and
// below. At a pole every bearing gives the same point, so the cross product is zero; the normal
// then points straight up or down, depending on whether the pole lies above the surface at y = 0.
Vertex VertexAt(const Surface& surface, Vec2 at, Color color) {
    const Vec2 round{2, 0}, up{0, 0.01F};
    const Vec3 position = surface(at);
    const Vec3 across = Normalized(surface(at + round) - surface(at - round));
    const Vec3 normal = Normalized(glm::cross(across, Normalized(surface(at + up) - surface(at - up))));
    const Vec3 poleNormal{0, position.y > surface({at.x, 0}).y ? 1 : -1, 0};
    return {position, normal == Vec3(0) ? poleNormal : normal, color};
}

}  // namespace

Vec3 Around(float degrees) {
    return {std::sin(degrees * kDegToRad), 0, std::cos(degrees * kDegToRad)};
}

Vec3 OnHead(Vec2 at, float lift) {
    const Vec2 meridian = shapes::OnCircle(at.y);
    // The cheeks are fuller than the brow.
    const float fullness = 1 - 0.09F * meridian.y * meridian.x;
    // Fullness is 0.955 at 45 degrees up, 1.045 at 45 degrees down and 1 at eye level.
    const Vec3 direction = Around(at.x) * meridian.x * fullness + kUp * meridian.y;
    return anatomy::kHeadCentre + direction * (anatomy::kHeadRadii + lift);
}

void AddWrap(MeshBuilder& b, const Surface& surface, const std::vector<float>& rows, Paint paint) {
    Mesh mesh;
    for (const float y : rows) {
        const Color color = Mix(paint.bottom, paint.top, InverseLerp(rows.front(), rows.back(), y));
        // One column more than there are sides: with 4 sides the columns stand at -180, -90, 0, 90
        // and 180, so the seam closes at the back.
        for (int side = 0; side <= b.Sides(); ++side) {
            mesh.vertices.push_back(VertexAt(surface, {360.F * side / b.Sides() - 180, y}, color));
        }
    }
    shapes::StitchGrid(mesh, b.Sides() + 1, static_cast<int>(rows.size()));
    b.Append(mesh);
}

void AddPatch(MeshBuilder& b, const Surface& surface, Vec2 centre, const Outline& outline, Color middle,
              Color rim) {
    Mesh mesh{{VertexAt(surface, centre, middle)}};
    const auto count = static_cast<std::uint32_t>(outline.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        mesh.vertices.push_back(VertexAt(surface, centre + outline[i], rim));
        // Vertex 0 is the centre; the modulo joins the last rim point to the first, as in {0, 5,
        // 1} for five points.
        mesh.indices.insert(mesh.indices.end(), {0, i + 1, (i + 1) % count + 1});
    }
    b.Append(mesh);
}

void AddStroke(MeshBuilder& b, const Surface& surface, const Outline& points, float width, Color color) {
    Mesh mesh;
    const size_t last = points.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        const Vec2 along = Normalized(points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0]);
        // The ends keep 44 percent of the full width. `points` must not be empty, or `last` would
        // wrap round.
        const Vec2 half = Vec2(-along.y, along.x) * width * (i == 0 || i == last ? 0.22F : 0.5F);
        mesh.vertices.push_back(VertexAt(surface, points[i] - half, color));
        mesh.vertices.push_back(VertexAt(surface, points[i] + half, color));
    }
    shapes::StitchGrid(mesh, 2, static_cast<int>(points.size()));
    b.Append(mesh);
}

}  // namespace trellis::art::sculpt
