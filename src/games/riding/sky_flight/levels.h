/*
 * Holds the table of levels, whose index also decides by its parity which environment and bird are
 * used.
 */
#pragma once

#include <array>

#include "art/theme.h"
#include "frame/hud/hud_canvas.h"

namespace trellis::SkyFlight {

// The scores that earn stars, the look of the land and the colour of the rings.
struct Level {
    ReqScores stars;
    art::Theme theme;
    Color ring;
};

// Indexed from 0, so entries 0, 2 and 4 get the first environment.
inline constexpr std::array<Level, 5> kLevels{{
    {{{6, 11, 16}}, art::Theme::Beach, art::kRed},
    {{{6, 11, 16}}, art::Theme::Park, art::kPink},
    {{{6, 11, 16}}, art::Theme::Autumn, art::kBlue},
    {{{6, 11, 16}}, art::Theme::Snow, art::kRed},
    {{{6, 11, 15}}, art::Theme::Night, art::kOrange},
}};

}  // namespace trellis::SkyFlight
