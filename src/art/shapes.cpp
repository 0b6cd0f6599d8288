/*
 * Builds meshes from outlines, paths and sizes. Round shapes become a rim of points with normals,
 * which Revolve turns about the y axis; flat faces are filled by AddCap; boxes, tubes, ribbons and
 * the sides of extrusions are sheets of vertices. StitchGrid joins a sheet by counting back from
 * the end of the vertex list, so it has to run before anything else is appended. Closed sheets
 * repeat their first column or row, since nothing wraps round.
 */
#include "art/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace trellis::art::shapes {
namespace {

/// Neighbouring faces whose normals agree less than this (about 50 degrees) meet in a hard edge.
constexpr float kCreaseCosine = 0.64f;

uint32_t AddVertex(Mesh& mesh, Vec3 position, Vec3 normal) {
    mesh.vertices.push_back({.position = position, .normal = normal});
    return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The normal lies to the right of the direction of travel, which is outward for an anticlockwise
// outline and for a lathe profile that runs upwards: from (1, 0) to (1, 2) it is (1, 0).
// Coincident points give zero, as normalizing a zero vector would yield NaN.
Vec2 EdgeNormal(Vec2 from, Vec2 to) {
    return from == to ? Vec2(0) : glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

struct RimPoint {
    Vec2 position;
    Vec2 normal;
};

/// A line's points with their normals; a sharp bend appears twice, once for each side.
std::vector<RimPoint> WithNormals(const Outline& line) {
    std::vector<RimPoint> rim;
    // A line of fewer than two points has no edge to take a normal from and gives an empty rim.
    // The end points use their single edge for both sides.
    for (size_t i = 0; i < line.size() && line.size() > 1; ++i) {
        const Vec2 before = i > 0 ? EdgeNormal(line[i - 1], line[i]) : EdgeNormal(line[0], line[1]);
        const Vec2 after = i + 1 < line.size() ? EdgeNormal(line[i], line[i + 1]) : before;
        // A bend of 45 degrees has a cosine of 0.71 and is smoothed; one of 90 degrees has 0 and
        // gets two points.
        if (glm::dot(before, after) >= kCreaseCosine) {
            rim.push_back({line[i], glm::normalize(before + after)});
        } else {
            rim.push_back({line[i], before});
            rim.push_back({line[i], after});
        }
    }
    return rim;
}

// Makes one ring per rim point, with x as the radius and y as the height.
Mesh Revolve(const std::vector<RimPoint>& rim, int sides) {
    Mesh mesh;
    for (const auto& [position, normal] : rim) {
        for (int i = 0; i <= sides; ++i) {
            // The half step turns flat sides to face the axes: 4 sides put their corners at 45,
            // 135, 225 and 315 degrees. The modulo gives the closing column exactly the angle of
            // the first, so no crack opens at the seam.
            const Vec2 out = OnCircle(360.f * (i % sides + 0.5f) / sides);
            AddVertex(mesh, {out.x * position.x, position.y, out.y * position.x},
                      {out.x * normal.x, normal.y, out.y * normal.x});
        }
    }
    StitchGrid(mesh, sides + 1, static_cast<int>(rim.size()));
    return mesh;
}

// Adds steps + 1 points, both ends included. Going from -90 to 90 runs from bottom to top.
void AddArc(std::vector<RimPoint>& rim, Vec2 centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = OnCircle(glm::mix(from, to, static_cast<float>(i) / steps));
        rim.push_back({centre + normal * radius, normal});
    }
}

// Repeated points and a repeated closing point are dropped first, because their edges have no
// length and so no normal. The sum is twice the signed area, negative for a clockwise outline.
Outline Anticlockwise(Outline outline) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::reverse(outline.begin(), outline.end());
    return outline;
}

// The corner at b must turn left, so straight and hollow corners are refused, and no remaining
// point may lie in or on the triangle. Points that coincide with a corner don't count, which
// allows an outline to touch itself.
bool IsEar(const Outline& outline, const std::vector<uint32_t>& left, Vec2 a, Vec2 b, Vec2 c) {
    if (Cross(b - a, c - b) <= 0) return false;
    return std::none_of(left.begin(), left.end(), [&](uint32_t index) {
        const Vec2 p = outline[index];
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    });
}

/// Fills an anticlockwise outline by ear clipping.
void AddCap(Mesh& mesh, const Outline& outline, float z, Vec3 normal) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (Vec2 point : outline) AddVertex(mesh, {point, z}, normal);
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // Each ear found removes its middle point, and the search goes on from the ear's last point. A
    // hexagon gives 0-1-2, 2-3-4, 4-5-0 and then 0-2-4. `misses` counts failures in a row, so the
    // loop ends after a full round without an ear, as when the points left lie on one line.
    for (size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); i = (i + 1) % left.size()) {
        const size_t middle = (i + 1) % left.size();
        const uint32_t a = left[i], b = left[middle], c = left[(i + 2) % left.size()];
        ++misses;
        if (!IsEar(outline, left, outline[a], outline[b], outline[c])) continue;
        AddTriangle(mesh, first + a, first + b, first + c);
        left.erase(left.begin() + static_cast<ptrdiff_t>(middle));
        misses = 0;
    }
}

