#pragma once

#include <array>

#include "art/theme.h"
#include "frame/hud/hud_canvas.h"

namespace trellis::TableTennis {

struct Level {
    bool avatar;  // An avatar holds the racquet in place of the player's own hand.
    bool versus;
    ReqScores stars;
    art::Theme theme;
    Color table;
    Color trim;
};

inline constexpr std::array<Level, 5> kLevels{{
    // A match first: against an opponent who misses half of its returns, a short rally wins a point.
    {false, true, {{1, 2, 3}}, art::Theme::Hall, art::kBlue, art::kRed},
    {false, false, {{50, 90, 130}}, art::Theme::Blossom, art::kGreenDark, art::kPink},
    {true, false, {{65, 140, 195}}, art::Theme::Beach, art::kTealDark, art::kOrange},
    {true, true, {{1, 2, 3}}, art::Theme::Autumn, art::kPurple, art::kTeal},
    {false, false, {{50, 75, 105}}, art::Theme::Night, art::kBlueDark, art::kYellow},
}};

}  // namespace trellis::TableTennis
