#pragma once

#include <string>

#include "platform/server/types.h"

namespace trellis {

// A game's top ten, as fetched for one player.
struct Leaderboard : platform::LeaderboardRecordList {
    std::string gameId;
    std::string playerId;
};

// How the game-server client answers the menu.
class LeaderboardMenu {
public:
    virtual void ShowWaitPop(bool shown) = 0;
    // `me` is the player's present name.
    virtual void ShowLb(const Leaderboard& result, const std::string& me) = 0;
    virtual void SuccessSetUsername() = 0;
    virtual void ShowInfo(const std::string& txtKey) = 0;

protected:
    ~LeaderboardMenu() = default;
};

}  // namespace trellis
