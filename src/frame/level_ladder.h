#pragma once

#include <string>

#include "art/sounds.h"
#include "engine/core/event.h"
#include "engine/render/environment.h"
#include "frame/game_controller.h"

namespace trellis {

// Where a member departs from the ladder. The defaults are the ladder itself.
struct LadderRules {
    enum class HitSound { AtOnce, WithScore };
    // The HUD's timer counts real seconds and adds to the play time; the game's own counts scaled ones.
    enum class Timer { Hud, Own };

    HitSound rightSound = HitSound::AtOnce;
    HitSound wrongSound = HitSound::AtOnce;
    Timer timer = Timer::Hud;
    bool fullScoreEndsLevel = true;
    // A level change sets the score to 0 and restarts the timer.
    bool levelStartsAfresh = true;
    // A skip's second step is taken only up to level 11.
    bool skipIsLimited = true;
    bool skipStepsDifficultyTwice = true;
    // Without it a time-out's verdict applies at once, and the last level goes on for ever.
    bool hasEndScreen = true;
};

// The controller of a game that climbs through twelve levels within one play: a right hit is 5 points, a
// wrong one takes 5, and 100 points or a good score at the time-out move up. The HUD's score label shows the
// level's score, and the HUD's score, which the end screen grades, is the total.
//
// A time-out opens the end screen. The member's play must stand still while IsPlaying() is false; "re"
// goes on with the time-out's verdict.
class LevelLadder : public GameController {
public:
    static constexpr int kLastLevel = 12;
    static constexpr int kLevelSeconds = 120;

    // The base start, SetUpPlay, and level 1.
    void StartGame() override;
    void EndGame() override;
    void EndTime() override;
    void Replay() override;

    // These change the score a real second later, and do nothing behind the end screen.
    void RightHit();
    void WrongHit();
    void NextLvl(bool skipNext, bool dontShowVfx);
    void RetryLvl();

    int _score = 0;
    int _currentLvl = 0;
    // Sounds; an empty name is silence.
    std::string _cheers = art::sound::kLevelUp;
    std::string _point = art::sound::kPoint;
    std::string _wrong = art::sound::kWrong;
    // With the new level, once for every level gained, so that the scene's look can climb too.
    Event<int> climbed;

protected:
    explicit LevelLadder(const LadderRules& rules = {}) : rules_(rules) {}

    virtual void SetUpPlay() {}
    // Once at the start of every level change.
    virtual void OnLevelChange() {}
    // Once for every level gained, after `_currentLvl` has risen.
    virtual void DifficultyStep() = 0;
    // When a level's banner has gone, after a level change or a retry.
    virtual void OnBannerGone() {}
    // A level change was asked for on the last level.
    virtual void OnLadderStopped() {}

    void StartLevelTimer();
    // One hit with a sound of its own.
    void Hit(bool right, const std::string& sound, LadderRules::HitSound when);

private:
    void ApplyHit(bool right);
    void SetScore(int score);
    void Climb(bool skipNext);
    void Stop();
    void ApplyVerdict(int score);
    void ShowBanner();
    void HideBanner();
    void Play(const std::string& sound) const;
    Sequence BannerOfNewLevel();
    Sequence Retry();
    Sequence CountDown();

    const LadderRules rules_;
    SequenceHandle ownTimer_;
    SequenceHandle retry_;
    bool timedOut_ = false;
    int scoreAtTimeOut_ = 0;
};

// Lets the day go by in the scene of `air` as the ladder climbs, from its own light at level 1 to the night
// at the last.
void PassTheDay(LevelLadder& ladder, Environment& air);

}  // namespace trellis
