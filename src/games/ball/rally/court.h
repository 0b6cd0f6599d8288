#pragma once

// Court coordinates are local positions in a court's space: x across, y up, z along the court away from
// the player, whose end is near z = 0.
namespace trellis::rally {

// Where the figures of the full-size courts stand.
inline constexpr float kGroundY = -6.47F;

}  // namespace trellis::rally
