/*
 * Holds one row for each level, where the row's index is the level number used to pick the scenery
 * and the ball.
 */
#pragma once

#include <array>

#include "art/equipment.h"
#include "art/theme.h"
#include "frame/hud/hud_canvas.h"

namespace trellis::Football {

struct Level {
    // A save gives 3 and a goal -1, so four saves and two goals come to 10.
    ReqScores stars;
    art::Theme theme;
    Color stands;
    // The level's ball.
    bool beachBall;
    float radius;
    Color patches;
    // Used for the football only; BuildBall passes a beach ball just its patches.
    Color leather;
};

inline constexpr std::array<Level, 5> kLevels{{
    {{{10, 18, 25}}, art::Theme::Beach, art::kOrange, true, 0.25F, art::kRed, art::kWhite},
    {{{10, 18, 25}}, art::Theme::Park, art::kBlue, false, 0.22F, art::kInk, art::kWhite},
    {{{10, 18, 25}}, art::Theme::Autumn, art::kTeal, false, 0.2F, art::kPurple, art::kYellowLight},
    {{{10, 18, 25}}, art::Theme::Snow, art::kPurple, false, 0.19F, art::kInk, art::kOrange},
    {{{10, 18, 25}}, art::Theme::Night, art::kPink, false, 0.18F, art::kBlueDark, art::kGold},
}};

}  // namespace trellis::Football
