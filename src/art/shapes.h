#pragma once

#include "art/mesh_builder.h"

/// The bare geometry behind `MeshBuilder`: uncoloured meshes round the origin. Their normals are right;
/// their winding is left for the builder to settle.
namespace trellis::art::shapes {

/// The point of the unit circle at this angle from +x towards +y.
Vec2 OnCircle(float degrees);
/// The level unit vector to the right of `direction`.
Vec3 RightOf(Vec3 direction);

Mesh Box(Vec3 size);
/// `steps` segments make each quarter circle.
Mesh RoundedBox(Vec3 size, float radius, int steps);
Mesh Lathe(const Outline& profile, int sides);
/// A capsule up the y axis with its round ends centred at 0 and `length`.
Mesh Limb(float length, float fromRadius, float toRadius, int sides);
/// The part of the unit sphere above a latitude.
Mesh SphereAbove(float latitude, int sides);
Mesh Torus(float radius, float thickness, int sides);
/// The unit sphere from an icosahedron, 20 * 4^subdivisions triangles.
Mesh Geodesic(int subdivisions);
Mesh Polygon(const Outline& outline);
Mesh Extrusion(const Outline& outline, float depth, float bevel);
Mesh Tube(const Path& path, float radius, int sides);
Mesh Ribbon(const Path& path, float width, float offset);

/// Joins the last `columns` * `rows` vertices, stored row by row, into a sheet.
void StitchGrid(Mesh& mesh, int columns, int rows);
/// Gives every triangle its own vertices and its own normal.
Mesh Faceted(const Mesh& mesh);

}  // namespace trellis::art::shapes
