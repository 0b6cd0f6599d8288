#pragma once

#include <array>

#include "art/theme.h"
#include "frame/hud/hud_canvas.h"

namespace trellis::RopeJump {

struct Level {
    ReqScores stars;
    art::Theme theme;
    Color yard;
    Color rope;
};

inline constexpr std::array<Level, 5> kLevels{{
    {{{60, 115, 170}}, art::Theme::Park, art::kBlueLight, art::kRed},
    {{{80, 150, 225}}, art::Theme::Beach, art::kYellowLight, art::kPinkDark},
    {{{100, 190, 285}}, art::Theme::Autumn, art::kWoodLight, art::kBlueDark},
    {{{125, 235, 350}}, art::Theme::Snow, art::kPurpleLight, art::kOrangeDark},
    {{{150, 280, 425}}, art::Theme::Canyon, art::kTealLight, art::kPurpleDark},
}};

}  // namespace trellis::RopeJump
