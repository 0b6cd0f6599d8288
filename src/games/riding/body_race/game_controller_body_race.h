#pragma once

#include "frame/level_ladder.h"

namespace trellis::BodyRace {

class playersController;

// The player runs on the spot and steps aside to steer a racer into healthy foods and round the others.
class GameController_BodyRace : public LevelLadder {
public:
    static inline Handle<GameController_BodyRace> _instance;

    void OnStart() override { _instance = this; }
    void StartGame() override;

    Handle<playersController> player;

private:
    void DifficultyStep() override;
    void OnLadderStopped() override;
};

}  // namespace trellis::BodyRace
