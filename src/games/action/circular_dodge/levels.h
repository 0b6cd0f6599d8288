#pragma once

#include <array>

#include "art/palette.h"
#include "frame/hud/hud_canvas.h"

// The field, in world units from the middle of the planet.
namespace trellis::CircularDodge {

// Large enough for the two stops across from the moon to be a gem's distance from it.
inline constexpr float kOrbitRadius = 1.08F;
inline constexpr float kMoonRadius = 0.23F;
// The two columns pass through the upper side stops. From the lower ones the moon still reaches a star, and
// is clear of a mine.
inline constexpr float kColumnX = 1.1F;
inline constexpr float kStarReach = 0.3F;
inline constexpr float kMineReach = 0.13F;

inline constexpr float kFirstY = 2.1F;
inline constexpr float kCatcherY = -2.1F;
inline constexpr float kMinGap = 0.74F, kMaxGap = 0.96F;

enum class Piece { Star, Mine };
inline constexpr std::array kPool{Piece::Star, Piece::Star, Piece::Star, Piece::Star, Piece::Mine,
                                  Piece::Star, Piece::Star, Piece::Star, Piece::Mine};

inline constexpr ReqScores kStars{{150, 385, 560}};

// The planet's colour for each two levels of the ladder.
inline constexpr std::array kPlanetColors{art::kWater, art::kTeal,        art::kLime,
                                          art::kPink,  art::kPurpleLight, art::kOrange};

}  // namespace trellis::CircularDodge
