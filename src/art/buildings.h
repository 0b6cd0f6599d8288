#pragma once

#include "art/mesh_builder.h"

/// Buildings and landmarks, in metres, standing on the placement's origin with their fronts towards -z.
namespace trellis::art {

/// 6 wide and 6 high.
void AddHouse(MeshBuilder& b, const Placement& where, Color roof = kRed);
/// A block of flats, 8 wide and 3 high for each floor.
void AddTower(MeshBuilder& b, const Placement& where, Color walls = kPaleLilac, int floors = 6,
              Color windows = kBlueLight);
/// 12 high.
void AddWindmill(MeshBuilder& b, const Placement& where, Color roof = kRed);
void AddLighthouse(MeshBuilder& b, const Placement& where, Color stripes = kRed);
/// A circus tent, 10 wide and 8 high.
void AddTent(MeshBuilder& b, const Placement& where, Color stripes = kRed);
/// 22 high; `frame` colours its wheel.
void AddFerrisWheel(MeshBuilder& b, const Placement& where, Color frame = kWhite);
/// 7 high.
void AddSailboat(MeshBuilder& b, const Placement& where, Color sail = kRed);
/// 10 high.
void AddHotAirBalloon(MeshBuilder& b, const Placement& where, Color stripes = kRed);

}  // namespace trellis::art
