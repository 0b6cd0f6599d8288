#pragma once

#include <functional>
#include <vector>

#include "art/mesh_builder.h"

/// Free-form shapes that wrap round the y axis, and markings that lie on them.
namespace trellis::art::sculpt {

/// The point at x degrees round from the front (+z) towards +x, and at a y that rises up the shape.
using Surface = std::function<Vec3(Vec2)>;

/// The level unit vector at this many degrees round.
Vec3 Around(float degrees);
/// The point of the skull at x degrees round and y degrees up, `lift` above the skin, in the head's space.
Vec3 OnHead(Vec2 at, float lift = 0);

/// The whole way round the surface through each y of `rows`, in the builder's number of sides.
void AddWrap(MeshBuilder& b, const Surface& surface, const std::vector<float>& rows, Paint paint);
/// A patch whose whole outline can be seen from `centre`, to which the outline is relative.
void AddPatch(MeshBuilder& b, const Surface& surface, Vec2 centre, const Outline& outline, Color middle,
              Color rim);
/// A brush stroke through the points, pointed at both ends.
void AddStroke(MeshBuilder& b, const Surface& surface, const Outline& points, float width, Color color);

}  // namespace trellis::art::sculpt
