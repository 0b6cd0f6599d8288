#pragma once

#include "frame/hud/hud_canvas.h"

namespace trellis::BodyRace {

inline constexpr ReqScores kStars{{200, 380, 550}};

// Nearly a second at full speed: time for a step aside.
inline constexpr float kFoodDistance = 13;
inline constexpr int kFoodsAhead = 7;
inline constexpr float kRoadWidth = 13.4F;
inline constexpr float kUnitsPerMetre = 1.8F;
// How far to the side of the racer a food is still met. Near misses count in the player's favour.
inline constexpr float kHealthyReach = 1.9F;
inline constexpr float kUnhealthyReach = 1.1F;

}  // namespace trellis::BodyRace
