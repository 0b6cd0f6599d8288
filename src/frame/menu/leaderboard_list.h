#pragma once

#include <array>

#include "art/palette.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/leaderboard_menu.h"

namespace trellis {

// The ten rows of the leaderboard. The last one doubles as the player's own, when that is further down.
class LeaderboardList : public Component {
public:
    static constexpr int kRows = 10;
    static constexpr Color kOwnRow = art::kGreenLight;

    struct Row {
        Handle<Image> background;
        Handle<Text> rank;
        Handle<Text> username;
        Handle<Text> score;
    };

    void Show(const Leaderboard& board, const std::string& me);

    std::array<Row, kRows> rows;
    Handle<Text> gameName;
    Handle<Image> gamePicture;
};

}  // namespace trellis
