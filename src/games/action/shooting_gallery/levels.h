#pragma once

#include <array>
#include <span>
#include <string_view>

#include "art/backdrop.h"
#include "art/palette.h"
#include "frame/hud/hud_canvas.h"

namespace trellis::Shooter {

// The top, middle and bottom rows, a letter for each target: bullseye (o), duck, fish, frog (g), teapot, and
// the balloon, which flies; a dot leaves a place empty. The galleries of the odd levels, which restock, leave
// their middle open: hands that flap or circle before the chest, as they do when nobody aims, meet nothing.
using Layout = std::array<std::string_view, 3>;

inline constexpr Layout kFirstSets[] = {{"", "oooo", ""},
                                        {"", "ddd", "dddd"},
                                        {"ggg", "bb", "ttt"},
                                        {"ffff", "ooo", "ff"},
                                        {"bgbgb", "dd", "otto"}};
inline constexpr Layout kPond[] = {{"do..od", "f....f", "dd..dd"}};
inline constexpr Layout kMiddleSets[] = {{"oo", "ttt", "oo"},    {"bbbb", "gg", "ttt"},
                                         {"ddd", "ooo", "ddd"},  {"gbg", "ffff", "oto"},
                                         {"tt", "bgbg", "dfdf"}, {"obo", "dtfd", "ggg"}};
inline constexpr Layout kSnowfield[] = {{"bt..tb", "g....g", "fd..df"}};
inline constexpr Layout kLastSets[] = {{"ggg", "oo", "ggg"},  {"bbb", "ddd", "fff"},  {"oto", "gbg", "oto"},
                                       {"ff", "bbbb", "dtd"}, {"gog", "tdt", "fbbf"}, {"bgb", "ooo", "dftd"},
                                       {"ggg", "bob", "ggg"}};

struct Level {
    ReqScores stars;
    std::span<const Layout> sets;  // An odd level has one, which is restocked.
    int spare;                     // How many of a set's targets need not be hit.
    float frontSeconds;            // For which a target shows its front at least; twice as long at most.
    float backSeconds;
    art::BackdropTheme view;  // The country behind the booth.
    Color waves;
    float wavelength;
    Color awning;
};

inline constexpr std::array<Level, 5> kLevels{{
    {{{12, 21, 31}}, kFirstSets, 0, 5, 0.8F, art::BackdropTheme::Meadow, art::kBlue, 2, art::kRed},
    {{{22, 45, 60}}, kPond, 0, 2, 3, art::BackdropTheme::Marsh, art::kGreen, 4.5F, art::kOrange},
    {{{15, 27, 40}}, kMiddleSets, 1, 3.5F, 1, art::BackdropTheme::Autumn, art::kTeal, 2.6F, art::kPink},
    {{{22, 45, 58}}, kSnowfield, 0, 1.8F, 3, art::BackdropTheme::Winter, Rgb(0xB4D4FA), 6, art::kTeal},
    {{{18, 33, 48}}, kLastSets, 1, 2.5F, 1.2F, art::BackdropTheme::Sunset, art::kPurple, 1.6F, art::kBlue},
}};

}  // namespace trellis::Shooter
