#pragma once

#include "art/mesh_builder.h"

// The bike's measures and moving parts, in metres from the ground between its wheels, at rest.
namespace trellis::Bicycle::bike {

inline constexpr float kWheelRadius = 0.38F;
inline const Vec3 kFrontHub{0, kWheelRadius, 0.58F};
inline const Vec3 kRearHub{0, kWheelRadius, -0.8F};
inline const Vec3 kCrank{0, 0.36F, -0.17F};
inline const Vec3 kSaddle{0, 0.84F, -0.38F};
// The right ones; each from the origin of the part that carries it.
inline const Vec3 kPedal{0.17F, -0.07F, 0.1F};
inline const Vec3 kGrip{0.31F, 0.55F, -0.2F};

// The origins of the parts. The heights are those about which the suspension's formulas rest.
inline const Vec3 kSteering{0, kWheelRadius + 0.25F, 0.44F};
inline const Vec3 kFork = kFrontHub - kUp * 0.15F;
inline const Vec3 kRearMount = kRearHub - kUp * 0.08F;
inline const Vec3 kSwingArm{0, kWheelRadius, -0.23F};
inline const Vec3 kShockTop{0, 0.7F, -0.08F};
inline const Vec3 kShockFoot{0, 0.64F, -0.36F};

MeshPtr FrameMesh(Color paint);
MeshPtr SwingArmMesh(Color paint);
MeshPtr HandlebarMesh(Color paint);
MeshPtr ForkMesh();
// White, for its material to colour.
MeshPtr TyreMesh();
MeshPtr RimMesh();
MeshPtr CrankMesh();
MeshPtr PedalMesh();
// Along y, and twice as long as the shock absorber.
MeshPtr SpringMesh();
// A whip with a pennant, rising from the origin.
MeshPtr PennantMesh();

}  // namespace trellis::Bicycle::bike
