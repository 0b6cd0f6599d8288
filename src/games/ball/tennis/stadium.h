#pragma once

#include "games/ball/tennis/levels.h"

namespace trellis {
class MeshRenderer;
}

namespace trellis::Tennis {

inline constexpr float kNetZ = 70;
inline constexpr float kNetHeight = 4;

// The playing surface with its lines and net. The renderer's second material is the court's colour.
MeshRenderer& BuildCourt(Object& court, const Level& level);

// Stands, crowd, umpire and the land around them, on a hidden object.
Object& BuildSurroundings(Object& court, const Level& level);

}  // namespace trellis::Tennis
