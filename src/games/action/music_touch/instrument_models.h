#pragma once

#include "art/mesh_builder.h"

// Toy instruments in metres, centred on the origin and facing -z.
namespace trellis::Musical {

// Both lie along x.
art::MeshBuilder MarimbaBar(Vec2 size, Color color);
art::MeshBuilder PianoKey(Vec2 size, bool blackKeyAbove);

art::MeshBuilder Bell(Color color);
art::MeshBuilder SteelDrum();
art::MeshBuilder Trumpet();
art::MeshBuilder Guitar();
art::MeshBuilder Harp();

}  // namespace trellis::Musical
