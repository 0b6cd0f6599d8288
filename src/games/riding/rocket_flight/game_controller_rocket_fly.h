#pragma once

#include "frame/level_ladder.h"

namespace trellis::RocketFly {

class Player;

// A rocket flies to the right, the higher the lower the player squats.
class GameController_RocketFly : public LevelLadder {
public:
    static constexpr float kLowestY = -2;
    static constexpr float kHighestY = 6;
    // Units of height for each unit that the hips sink.
    static constexpr float kClimbPerSquat = 6;

    static inline Handle<GameController_RocketFly> _instance;

    void OnStart() override;
    void OnFixedUpdate() override;

    float _hipsStartCenter = 0;
    float _hipsCenter = 0;
    float _posY = 0;

    // Scene data.
    Handle<Player> player;
    Handle<Object> _leftHip;
    Handle<Object> _rightHip;

private:
    void SetUpPlay() override;
    void DifficultyStep() override;
    void OnLadderStopped() override;
    float HipsY() const;

    Handle<Object> _playerTransform;
};

}  // namespace trellis::RocketFly
