#pragma once

#include "engine/scene/component.h"

namespace trellis {
class Text;
}

namespace trellis::BallRoad {

class GameController_BallRoad;

// Says how the stage went, and offers the next one or another try.
class EndPanel : public Component {
public:
    void OnEnable() override;
    void ButtonClicked();

    Handle<Text> textStage;
    Handle<Text> percentCompleted;
    Handle<Text> buttonText;
    Handle<GameController_BallRoad> gameManager;
    int percent = 0;
};

}  // namespace trellis::BallRoad
