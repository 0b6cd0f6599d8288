#pragma once

#include "frame/game_controller.h"
#include "games/riding/bicycle/cam_switcher.h"
#include "games/riding/bicycle/control_hub.h"

namespace trellis::Bicycle {

// Ninety seconds of riding through stars. Circles of a hand pedal, and the tilt of the shoulders steers.
class GameController_Bicycle : public GameController {
public:
    static inline Handle<GameController_Bicycle> _instance;

    void OnStart() override;
    void OnUpdate() override;
    void StartGame() override;

    // A circle in either direction pedals forwards.
    void OnRotateR();
    void OnRotateL();
    void ShowEncouragement();

    Handle<Object> bike;
    Handle<camSwitcher> camSwitch;
    Handle<controlHub> control;
    Handle<Object> circleDetector;
    Handle<Object> encouragement;

private:
    Sequence Encourage();

    Handle<Object> shoulderL;
    Handle<Object> shoulderR;
};

}  // namespace trellis::Bicycle
