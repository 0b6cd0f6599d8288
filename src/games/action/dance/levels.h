/*
 * Holds the mode, star scores, look and music of the eight levels, in the same order as the clip
 * sets in ClipsFor. A yoga level with four postures gives at most 4 x 2 x 5 = 40 points over its
 * two rounds, so its star scores have to stay within that.
 */
#pragma once

#include <array>

#include "art/sounds.h"
#include "art/theme.h"
#include "frame/hud/hud_canvas.h"

namespace trellis::DancePose {

struct Level {
    bool isDance;
    ReqScores stars;
    art::Theme theme;
    Color accent;
    art::music::Name music;
};

inline constexpr std::array<Level, 8> kLevels{{
    {true, {{58, 88, 120}}, art::Theme::Stage, art::kTeal, art::music::kDance},
    {false, {{12, 22, 31}}, art::Theme::Blossom, art::kPink, art::music::kCalm},
    {true, {{49, 90, 130}}, art::Theme::Beach, art::kOrange, art::music::kIsland},
    {false, {{15, 27, 39}}, art::Theme::Autumn, art::kTeal, art::music::kCalm},
    {true, {{56, 103, 149}}, art::Theme::SunsetCity, art::kBlue, art::music::kSpace},
    {false, {{15, 27, 39}}, art::Theme::Snow, art::kPurple, art::music::kCalm},
    {true, {{52, 95, 137}}, art::Theme::Canyon, art::kGreen, art::music::kSport},
    {true, {{56, 103, 148}}, art::Theme::Night, art::kPurple, art::music::kDance},
}};

}  // namespace trellis::DancePose
