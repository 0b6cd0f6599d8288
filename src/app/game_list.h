#pragma once

#include <vector>

#include "frame/game_entry.h"

namespace trellis {

// The games of this build, in the menu's order.
std::vector<GameEntry> BuiltGames();

}  // namespace trellis