/// The outward normals of the edges that arrive at and leave a closed outline's corner.
std::pair<Vec2, Vec2> CornerNormals(const Outline& outline, size_t i) {
    const size_t count = outline.size();
    // Adding count before subtracting keeps the unsigned index from wrapping below zero at corner
    // 0.
    return {EdgeNormal(outline[(i + count - 1) % count], outline[i]),
            EdgeNormal(outline[i], outline[(i + 1) % count])};
}

Outline Inset(const Outline& outline, float distance) {
    Outline inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        const auto [before, after] = CornerNormals(outline, i);
        // Dividing by 1 + dot moves both edges in by exactly `distance`: at a right angle the
        // corner shifts by that much along each normal. The floor of 0.2 limits the shift at
        // needle-sharp corners to about 3.2 times the distance. The result keeps one point per
        // corner, which Extrusion relies on to pair the two outlines.
        inset.push_back(outline[i] -
                        (before + after) * distance / std::max(0.2f, 1 + glm::dot(before, after)));
    }
    return inset;
}

// Takes the direction between a point's two neighbours, or along the single segment at an open
// end. A path whose first and last points are equal uses the same chord at both, so its ends meet
// without a kink. The path must not be empty.
Vec3 Tangent(const Path& path, size_t i) {
    const size_t last = path.size() - 1;
    const bool joins = last > 1 && path.front() == path.back() && (i == 0 || i == last);
    const Vec3 chord =
        joins ? path[1] - path[last - 1] : path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0];
    return chord == Vec3(0) ? Vec3(0, 0, 1) : glm::normalize(chord);
}

Mesh Icosahedron() {
    Mesh mesh;
    const auto add = [&](Vec3 point) { AddVertex(mesh, glm::normalize(point), glm::normalize(point)); };
    // Even points lie below the equator and odd ones above. Half a unit up or down at radius 1 is
    // the latitude of a regular icosahedron's corners.
    for (int i = 0; i < 10; ++i) add({OnCircle(36.f * i).x, i % 2 ? 0.5f : -0.5f, OnCircle(36.f * i).y});
    add({0, -1, 0});
    add({0, 1, 0});
    for (uint32_t i = 0; i < 10; ++i) {
        // Makes ten triangles round the belt and ten to the poles: even points join the bottom at
        // index 10, odd ones the top at 11.
        AddTriangle(mesh, i, (i + 1) % 10, (i + 2) % 10);
        AddTriangle(mesh, i, (i + 2) % 10, 10 + i % 2);
    }
    return mesh;
}

}  // namespace

Vec2 OnCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Vec3 RightOf(Vec3 direction) {
    const Vec3 right(direction.z, 0, -direction.x);
    // A vertical direction has no level right, so +x stands in.
    return glm::length(right) < 1e-5f ? Vec3(1, 0, 0) : glm::normalize(right);
}

void StitchGrid(Mesh& mesh, int columns, int rows) {
    // `columns` counts vertices, so a sheet of 3 by 2 has two cells and four triangles.
    const auto first = static_cast<uint32_t>(mesh.vertices.size() - columns * rows);
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const uint32_t corner = first + row * columns + column;
            AddTriangle(mesh, corner, corner + 1, corner + columns + 1);
            AddTriangle(mesh, corner, corner + columns + 1, corner + columns);
        }
    }
}

Mesh Faceted(const Mesh& mesh) {
    Mesh flat;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                     &c = mesh.vertices[mesh.indices[i + 2]];
        Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        // Triangles without area have no direction to normalize. They arise where a lathe's ring
        // shrinks to a point on the axis.
        if (glm::length(normal) == 0) continue;
        // The winding can't be relied on, so the old vertex normals decide which side is out.
        normal = glm::normalize(glm::dot(normal, a.normal + b.normal + c.normal) < 0 ? -normal : normal);
        for (Vertex corner : {a, b, c}) {
            corner.normal = normal;
            flat.indices.push_back(static_cast<uint32_t>(flat.vertices.size()));
            flat.vertices.push_back(corner);
        }
    }
    return flat;
}

