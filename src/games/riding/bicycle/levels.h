#pragma once

#include <array>

#include "art/theme.h"
#include "frame/hud/hud_canvas.h"

namespace trellis::Bicycle {

// A lap round the origin, in metres: a circle that swells and narrows.
struct CourseShape {
    float radius;
    float oval;  // How far it is drawn out.
    int bends;
    float bendDepth;
    bool clockwise;
    int bridges;
    // The stars swing this far to either side of the middle, once in `weaveLength`.
    float weave;
    float weaveLength;
};

struct Level {
    ReqScores stars;
    CourseShape course;
    art::Theme theme;
    Color road;
    Color trim;  // Kerbs, gates and bridges.
    Color fence;
    Color bike;
};

// clang-format off
inline constexpr std::array<Level, 5> kLevels{{
    {{{25, 47, 68}}, {66, 10, 3, 2, true, 1, 1.6F, 110},
     art::Theme::Park, Rgb(0x6680C4), art::kRed, art::kWhite, art::kOrange},
    {{{26, 48, 69}}, {64, 8, 3, 8, false, 2, 2, 90},
     art::Theme::Beach, Rgb(0x2FA9B8), art::kOrange, art::kWhite, art::kRed},
    {{{26, 48, 69}}, {66, 6, 4, 7, true, 2, 2.2F, 76},
     art::Theme::Blossom, Rgb(0x9478DC), art::kPink, art::kWhite, art::kTeal},
    {{{25, 47, 68}}, {68, 12, 3, 13, false, 3, 2.4F, 66},
     art::Theme::Canyon, Rgb(0xA85F58), art::kTeal, art::kWoodDark, art::kBlue},
    {{{25, 47, 68}}, {70, 6, 5, 7, true, 3, 2.5F, 58},
     art::Theme::Snow, Rgb(0x5C7FC4), art::kRed, art::kWood, art::kPink},
}};
// clang-format on

}  // namespace trellis::Bicycle
