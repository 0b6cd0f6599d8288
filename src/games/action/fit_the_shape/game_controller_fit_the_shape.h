#pragma once

#include <vector>

#include "frame/level_ladder.h"

namespace trellis::ShiftTheShape {

// Walls with a door come down a track towards a block, at z = 0, that the player stretches to fit.
class GameController_FitTheShape : public LevelLadder {
public:
    static inline Handle<GameController_FitTheShape> _instance;

    GameController_FitTheShape() : LevelLadder({.rightSound = LadderRules::HitSound::WithScore}) {}

    void OnStart() override { _instance = this; }
    // Sets the first walls and the block going.
    void GameStart();

    float _obstacleSpeed = 10;  // Units a second, for walls and gems that start from now on.

    // Scene data.
    std::vector<Handle<Object>> obstacles;
    Handle<Object> player;

private:
    void SetUpPlay() override { GameStart(); }
    void DifficultyStep() override;
};

}  // namespace trellis::ShiftTheShape
