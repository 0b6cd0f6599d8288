#pragma once

#include <array>

#include "art/palette.h"
#include "frame/hud/hud_canvas.h"

namespace trellis::ShiftTheShape {

inline constexpr ReqScores kStars{{210, 385, 560}};

// Every wall calls one more, so two are always on their way, with a gem halfway between them.
inline constexpr std::array kFirstWallsZ{62.F, 120.F};
// The opening of a door of scale 1. A door's width and height then add up to 0.8 more than the block's.
inline constexpr float kDoorSize = 3.7F;
inline constexpr float kHurdleHeight = 0.9F;
inline constexpr float kTrackWidth = 7.4F;

// By the ladder's level, which usually rises in twos.
inline constexpr std::array kWallColors{art::kBlue, art::kOrange, art::kTeal, art::kYellowDark, art::kPurple};

}  // namespace trellis::ShiftTheShape
