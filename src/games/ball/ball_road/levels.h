#pragma once

#include <array>

#include "art/theme.h"
#include "frame/hud/hud_canvas.h"
#include "games/ball/ball_road/presentation.h"

namespace trellis::BallRoad {

inline constexpr ReqScores kStars{{25, 45, 60}};
// About a minute and a half of road.
inline constexpr int kObstaclesOfAStage = 380;

// The stages go through these in turn.
inline constexpr std::array kStageThemes{art::Theme::Park, art::Theme::Canyon, art::Theme::Blossom,
                                         art::Theme::Snow, art::Theme::Beach,  art::Theme::Autumn};

// Obstacles are always warm and the balls cool, so that neither is taken for the other.
inline constexpr std::array<ColorList, 5> kColorSets{{
    {art::kCream, art::kPalePeach, art::kRed, art::kBlue, art::kWhite, art::kYellow, art::kWhite},
    {art::kCream, art::kPaleSky, art::kRed, art::kPurple, art::kYellow, art::kBlueLight, art::kWhite},
    {art::kCream, art::kPaleLilac, art::kPink, art::kTealDark, art::kYellow, art::kPurpleLight, art::kCream},
    {art::kCream, art::kPaleLemon, art::kRed, art::kBlueDark, art::kWhite, art::kPinkLight, art::kCream},
    {art::kCream, art::kPaleRose, art::kRed, art::kGreen, art::kWhite, art::kPinkLight, art::kWhite},
}};

}  // namespace trellis::BallRoad
