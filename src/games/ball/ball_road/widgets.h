#pragma once

namespace trellis {
class HudCanvas;
}

namespace trellis::BallRoad {

class GameController_BallRoad;

// Adds the road's own widgets to the HUD: the stage's progress, the mute buttons and the end panel.
void BuildWidgets(HudCanvas& hud, GameController_BallRoad& game);

}  // namespace trellis::BallRoad
