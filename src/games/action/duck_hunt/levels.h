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

inline constexpr std::array<Level, 5> kLevels{{
    {{{1500, 2700, 3900}}, art::BackdropTheme::Marsh, Rgb(0x4FC463), Rgb(0x9ADB62), art::kPinkLight},
    {{{1700, 3200, 4600}}, art::BackdropTheme::Meadow, Rgb(0xFFD45C), Rgb(0x8CD45E), art::kRedLight},
    {{{2000, 3600, 5300}}, art::BackdropTheme::Autumn, Rgb(0xF08A3C), Rgb(0xD8C45A), art::kCream},
    {{{2200, 4000, 5800}}, art::BackdropTheme::Winter, Rgb(0x8FD0DC), Rgb(0xF4F9FF), art::kBlueLight},
    {{{2400, 4400, 6400}}, art::BackdropTheme::Sunset, Rgb(0x6A54B4), Rgb(0x8A68C4), art::kYellowLight},
}};

}  // namespace trellis::DuckHunt
