#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace trellis {

class AudioSource;

// The objects that make up one level's surroundings.
struct GameEnvironment {
    void Activate() const;

    std::vector<Handle<Object>> objects;
};

// The base of every game's controller and of the menu's; each scene has one. The tracking module starts,
// pauses and resumes it, and the HUD's timer ends it.
class GameController : public Component {
public:
    static constexpr float kPausedTimeScale = 0.01F;
    static inline Handle<GameController> instace;

    void OnCreate() override;
    void OnDestroy() override;

    virtual void StartGame();
    // A time scale that the game sets during a pause applies on resuming.
    virtual void PauseGame();
    virtual void ResumeGame();
    // Opens the end screen, once for each start.
    virtual void EndGame();
    virtual void EndTime();
    // What the end screen's "re" button does: loads the same game and level again.
    virtual void Replay();
    // Whether the game has started but waits for a move of the player before its play, and its clock,
    // begin; it then shows the player what to do.
    virtual bool WaitsForPlayer() const { return false; }

    void PlayTutorVoice();
    // Puts the tracking module where `stableModule` is.
    void ResetModoulePos(bool inMenu);
    // How every game begins: places the module, unloads the menu and counts down to StartGame. A game
    // starts only once its controller calls it, or its scene sets GameSetup::sceneTakesOverModule.
    void TakeOverModule(bool doNotCountDown = false);
    bool HasTakenOverModule() const { return tookOverModule_; }

    bool IsPlaying() const { return _gameStarted && !_gameEnded; }
    // Scaled time that stands still unless the game is playing: this frame's, and a wait in it.
    float PlayDelta() const { return IsPlaying() ? Time().Delta() : 0; }
    Sequence PlaySeconds(float seconds) const;
    bool IsPaused() const { return paused_; }
    float timeScaleBeforePause() const { return Time().Scale(); }

    bool isMenu = false;
    bool winLoseGame = false;  // Versus mode: points against an opponent in place of star thresholds.
    bool _gameStarted = false;
    bool _gameEnded = false;
    Handle<Object> stableModule;
    Handle<Object> tutorVoice;
    bool dontPlayTutorVoiceAtStart = false;
    Handle<AudioSource> bgMusic;
    int lvl = 0;  // The menu's level, from 0.
    // The smallest player, as `BodySize` has it, whose moves the game's fixed rules still catch; a smaller
    // one is asked to come closer while the game plays. 0 for a game that serves any size.
    float smallestPlayer = 0;

protected:
    GameController() = default;

private:
    void EndPause();

    bool paused_ = false;
    bool tookOverModule_ = false;
};

}  // namespace trellis
