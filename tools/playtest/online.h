#pragma once

#include <optional>

#include "platform/server/server_settings.h"
#include "playtest/session.h"

namespace trellis::playtest {

// The steps are taken in this order; those left empty are skipped.
struct OnlineOptions {
    std::optional<std::string> name;
    std::optional<std::pair<std::string, int>> score;  // The board and the points.
    std::string board;
    std::string device;  // Empty for a new one.
    bool persian = false;
    // Empty takes no screenshots; else one of each answer that the menu shows.
    std::string shotsFolder;
};

struct BoardRow {
    std::string rank;
    std::string name;
    std::string score;
    bool own = false;

    bool operator==(const BoardRow&) const = default;
};

struct OnlineReport {
    bool authenticated = false;
    std::string username;
    std::vector<BoardRow> rows;
    std::string info;  // The key of the first information pop-up.
    // What was asked and not done, for the player to read; empty when all was.
    std::string failure;
    std::vector<std::string> errors;
};

// Steps the session no faster than real time, which is the server's. Throws after a minute.
void WaitForServer(Session& session, const std::function<bool()>& answered);
// The rows of the menu's leaderboard that hold a record.
std::vector<BoardRow> ShownRows();

OnlineReport TryServer(const platform::ServerSettings& server, const OnlineOptions& options);

}  // namespace trellis::playtest
