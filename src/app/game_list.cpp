/*
 * Expands game_list.inc twice, first to declare each game's `Entry` function and then to collect
 * the entries in the order listed.
 */
#include "app/game_list.h"

namespace trellis {

#define TRELLIS_GAME(gameId, gameCategory, space) \
    namespace space {                             \
    GameEntry Entry();                            \
    }
#include "game_list.inc"
#undef TRELLIS_GAME

std::vector<GameEntry> BuiltGames() {
    std::vector<GameEntry> games;
// The id and category come from the list and replace whatever `Entry` set.
#define TRELLIS_GAME(gameId, gameCategory, space) \
    games.push_back(space::Entry());              \
    games.back().id = gameId;                     \
    games.back().category = Category::gameCategory;
#include "game_list.inc"
#undef TRELLIS_GAME
    return games;
}

}  // namespace trellis