Mesh Box(Vec3 size) {
    Mesh mesh;
    for (int face = 0; face < 6; ++face) {
        Vec3 normal(0);
        normal[face % 3] = face < 3 ? 1 : -1;
        // Rotating the normal's components gives two axes along the face. Each face has its own
        // four vertices, so the edges stay hard.
        const Vec3 across(normal.z, normal.x, normal.y), along(normal.y, normal.z, normal.x);
        for (float v : {-1.f, 1.f}) {
            for (float u : {-1.f, 1.f})
                AddVertex(mesh, (normal + across * u + along * v) * size * 0.5f, normal);
        }
        StitchGrid(mesh, 2, 2);
    }
    return mesh;
}

// A sphere cut into eighths and pulled apart: the gaps become the edges and faces.
Mesh RoundedBox(Vec3 size, float radius, int steps) {
    // A radius over half the shortest side would make `inner` negative and turn the box inside
    // out.
    radius = std::min(radius, 0.5f * std::min({size.x, size.y, size.z}));
    const Vec3 inner = size * 0.5f - radius;
    // Each quarter has its own first and last column, so neighbouring quarters share an angle but
    // sit at different corners, and the cells between them become the flat faces. The extra column
    // closes the ring. `steps` must be at least 1, as the angles divide by it.
    const int perQuarter = steps + 1, columns = 4 * perQuarter + 1, rows = 2 * perQuarter;
    Mesh mesh;
    for (int row = 0; row < rows; ++row) {
        const int half = row / perQuarter;
        const Vec2 latitude = OnCircle(90.f * (half - 1) + 90.f * (row % perQuarter) / steps);
        for (int column = 0; column < columns; ++column) {
            const int quarter = column / perQuarter % 4;
            const Vec2 out = OnCircle(90.f * quarter + 90.f * (column % perQuarter) / steps);
            // The middle of a quarter lies off both axes, so its signs are 1 or -1 and name the
            // corner this quarter is moved to.
            const Vec2 side = glm::sign(OnCircle(45 + 90.f * quarter));
            const Vec3 normal(out.x * latitude.x, latitude.y, out.y * latitude.x);
            AddVertex(mesh, inner * Vec3(side.x, half ? 1 : -1, side.y) + normal * radius, normal);
        }
    }
    StitchGrid(mesh, columns, rows);
    // At the poles each quarter shrinks to one corner, leaving a rectangle open. With 2 steps, the
    // bottom corners are columns 0, 3, 6 and 9.
    for (const uint32_t cap : {0, (rows - 1) * columns}) {
        AddTriangle(mesh, cap, cap + perQuarter, cap + 2 * perQuarter);
        AddTriangle(mesh, cap, cap + 2 * perQuarter, cap + 3 * perQuarter);
    }
    return mesh;
}

Mesh Lathe(const Outline& profile, int sides) {
    return Revolve(WithNormals(profile), sides);
}

Mesh Limb(float length, float fromRadius, float toRadius, int sides) {
    // The straight side must touch both round ends smoothly, and this is the angle of its normal:
    // radii 2 and 1 at a length of 2 give 30 degrees. The clamp covers one ball lying within the
    // other, the minimum length a division by zero.
    const float slope =
        glm::degrees(std::asin(std::clamp((fromRadius - toRadius) / std::max(length, 1e-6f), -1.f, 1.f)));
    const int steps = std::max(2, sides / 4);
    std::vector<RimPoint> rim;
    // Both arcs meet the side at the same normal, so stitching the last ring of one to the first
    // of the other forms it.
    AddArc(rim, {0, 0}, fromRadius, -90, slope, steps);
    AddArc(rim, {0, length}, toRadius, slope, 90, steps);
    return Revolve(rim, sides);
}

Mesh SphereAbove(float latitude, int sides) {
    std::vector<RimPoint> rim;
    // Keeps the steps up the sphere in proportion to the angle covered: 10 sides give 3 steps from
    // the equator and 6 from the bottom pole.
    AddArc(rim, {0, 0}, 1, latitude, 90,
           std::max(2, static_cast<int>(std::round((sides + 2) * (90 - latitude) / 360))));
    return Revolve(rim, sides);
}

