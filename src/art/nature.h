#pragma once

#include "art/mesh_builder.h"

/// Plants, rocks and weather, in metres, standing on the placement's origin. Below 8 sides they use far
/// fewer triangles.
namespace trellis::art {

/// Trees are 5 to 6 high.
void AddRoundTree(MeshBuilder& b, const Placement& where, Color leaves = kGreen);
void AddPoplar(MeshBuilder& b, const Placement& where, Color leaves = kLimeDark);
void AddPine(MeshBuilder& b, const Placement& where, Color leaves = kGreenDark);
void AddSnowyPine(MeshBuilder& b, const Placement& where, Color leaves = kTealDark);
void AddPalm(MeshBuilder& b, const Placement& where, Color leaves = kGreen);
/// 3 high.
void AddCactus(MeshBuilder& b, const Placement& where, Color color = kGreen);
/// 1 high.
void AddBush(MeshBuilder& b, const Placement& where, Color leaves = kGreen);
void AddRock(MeshBuilder& b, const Placement& where, Color color = kStone);
/// Half a metre high.
void AddFlowers(MeshBuilder& b, const Placement& where, Color petals = kPink);
void AddGrassTuft(MeshBuilder& b, const Placement& where, Color color = kGrassDark);
void AddMushroom(MeshBuilder& b, const Placement& where, Color cap = kRed);
/// 2 high.
void AddSnowman(MeshBuilder& b, const Placement& where, Color scarf = kRed);

/// These are 1 high and about 1 in radius: scale and stretch them.
void AddHill(MeshBuilder& b, const Placement& where, Color color = kGrass);
void AddMountain(MeshBuilder& b, const Placement& where, Color rock = kSlate);
void AddMesa(MeshBuilder& b, const Placement& where, Color rock = kClay);
/// 4 wide, with a flat underside at the origin. Its shading is painted on: draw it unlit.
void AddCloud(MeshBuilder& b, const Placement& where, Paint paint = {kPaleSky, kWhite});

}  // namespace trellis::art
