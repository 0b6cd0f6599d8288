/*
 * Keeps the games in the order they were added and registers their scenes.
 */
#include "frame/game_entry.h"

#include "engine/scene/world.h"

namespace trellis {

void GameCatalog::Add(GameEntry game) {
    world_.Scenes().Register(game.id, game.buildScene);
    if (!game.sceneAlias.empty()) world_.Scenes().AddAlias(game.sceneAlias, game.id);
    games_.push_back(std::move(game));
}

// The pointer is null for an unknown id, and a later Add may invalidate it.
const GameEntry* GameCatalog::Find(std::string_view id) const {
    const auto found = std::ranges::find(games_, id, &GameEntry::id);
    return found == games_.end() ? nullptr : &*found;
}

}  // namespace trellis
