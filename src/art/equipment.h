#pragma once

#include "art/mesh_builder.h"

/// What players hit, hold and collect.
namespace trellis::art {

/// Balls are centred on the origin with radius 1: give the real radius as the scale.
void AddTennisBall(MeshBuilder& b, const Placement& where, Color felt = Rgb(0xE2F53A));
void AddFootball(MeshBuilder& b, const Placement& where, Color patches = kInk, Color leather = kWhite);
void AddBeachBall(MeshBuilder& b, const Placement& where, Color stripes = kRed);

/// Bats are 1 long, run up y from the end of the grip at the origin, and strike along z.
void AddRacket(MeshBuilder& b, const Placement& where, Color frame = kRed);
void AddPaddle(MeshBuilder& b, const Placement& where, Color rubber = kRed);
/// The middle of the striking face.
inline constexpr Vec3 kRacketCentre{0, 0.72f, 0};
inline constexpr Vec3 kPaddleCentre{0, 0.67f, 0};

/// A right hand, about 1 in radius: closed round a handle that lies along x, with the wrist towards +x, or
/// open with the fingers up.
void AddFist(MeshBuilder& b, const Placement& where, Color skin = kSkinTones[1]);
void AddOpenHand(MeshBuilder& b, const Placement& where, Color skin = kSkinTones[1]);

/// Pick-ups are centred on the origin, 1 in radius, and face along z.
void AddCoin(MeshBuilder& b, const Placement& where, Color color = kGold);
void AddGem(MeshBuilder& b, const Placement& where, Color color = kTeal);
void AddStar(MeshBuilder& b, const Placement& where, Color color = kGold);
void AddHeart(MeshBuilder& b, const Placement& where, Color color = kRed);

}  // namespace trellis::art
