#pragma once

#include "art/palette.h"
#include "engine/ui/image.h"
#include "frame/hud/hud_canvas.h"

namespace trellis {

// Builds the HUD's canvas under `scene`. Without thresholds it shows neither a star bar nor stars.
HudCanvas& BuildHud(Object& scene, const std::vector<ReqScores>& levelsReqScores);

// A read-out of the game's own, such as a count of apples, in the column below the home button, which shows
// during the play. Write its numbers through Numeral.
Text& AddHudCounter(HudCanvas& hud, std::string name, const Sprite& icon, Color color = art::kPanelDark);

// The part of that which opens when the play ends.
void BuildEndScreen(HudCanvas& hud, bool graded);

}  // namespace trellis
