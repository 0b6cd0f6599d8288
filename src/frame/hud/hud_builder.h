#pragma once

#include "art/palette.h"
#include "engine/ui/image.h"
#include "frame/hud/hud_canvas.h"

namespace trellis {

// Builds the HUD's canvas under `scene`. Without thresholds it shows neither a star bar nor stars.
HudCanvas& BuildHud(Object& scene, const std::vector<ReqScores>& levelsReqScores);

// A read-out of the game's own, such as a count of apples, in the column under the timer and the level. Its
// numbers go through Numeral. It shows while its box, the label's parent, is active.
Text& AddHudCounter(HudCanvas& hud, std::string name, const Sprite& icon, Color color = art::kPanelDark);

// The part of that which opens when the play ends.
void BuildEndScreen(HudCanvas& hud, bool graded);

}  // namespace trellis
