#pragma once

#include "frame/game_scene.h"

namespace trellis {

// A hint that shows by itself for a few seconds, once the play has run for `delay` scaled seconds. The
// default lets the ladder's first banner go first.
void AddOpeningHint(HudCanvas& hud, const std::string& key, const HintOptions& options = {}, float delay = 3);

}  // namespace trellis
