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

}  // namespace trellis
