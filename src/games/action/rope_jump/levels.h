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
    {{{70, 127, 185}}, art::Theme::Park, art::kBlueLight, art::kRed},
    {{{90, 165, 240}}, art::Theme::Beach, art::kYellowLight, art::kPinkDark},
    {{{113, 208, 302}}, art::Theme::Autumn, art::kWoodLight, art::kBlueDark},
    {{{140, 256, 372}}, art::Theme::Snow, art::kPurpleLight, art::kOrangeDark},
    {{{168, 309, 449}}, art::Theme::Canyon, art::kTealLight, art::kPurpleDark},
}};

}  // namespace trellis::RopeJump
