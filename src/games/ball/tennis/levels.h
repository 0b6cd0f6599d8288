#pragma once

#include <array>

#include "art/theme.h"
#include "frame/hud/hud_canvas.h"

namespace trellis::Tennis {

struct Level {
    bool racket;  // The player holds a racket in place of steering an avatar.
    bool versus;
    ReqScores stars;
    art::Theme theme;
    Color court;
    Color apron;
    Color stands;
};

// There are no more: at the time scale of a sixth, a swing would fall between two camera frames.
inline constexpr std::array<Level, 5> kLevels{{
    // Scored by the streak, whose time scale a young player's swing keeps up with for a dozen returns.
    {false, false, {{20, 40, 62}}, art::Theme::Park, art::kBlue, art::kGreen, art::kRed},
    {true, false, {{60, 220, 340}}, art::Theme::Beach, art::kTealDark, art::kOrangeLight, art::kOrange},
    // An avatar streak too: as a match against an opponent that misses two returns in five, it went to
    // flailing on one seed in sixty.
    {false, false, {{40, 200, 350}}, art::Theme::Autumn, art::kClay, art::kGreenDark, art::kTeal},
    // A racket streak, which flailing never keeps going. As a match of a dozen rallies against an opponent
    // that misses more than a third of its returns, it went to flailing that meets a ball in three on one
    // seed in twenty.
    {true, false, {{50, 300, 500}}, art::Theme::Snow, art::kPurple, art::kBlueLight, art::kPink},
    // A match: from this level's time scale a streak of two minutes would run far past the speed at which
    // a swing falls between camera frames, and its score would turn on when the first one did.
    {false, true, {{1, 2, 3}}, art::Theme::Night, art::kGreenDark, art::kPurpleDark, art::kPink},
}};

}  // namespace trellis::Tennis
