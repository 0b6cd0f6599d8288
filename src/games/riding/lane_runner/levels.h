#pragma once

#include <array>

#include "art/theme.h"
#include "frame/hud/hud_canvas.h"

namespace trellis::Runner {

struct Level {
    float speed;
    float animSpeed;
    ReqScores stars;
    art::Theme theme;
    Color planks;
    Color kerbs;
};

// Nobody may run faster than 8, or the track would end before the time does.
inline constexpr std::array<Level, 5> kLevels{{
    {5, 1.1F, {{30, 48, 62}}, art::Theme::Park, Mix(art::kWood, art::kWoodDark, 0.55F), art::kRed},
    {6, 1.2F, {{40, 60, 85}}, art::Theme::Beach, art::kBlueDark, art::kOrange},
    {6.8F, 1.3F, {{45, 65, 90}}, art::Theme::Canyon, art::kCharcoal, art::kTeal},
    {7.4F, 1.4F, {{50, 70, 96}}, art::Theme::Snow, art::kTealDark, art::kPink},
    {8, 1.5F, {{48, 70, 98}}, art::Theme::SunsetCity, art::kPurpleDark, art::kYellow},
}};

}  // namespace trellis::Runner