Mesh Torus(float radius, float thickness, int sides) {
    std::vector<RimPoint> rim;
    // The full turn starts and ends on the inside of the ring, where the first and last rows
    // coincide and close it.
    AddArc(rim, {radius, 0}, thickness, -180, 180, std::clamp(sides / 2, 4, 8));
    return Revolve(rim, sides);
}

Mesh Geodesic(int subdivisions) {
    Mesh mesh = Icosahedron();
    const auto between = [&](uint32_t a, uint32_t b) {
        // The midpoint is worked out before AddVertex, which may move the vertices in memory.
        // Triangles that share an edge each add their own copy, with equal position and normal, so
        // no seam shows.
        const Vec3 point = glm::normalize(mesh.vertices[a].position + mesh.vertices[b].position);
        return AddVertex(mesh, point, point);
    };
    for (int round = 0; round < subdivisions; ++round) {
        std::vector<uint32_t> coarse;
        coarse.swap(mesh.indices);
        for (size_t i = 0; i < coarse.size(); i += 3) {
            const uint32_t a = coarse[i], b = coarse[i + 1], c = coarse[i + 2];
            const uint32_t ab = between(a, b), bc = between(b, c), ca = between(c, a);
            // Three corner triangles and the middle one replace each coarse triangle.
            mesh.indices.insert(mesh.indices.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
    }
    return mesh;
}

Mesh Polygon(const Outline& outline) {
    Mesh mesh;
    AddCap(mesh, Anticlockwise(outline), 0, {0, 0, -1});
    return mesh;
}

Mesh Extrusion(const Outline& outline, float depth, float bevel) {
    const Outline outer = Anticlockwise(outline);
    const float half = depth * 0.5f;
    // A deeper bevel would make the front and back edges of the side cross. At a depth of 1 and a
    // bevel of 0.1, the side runs from -0.4 to 0.4 and the caps lie at -0.5 and 0.5.
    bevel = std::min(bevel, half);
    const Outline inner = Inset(outer, bevel);
    Mesh mesh;
    AddCap(mesh, inner, -half, {0, 0, -1});
    AddCap(mesh, inner, half, {0, 0, 1});
    for (size_t edge = 0; edge < outer.size(); ++edge) {
        for (const size_t i : {edge, (edge + 1) % outer.size()}) {
            const auto [before, after] = CornerNormals(outer, i);
            const bool smooth = glm::dot(before, after) >= kCreaseCosine;
            // At a hard corner each strip keeps the normal of its own edge, which leaves its first
            // corner and arrives at its second.
            const Vec3 out(smooth ? glm::normalize(before + after) : i == edge ? after : before, 0);
            AddVertex(mesh, {inner[i], -half}, glm::normalize(out * 0.5f - Vec3(0, 0, 1)));
            AddVertex(mesh, {outer[i], bevel - half}, out);
            AddVertex(mesh, {outer[i], half - bevel}, out);
            AddVertex(mesh, {inner[i], half}, glm::normalize(out * 0.5f + Vec3(0, 0, 1)));
        }
        StitchGrid(mesh, 4, 2);
    }
    return mesh;
}

Mesh Tube(const Path& path, float radius, int sides) {
    Mesh mesh;
    Vec3 right(0);
    for (size_t i = 0; i < path.size(); ++i) {
        // Carrying the last ring's frame along keeps the tube from twisting.
        const Vec3 tangent = Tangent(path, i);
        // Removes the part of the last ring's right that points along the new tangent. If almost
        // nothing remains, as on the first ring, where it starts at zero, RightOf starts afresh.
        right -= tangent * glm::dot(right, tangent);
        right = glm::length(right) < 1e-3f ? RightOf(tangent) : glm::normalize(right);
        for (int side = 0; side <= sides; ++side) {
            const Vec2 out = OnCircle(360.f * side / sides);
            const Vec3 normal = right * out.x + glm::cross(tangent, right) * out.y;
            AddVertex(mesh, path[i] + normal * radius, normal);
        }
    }
    StitchGrid(mesh, sides + 1, static_cast<int>(path.size()));
    return mesh;
}

Mesh Ribbon(const Path& path, float width, float offset) {
    Mesh mesh;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 tangent = Tangent(path, i), right = RightOf(tangent);
        for (float side : {-0.5f, 0.5f}) {
            // `right` is level, so the ribbon never banks. A width of 2 with an offset of 3 covers
            // 2 to 4 to the right of the path.
            AddVertex(mesh, path[i] + right * (offset + side * width), glm::cross(tangent, right));
        }
    }
    StitchGrid(mesh, 2, static_cast<int>(path.size()));
    return mesh;
}

}  // namespace trellis::art::shapes
