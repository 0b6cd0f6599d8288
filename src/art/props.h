#pragma once

#include "art/mesh_builder.h"

/// Things that dress a pitch, a street or a fair. In metres, standing on the placement's origin with their
/// fronts towards -z.
namespace trellis::art {

/// Posts and rails, 1 high, with a post at every point of the path.
void AddFence(MeshBuilder& b, const Path& posts, Color color = kWhite, float scale = 1);
/// A string of pennants in the play colours, hanging between two points.
void AddBunting(MeshBuilder& b, Vec3 from, Vec3 to, float pennantSize = 0.5f);
/// An upright grid in x and y of cords this thick, `mesh` apart.
void AddNetting(MeshBuilder& b, Vec3 centre, Vec2 size, float mesh, float cord);
/// A row of advertising boards along x, 1 high and about 3 long each.
void AddBoards(MeshBuilder& b, const Placement& where, float length, unsigned firstColor = 0);

/// 4 high.
void AddLampPost(MeshBuilder& b, const Placement& where, Color color = kCharcoal);
void AddFlag(MeshBuilder& b, const Placement& where, Color color = kRed);
/// Paper lanterns strung between two poles, 3 apart along x and 4 high.
void AddLanterns(MeshBuilder& b, const Placement& where, Color color = kPinkLight);
/// 10 high.
void AddFloodlight(MeshBuilder& b, const Placement& where, Color color = kSilver);
/// 1.8 long.
void AddBench(MeshBuilder& b, const Placement& where, Color color = kWood);
/// 0.7 high.
void AddTrafficCone(MeshBuilder& b, const Placement& where, Color color = kOrange);
/// 1 high.
void AddCrate(MeshBuilder& b, const Placement& where, Color color = kWood);
void AddBarrel(MeshBuilder& b, const Placement& where, Color color = kWood);
/// 2.5 high.
void AddParasol(MeshBuilder& b, const Placement& where, Color color = kRed);
/// One balloon centred on the origin, 0.3 in radius.
void AddBalloon(MeshBuilder& b, const Placement& where, Color color = kRed);
/// A bunch on strings, 3 high.
void AddBalloons(MeshBuilder& b, const Placement& where, Color color = kRed);

/// A striped half-circle spanning `width` along x.
void AddArch(MeshBuilder& b, const Placement& where, float width = 8, Color color = kRed);
/// Two pillars `width` apart, a chequered banner with 4 of headroom, and a chequered line on the ground.
void AddFinishGate(MeshBuilder& b, const Placement& where, float width = 8, Color color = kRed);
/// Squares in two colours lying flat, centred on the origin.
void AddChequers(MeshBuilder& b, const Placement& where, int columns, int rows, float square,
                 Color first = kWhite, Color second = kInk);
/// A lathe whose sides alternate between two colours: tents, parasols and beach balls.
void AddStripedLathe(MeshBuilder& b, const Placement& where, const Outline& profile, Color first,
                     Color second);

}  // namespace trellis::art
