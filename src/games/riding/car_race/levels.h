/*
 * Lists the five levels: their looks, the pace of their opponents, the polygon that each circuit
 * is rounded from, and what lies on the road. The order of the apexes sets the driving direction,
 * and the lap line lies on the straight before the first one. Pads, puddles and breakables are
 * placed by distance from that line, so a change to an apex or its radius shifts those that come
 * after it.
 */
#pragma once

#include <array>

#include "art/theme.h"
#include "games/riding/car_race/circuit.h"

namespace trellis::CarRace {

struct Level {
    art::Theme theme;
    Color road;
    Color barrier;
    // Units a second. At 18.6, 2.5 seconds cover 46.5, and the tightest bend of the first level
    // has a radius of 50.
    float oppSpeed;
    float oppAccel;
    float bestTime;
    // The opponents are slow to turn: a radius much below 2.5 seconds of their speed takes them off the road.
    std::vector<Apex> apexes;
    // Distance past the lap line, then offset to the right: {495, 1.5F} lies 1.5 right of the
    // middle. A pad is 6.2 wide, so offsets up to 6.4 keep it within kRoadEdge.
    std::vector<Spot> boostPads;
    // The sign of the offset also picks the side where the hydrant stands; 0 counts as right.
    std::vector<Spot> puddles;
    // How far past the lap line each row of things to smash stands.
    std::vector<float> breakables;
};

// clang-format off
inline const std::array<Level, 5> kLevels{{
    {.theme = art::Theme::Park, .road = art::kAsphalt, .barrier = art::kBlue,
     .oppSpeed = 18.6F, .oppAccel = 4, .bestTime = 59,
     .apexes = {{-60, 115, 50}, {62, 115, 50}, {36, 0, 110}, {62, -115, 50}, {-60, -115, 50}},
     .boostPads = {{275, 0}, {552, 0}},
     .puddles = {{190, 2}, {430, -2}},
     .breakables = {60, 125, 235, 490}},
    {.theme = art::Theme::Beach, .road = Rgb(0x8088A8), .barrier = art::kOrange,
     .oppSpeed = 19.7F, .oppAccel = 5, .bestTime = 75,
     .apexes = {{75, 150, 48}, {-28, 140, 50}, {-45, 45, 70}, {-155, -5, 50}, {-90, -135, 55}, {75, -135, 52}},
     .boostPads = {{495, 1.5F}, {782, -1.5F}},
     .puddles = {{175, -2}, {330, 1}, {660, 3}},
     .breakables = {85, 260, 420, 720}},
    {.theme = art::Theme::Canyon, .road = Rgb(0x7A6880), .barrier = art::kTealDark,
     .oppSpeed = 20.2F, .oppAccel = 6, .bestTime = 75,
     .apexes = {{-90, 150, 55}, {40, 150, 58}, {55, 40, 80}, {150, -20, 55}, {110, -150, 58}, {10, -125, 110},
                {-90, -150, 52}},
     .boostPads = {{310, -2}, {845, 2}},
     .puddles = {{215, 1}, {470, -2}, {760, 2}},
     .breakables = {90, 270, 420, 560, 690}},
    {.theme = art::Theme::Snow, .road = Rgb(0x7488B8), .barrier = art::kPink,
     .oppSpeed = 22.7F, .oppAccel = 7, .bestTime = 80,
     .apexes = {{110, 165, 58}, {-15, 165, 58}, {-38, 60, 75}, {-160, 30, 60}, {-160, -100, 60},
                {-30, -105, 140}, {110, -175, 56}},
     .boostPads = {{660, -2.5F}, {922, 2.5F}},
     .puddles = {{255, 0}, {450, 2}, {800, -2}},
     .breakables = {95, 190, 340, 560, 850}},
    {.theme = art::Theme::Night, .road = Rgb(0x666CA4), .barrier = art::kPurple,
     .oppSpeed = 23.8F, .oppAccel = 8, .bestTime = 78,
     .apexes = {{-120, 165, 60}, {15, 165, 65}, {55, 80, 90}, {190, 70, 62}, {190, -70, 62}, {65, -85, 90},
                {15, -170, 65}, {-120, -170, 60}},
     .boostPads = {{450, 3}, {700, -3}, {1036, 3}},
     .puddles = {{240, -1}, {600, 2}, {920, 0}},
     .breakables = {110, 290, 390, 650, 840}},
}};
// clang-format on

}  // namespace trellis::CarRace
