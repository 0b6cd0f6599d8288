/*
 * Cuts a rectangular hole into the upward-facing triangles of a landscape. CutGround describes the
 * hole by five planes and carries them into the space of each mesh; WithHole splits the triangles
 * along them with Clip and joins the remains with AddFan. A renderer gets a new mesh only if one
 * of its triangles reached into the hole.
 */
#include "art/ground_cut.h"

#include "engine/render/mesh_renderer.h"

namespace trellis::art {
namespace {

using Face = std::vector<Vertex>;

/// The cut stops this share short of the floor's edge, which is seen at a slant.
constexpr float kOverlap = 0.03F;

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), a.normal, Mix(a.color, b.color, t), Lerp(a.uv, b.uv, t)};
}

/// The part of a convex face on the positive side of a plane.
Face Clip(const Face& face, Vec4 plane) {
    Face kept;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Vertex& from = face[i];
        // A corner on the plane counts as kept and causes no crossing, so it isn't doubled. With
        // distances 3 and -1 the new corner lies 3 / (3 + 1) = 0.75 of the way along.
        const Vertex& to = face[(i + 1) % face.size()];
        const float fromSide = glm::dot(plane, Vec4(from.position, 1));
        const float toSide = glm::dot(plane, Vec4(to.position, 1));
        if (fromSide >= 0) kept.push_back(from);
        if (fromSide * toSide < 0) kept.push_back(Between(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

void AddFan(Mesh& mesh, const Face& face) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), face.begin(), face.end());
    // A face with fewer than three corners adds no triangle, so a triangle wholly inside the hole
    // vanishes.
    for (std::uint32_t i = 2; i < face.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
}

/// `planes` face into the hole. Null if no part of the mesh lies in it.
MeshPtr WithHole(const Mesh& mesh, const std::array<Vec4, 5>& planes) {
    Mesh cut{.vertices = mesh.vertices};
    bool changed = false;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::span corners(&mesh.indices[i], 3);
        Face inside{mesh.vertices[corners[0]], mesh.vertices[corners[1]], mesh.vertices[corners[2]]};
        std::vector<Face> outside;
        for (const Vec4& plane : planes) {
            // Triangles whose normal leans more than about 8 degrees from the mesh's y axis stay
            // whole.
            if (inside.empty() || inside.front().normal.y < 0.99F) break;
            // Each plane splits off what lies beyond it and passes the rest on, so the outer
            // pieces don't overlap.
            outside.push_back(Clip(inside, -plane));
            inside = Clip(inside, plane);
        }
        // Stopping early or ending with no area means that the triangle misses the hole; it is
        // then kept as it was, without needless splits.
        if (outside.size() < planes.size() || inside.size() < 3) {
            cut.indices.insert(cut.indices.end(), corners.begin(), corners.end());
            continue;
        }
        changed = true;
        for (const Face& face : outside) AddFan(cut, face);
    }
    return changed ? std::make_shared<const Mesh>(std::move(cut)) : nullptr;
}

}  // namespace

void CutGround(Object& landscape, Vec2 centre, Vec2 size) {
    // For a floor of 10 by 6 the margin is 0.03 * 6 = 0.18, which leaves half sizes of 4.82 and
    // 2.82.
    const Vec2 half = size / 2.F - kOverlap * std::min(size.x, size.y);
    const Mat4 worldToParent = glm::inverse(landscape.Parent()->WorldMatrix());
    for (MeshRenderer* renderer : landscape.GetAllInChildren<MeshRenderer>()) {
        // The first plane admits heights up to 0.001, so level surfaces above the ground are
        // spared. The array is made afresh for each renderer because the next loop overwrites it.
        std::array<Vec4, 5> planes{Vec4(0, -1, 0, 1e-3F), Vec4(1, 0, 0, half.x - centre.x),
                                   Vec4(-1, 0, 0, half.x + centre.x), Vec4(0, 0, 1, half.y - centre.y),
                                   Vec4(0, 0, -1, half.y + centre.y)};
        // A plane times a matrix gives the plane in the space the matrix maps from, here that of
        // the mesh, so no inverse of the renderer's matrix is needed.
        for (Vec4& plane : planes) plane = plane * (worldToParent * renderer->object.WorldMatrix());
        if (MeshPtr cut = WithHole(*renderer->Parts().front().mesh, planes))
            renderer->SetMesh(std::move(cut));
    }
}

}  // namespace trellis::art
