#pragma once

#include "games/action/dance/levels.h"

namespace trellis::DancePose {

// In metres in the venue's own space, whose camera looks along +z. The dancer stands on its origin, on top
// of a podium, and the player's figure beside it, on the star bar's side. The middle of the picture, between
// the two, is left free for the points that the player earns to start from.
inline const Vec3 kPlayerSpot{-2.7F, -0.12F, 0.1F};
inline constexpr float kMiddleX = -1.45F;
inline constexpr float kFloorY = -0.24F;

// A dance floor or a yoga deck, and the land round it.
void BuildVenue(Object& venue, const Level& level);

}  // namespace trellis::DancePose
