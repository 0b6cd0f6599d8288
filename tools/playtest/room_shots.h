#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "playtest/room_picture.h"

namespace trellis::playtest {

struct RoomShotsReport {
    // As the last JSON line of a play has them.
    double trackedShare = 0;
    double trackedErrorMedian = 0;
    // The share of each pose on its own, in the order taken.
    std::vector<std::pair<std::string, double>> poses;
};

// Takes a player who stands, spreads the arms, squats, jumps, leans and reaches up through the tracker
// in one room and, with `shotsFolder`, saves each pose's picture with the drawn person's points (red) and
// the tracker's (green) on it. `playerHeight` is a share of the picture's height.
RoomShotsReport ShootRoom(Room room, float playerHeight, const std::filesystem::path& shotsFolder);

}  // namespace trellis::playtest
