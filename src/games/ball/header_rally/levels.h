/*
 * Lists the five levels of the header rally with their star scores, theme and two colours. The
 * versus levels ask for 1, 2 and 3, while the others start at 18 or 20.
 */
#pragma once

#include <array>

#include "art/theme.h"
#include "frame/hud/hud_canvas.h"

namespace trellis::HeadBall {

struct Level {
    bool versus;
    ReqScores stars;
    art::Theme theme;
    Color pitch;
    Color trim;
};

inline constexpr std::array<Level, 5> kLevels{{
    {false, {{20, 40, 60}}, art::Theme::Beach, art::kOrangeLight, art::kBlue},
    {true, {{1, 2, 3}}, art::Theme::Blossom, art::kGreen, art::kPink},
    {true, {{1, 2, 3}}, art::Theme::Canyon, art::kTeal, art::kPurple},
    {false, {{18, 34, 50}}, art::Theme::SunsetCity, art::kPurple, art::kOrange},
    {false, {{20, 36, 52}}, art::Theme::Snow, art::kBlueLight, art::kRed},
}};

}  // namespace trellis::HeadBall
