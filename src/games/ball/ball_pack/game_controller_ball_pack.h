#pragma once

#include "engine/core/event.h"
#include "frame/level_ladder.h"

namespace trellis::BallPack {

class ColorController;
class Spawner;

// Four balls, at z = 0, jump together over the obstacles that come down their lanes. The ladder begins at
// level 0.
class GameController_BallPack : public LevelLadder {
public:
    static inline Handle<GameController_BallPack> _instance;

    GameController_BallPack();

    void OnStart() override;
    void StartGame() override;
    // Shows the balls and sets them going.
    void PlayerStart();
    // Lets obstacles come without starting the game.
    void StartButton();

    // This frame's scaled seconds, or 0 behind the end screen.
    float LaneDelta() const { return _gameEnded ? 0 : Time().Delta(); }

    float _obstacleSpeed = 4;  // Units a second, for obstacles that start from now on.
    Event<> playersShown;

    // Scene data.
    Handle<ColorController> _colorController;
    Handle<Spawner> _spawner;

private:
    void OnLevelChange() override;
    void DifficultyStep() override;
};

}  // namespace trellis::BallPack
