#pragma once

#include <vector>

#include "frame/level_ladder.h"
#include "games/action/drums/drum.h"

namespace trellis::DrumsGame {

// Lights the drums in turn. Every third cycle is a level: an odd one adds a drum to the cycle, and an even
// one shortens the time that a drum stays lit.
class GameController_Drums : public LevelLadder {
public:
    static constexpr float kLoopVolume = 0.6F;
    static inline Handle<GameController_Drums> _instance;

    GameController_Drums();

    void OnStart() override { _instance = this; }
    void OnTouchDrum();
    void OnFail() { WrongHit(); }

    float _interval = 5;  // Scaled seconds.
    std::vector<Handle<Drum>> _activeDrums;
    int _curretDrum = -1;
    int _step = 0;  // Completed cycles.

    // With the new level.
    Event<int> levelReached;

    // Scene data.
    std::vector<Handle<Drum>> _drums;  // At least two, in the order in which they join the cycle.
    Handle<Object> _drumsParent;
    Handle<AudioSource> _loop1;

private:
    void SetUpPlay() override;
    void DifficultyStep() override;
    Sequence StartCycle();
    void NextDrum();
    Sequence DrumStep();

    SequenceHandle drumStep_;
};

}  // namespace trellis::DrumsGame
