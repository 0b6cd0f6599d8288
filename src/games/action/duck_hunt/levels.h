#pragma once

#include <array>

#include "art/backdrop.h"
#include "art/palette.h"
#include "frame/hud/hud_canvas.h"

namespace trellis::DuckHunt {

struct Level {
    ReqScores stars;
    art::BackdropTheme backdrop;
    Color reeds;
    Color bank;
    Color flowers;
};

// A sight held still in the middle of the sky catches most ducks as they cross it, but late in their flights:
// the stars ask for most ducks caught in their first.
inline constexpr std::array<Level, 5> kLevels{{
    {{{3500, 4100, 4500}}, art::BackdropTheme::Marsh, Rgb(0x4FC463), Rgb(0x9ADB62), art::kPinkLight},
    {{{4300, 4900, 5400}}, art::BackdropTheme::Meadow, Rgb(0xFFD45C), Rgb(0x8CD45E), art::kRedLight},
    {{{5000, 5600, 6000}}, art::BackdropTheme::Autumn, Rgb(0xF08A3C), Rgb(0xD8C45A), art::kCream},
    {{{5300, 5900, 6400}}, art::BackdropTheme::Winter, Rgb(0x8FD0DC), Rgb(0xF4F9FF), art::kBlueLight},
    {{{5000, 6000, 7000}}, art::BackdropTheme::Sunset, Rgb(0x6A54B4), Rgb(0x8A68C4), art::kYellowLight},
}};

}  // namespace trellis::DuckHunt
