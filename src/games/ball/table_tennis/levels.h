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
    // A streak first, at the slowest time scale. As a match against an opponent who misses half of its
    // returns, a bat swung about without watching the ball won points by chance, and one who stood still held
    // it at a draw. Chance meets make streaks of a few hits, some 40 points at best; a first-timer's run to
    // 70 or more.
    {false, false, {{25, 45, 65}}, art::Theme::Hall, art::kBlue, art::kRed},
    {false, false, {{50, 90, 130}}, art::Theme::Blossom, art::kGreenDark, art::kPink},
    {true, false, {{65, 140, 195}}, art::Theme::Beach, art::kTealDark, art::kOrange},
    // A match, graded by its points alone: a win three stars, a draw two, a loss one. The avatar's strokes
    // send no points to the HUD in a match, so the score stays 0 however the match goes.
    {true, true, {{1, 2, 3}}, art::Theme::Autumn, art::kPurple, art::kTeal},
    {false, false, {{50, 75, 105}}, art::Theme::Night, art::kBlueDark, art::kYellow},
}};

}  // namespace trellis::TableTennis
