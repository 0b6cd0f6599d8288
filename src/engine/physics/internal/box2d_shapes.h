#pragma once

#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/collider_2d.h"
#include "engine/physics/internal/proxies.h"

namespace trellis::physics {

using Box2dShapes = std::vector<std::unique_ptr<b2Shape>>;

inline b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}

inline Vec3 FromBox2d(b2Vec2 v) {
    return {v.x, v.y, 0};
}

// The turn about z, in radians.
float PlanarAngle(Quat rotation);

inline b2Transform ToBox2d(const Pose& pose) {
    return {ToBox2d(pose.position), b2Rot(PlanarAngle(pose.rotation))};
}

// The collider as convex pieces, scaled and then moved by `place`. Pieces too thin for Box2D are left out.
Box2dShapes MakeBox2dShapes(const Collider2D& collider, Vec2 scale, const b2Transform& place);

}  // namespace trellis::physics
