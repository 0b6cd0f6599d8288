#pragma once

#include "frame/hud/hud_canvas.h"

namespace trellis {

// Builds the HUD's canvas under `scene`. Without thresholds it shows neither a star bar nor stars.
HudCanvas& BuildHud(Object& scene, const std::vector<ReqScores>& levelsReqScores);

// The part of that which opens when the play ends.
void BuildEndScreen(HudCanvas& hud, bool graded);

}  // namespace trellis
