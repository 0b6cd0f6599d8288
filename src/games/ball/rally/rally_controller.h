#pragma once

#include "frame/game_controller.h"

namespace trellis::rally {

struct MusicPitch {
    float first = 0.9F;
    float perLevel = 0.015F;
};

// What the controllers of the rally games share: the streak of returns, which scores and speeds time up.
class RallyController : public GameController {
public:
    // The ball calls these after each hit of the player's and after each lost rally.
    virtual void CorrectHit();
    virtual void OutBall();

    std::vector<GameEnvironment> enviros;  // One for each level.
    // Marks where to meet a waiting ball.
    Handle<Object> pulsingPos;
    int _currentHit = 0;
    float _initTimeScale = 1;

protected:
    // Sets the level's time scale and the music's pitch, and starts the timer.
    void StartRallies(int seconds, MusicPitch pitch = {});
    void SpeedUp();
    // Sends one point flying, from at most `spread` canvas units beside the middle of the screen.
    void GivePoint(int spread);
};

}  // namespace trellis::rally
