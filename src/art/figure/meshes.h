#pragma once

#include "art/figure/look.h"
#include "engine/render/mesh.h"

/// The pieces of a figure, each in the space of the joint that carries it. Both sides share a limb's mesh.
namespace trellis::art::figure_mesh {

MeshPtr Head(const Look& look);
/// Eyes, brows and mouth, in the head's space.
MeshPtr Face(const Look& look, Mood mood, bool blinking);
/// Hangs from `PonytailRoot`, in the head's space.
MeshPtr Ponytail(const Look& look);
Vec3 PonytailRoot();

MeshPtr Chest(const Look& look);
MeshPtr Hips(const Look& look);
MeshPtr UpperArm(const Look& look);
MeshPtr Forearm(const Look& look);
MeshPtr Hand(const Look& look);
MeshPtr Thigh(const Look& look);
MeshPtr Shin(const Look& look);
MeshPtr Shoe(const Look& look);

}  // namespace trellis::art::figure_mesh
