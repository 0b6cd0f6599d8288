#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/world.h"
#include "frame/game_entry.h"
#include "platform/services.h"

namespace trellis {

struct ApplicationOptions {
    // Empty for the language of the build.
    std::optional<bool> english;
    std::uint64_t seed = 1;
    // Listed after the games of the build; each names its own id and category.
    std::vector<GameEntry> extraGames;
};

// The whole program but for its window and its devices. It starts up with the world's first step, so the
// services can be connected until then. Only one may exist at a time.
struct Application {
    explicit Application(const ApplicationOptions& options = {});

    platform::Services services;
    World world;
};

}  // namespace trellis
