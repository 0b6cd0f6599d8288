/*
 * Finds the bot of a game by its id, and keeps the extra players that bot files offer by name. The
 * game list is included twice under different macros, first to declare the factories and then to
 * compare ids.
 */
#include <map>

#include "playtest/bot.h"

namespace trellis {

#define TRELLIS_GAME(id, category, space) \
    namespace space {                     \
    std::unique_ptr<Bot> MakeBot();       \
    }
#include "bot_list.inc"
#undef TRELLIS_GAME

std::unique_ptr<Bot> MakeBotFor([[maybe_unused]] std::string_view gameId) {
#define TRELLIS_GAME(id, category, space) \
    if (gameId == (id)) return space::MakeBot();
#include "bot_list.inc"
#undef TRELLIS_GAME
    return nullptr;
}

namespace {

// Built on first use, because offers arrive while other files' globals are being initialised, in
// no dependable order.
std::map<std::string, BotMaker, std::less<>>& OfferedPlayers() {
    static std::map<std::string, BotMaker, std::less<>> players;
    return players;
}

std::string PlayerKey(std::string_view gameId, std::string_view name) {
    return std::string(gameId) + " " + std::string(name);
}

}  // namespace

// A repeated offer replaces the earlier maker and returns false.
bool OfferPlayer(std::string_view gameId, std::string_view name, BotMaker make) {
    return OfferedPlayers().insert_or_assign(PlayerKey(gameId, name), std::move(make)).second;
}

std::unique_ptr<Bot> MakePlayerFor(std::string_view gameId, std::string_view name) {
    const auto found = OfferedPlayers().find(PlayerKey(gameId, name));
    return found == OfferedPlayers().end() ? nullptr : found->second();
}

}  // namespace trellis
