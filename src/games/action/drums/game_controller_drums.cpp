/*
 * Drives the game as a chain of timed steps. StartCycle leads into NextDrum, which picks a drum
 * and starts DrumStep to light it; a strike, or the end of the interval, leads back to NextDrum.
 * Completed cycles raise the level, and DifficultyStep then changes the drums or the interval that
 * later steps read.
 */
#include "games/action/drums/game_controller_drums.h"

#include "engine/audio/audio_source.h"

namespace trellis::DrumsGame {
namespace {

constexpr float kSecondsBeforeCycle = 2;
constexpr float kSecondsBetweenDrums = 0.5F;
constexpr int kCyclesPerLevel = 3;
constexpr float kIntervalStep = 0.17F;

constexpr LadderRules kRules{.timer = LadderRules::Timer::Own,
                             .fullScoreEndsLevel = false,
                             .levelStartsAfresh = false,
                             .skipIsLimited = false,
                             .skipStepsDifficultyTwice = false};

}  // namespace

GameController_Drums::GameController_Drums() : LevelLadder(kRules) {
    _cheers = _point = _wrong = "";
}

void GameController_Drums::SetUpPlay() {
    _loop1->volume = kLoopVolume;
    _activeDrums = {_drums[0], _drums[1]};
    Run(StartCycle());
}

void GameController_Drums::DifficultyStep() {
    if (_currentLvl % 2 == 0) {
        _interval -= kIntervalStep;
    } else if (_activeDrums.size() < _drums.size()) {
        // The size before the push is the index of the next drum to join: with two active,
        // _drums[2]. Once all have joined, an odd level changes nothing here.
        _activeDrums.push_back(_drums[_activeDrums.size()]);
    }
    levelReached.Raise(_currentLvl);
}

void GameController_Drums::OnTouchDrum() {
    // Announced first: the next drum may end the play, and this strike belongs to its total.
    RightHit();
    NextDrum();
}

Sequence GameController_Drums::StartCycle() {
    co_await PlaySeconds(kSecondsBeforeCycle);
    // NextDrum increments before use, so -1 makes it begin with drum 0.
    _curretDrum = -1;
    NextDrum();
}

void GameController_Drums::NextDrum() {
    if (++_curretDrum >= std::ssize(_activeDrums)) {
        _curretDrum = 0;
        if (++_step % kCyclesPerLevel == 0) NextLvl(false, false);
    }
    // After a strike the old step is still waiting out its interval, and would advance the turn a
    // second time.
    drumStep_.Stop();
    drumStep_ = Run(DrumStep());
}

Sequence GameController_Drums::DrumStep() {
    co_await PlaySeconds(kSecondsBetweenDrums);
    _activeDrums[_curretDrum]->Activate(_currentLvl, _interval);
    co_await PlaySeconds(_interval);
    NextDrum();
}

}  // namespace trellis::DrumsGame
