/*
 * Runs the levels of one play: hits move the score, and a full score or the verdict on a time-out
 * leads to NextLvl or RetryLvl, which show a banner and can restart the timer. `rules_` decides at
 * each branch how a game departs from that. With an end screen, `timedOut_` and `scoreAtTimeOut_`
 * carry the verdict across it until Replay applies it.
 */
#include "frame/level_ladder.h"

#include "art/day.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/numerals.h"
#include "engine/ui/text.h"
#include "frame/hud/hud_canvas.h"

namespace trellis {
namespace {

constexpr int kHitPoints = 5;
constexpr int kFullScore = 100;
constexpr int kScoreToPass = 61;
constexpr int kScoreToSkip = 86;
constexpr int kLastLevelToSkip = 10;
constexpr int kLevelBannerMs = 3000;
constexpr int kRetryBannerMs = 2000;
constexpr float kDuskSeconds = 3;

// The HUD must exist before any ladder method that reaches this, as the pointer is not tested.
HudCanvas& Hud() {
    return *HudCanvas::Instance;
}

}  // namespace

// The timer starts once, with level 1: started here as well, it would be replaced at once, and its 120
// seconds, never played, would still be added to the play time.
void LevelLadder::StartGame() {
    GameController::StartGame();
    // Must come before NextLvl, which takes the level from 0 to 1 and so makes the first
    // DifficultyStep.
    SetUpPlay();
    SetScore(0);
    if (!rules_.levelStartsAfresh) StartLevelTimer();
    NextLvl(false, true);
}

void LevelLadder::RightHit() {
    Hit(true, _point, rules_.rightSound);
}

void LevelLadder::WrongHit() {
    Hit(false, _wrong, rules_.wrongSound);
}

void LevelLadder::Hit(bool right, const std::string& sound, LadderRules::HitSound when) {
    if (_gameEnded) return;
    const bool atOnce = when == LadderRules::HitSound::AtOnce;
    if (atOnce) Play(sound);
    // The callback may run after the play has ended. It then stays silent but still applies the
    // points, and ApplyHit keeps such a hit from climbing.
    Hud().AnnounceScore(right ? kHitPoints : -kHitPoints, [this, right, atOnce, sound] {
        if (!atOnce && !_gameEnded) Play(sound);
        ApplyHit(right);
    });
}

void LevelLadder::ApplyHit(bool right) {
    // A wrong hit takes no more than there is: at 0 the change is 0. The HUD's total gets this
    // same trimmed change, so it loses only what the level's score loses.
    const int change = right ? kHitPoints : -std::min(kHitPoints, _score);
    SetScore(_score + change);
    Hud().GetScore(change);
    if (right && rules_.fullScoreEndsLevel && _score >= kFullScore && !_gameEnded) NextLvl(true, false);
}

void LevelLadder::SetScore(int score) {
    _score = score;
    Hud()._scoreText->text = Numeral(score);
    Hud().levelFill->fillAmount = static_cast<float>(score) / kFullScore;
}

void LevelLadder::NextLvl(bool skipNext, bool dontShowVfx) {
    if (_currentLvl >= kLastLevel) {
        if (rules_.hasEndScreen) Stop();
        return;
    }
    OnLevelChange();
    if (rules_.levelStartsAfresh) SetScore(0);
    Climb(skipNext);
    if (!dontShowVfx) {
        Instantiate(Hud()._celebrationVfx);
        Play(_cheers);
    }
    // When levels do not start afresh, the running timer carries on through a climb, and only one
    // that has run out is started again.
    if (rules_.levelStartsAfresh || timedOut_) StartLevelTimer();
    Hud()._lvlTextHud->text = LocalizedLevel(_currentLvl);
    RunAsync(BannerOfNewLevel());
}

void LevelLadder::Climb(bool skipNext) {
    // With a single difficulty step, a skip from level 4 goes to 6, and DifficultyStep and
    // `climbed` see only the 6. Otherwise they run for 5 and again for 6.
    if (skipNext && !rules_.skipStepsDifficultyTwice) ++_currentLvl;
    ++_currentLvl;
    DifficultyStep();
    climbed.Raise(_currentLvl);
    if (!skipNext || !rules_.skipStepsDifficultyTwice) return;
    // Tested after the first step: from level 9 the skip reaches 10 and goes on to 11, but from 10
    // it stops at 11.
    if (rules_.skipIsLimited && _currentLvl > kLastLevelToSkip) return;
    ++_currentLvl;
    DifficultyStep();
    climbed.Raise(_currentLvl);
}

void LevelLadder::Stop() {
    _gameStarted = false;
    OnLadderStopped();
    EndGame();
}

Sequence LevelLadder::BannerOfNewLevel() {
    ShowBanner();
    co_await Milliseconds(kLevelBannerMs);
    HideBanner();
}

void LevelLadder::RetryLvl() {
    retry_ = RunAsync(Retry());
}

Sequence LevelLadder::Retry() {
    ShowBanner();
    co_await Milliseconds(kRetryBannerMs);
    HideBanner();
    // The old score stays on show until the banner has gone; the timer and the score then start
    // over together.
    StartLevelTimer();
    SetScore(0);
}

void LevelLadder::ShowBanner() {
    Hud()._lvlText->text = LocalizedLevel(_currentLvl);
    Hud()._lvlText->object.SetActive(true);
}

void LevelLadder::HideBanner() {
    Hud()._lvlText->object.SetActive(false);
    Hud()._lvlText->text.clear();
    OnBannerGone();
}

void LevelLadder::StartLevelTimer() {
    timedOut_ = false;
    if (rules_.timer == LadderRules::Timer::Hud) {
        Hud().StartTimer(kLevelSeconds);
        return;
    }
    ownTimer_.Stop();
    ownTimer_ = Run(CountDown());
}

Sequence LevelLadder::CountDown() {
    // Both 120 and 0 are shown for a second each, so EndTime comes one second after the 0 appears.
    for (int remaining = kLevelSeconds; remaining >= 0; --remaining) {
        Hud().ShowTime(remaining);
        co_await Seconds(1);
    }
    EndTime();
}

void LevelLadder::EndGame() {
    // A retry still waiting on its banner would otherwise start the timer and clear the score
    // after the end.
    ownTimer_.Stop();
    retry_.Stop();
    GameController::EndGame();
}

void LevelLadder::EndTime() {
    timedOut_ = true;
    if (!rules_.hasEndScreen) {
        // This either restarts the timer, which clears `timedOut_`, or leaves a retry running that
        // will do so after its banner. Only a pass on the last level does neither.
        ApplyVerdict(_score);
        // On the last level a pass changes nothing, and the timer goes round again.
        if (timedOut_ && !retry_.IsRunning()) StartLevelTimer();
        return;
    }
    // The verdict is the time-out's, though the end screen still counts a hit that is on its way.
    scoreAtTimeOut_ = _score;
    GameController::EndTime();
    if (_currentLvl >= kLastLevel && scoreAtTimeOut_ >= kScoreToPass) Stop();
}

void LevelLadder::Replay() {
    if (!_gameEnded) return;
    // Only a time-out on a ladder that has not been stopped goes on from here; other endings take
    // the base class's replay.
    if (!timedOut_ || !_gameStarted) {
        GameController::Replay();
        return;
    }
    // Cleared before the verdict, because hits are ignored while it is set.
    _gameEnded = false;
    Hud().HideEnd();
    ApplyVerdict(scoreAtTimeOut_);
}

void LevelLadder::ApplyVerdict(int score) {
    // Hits move the score in fives, so 60 retries, 65 is the lowest score that climbs one level,
    // and 90 the lowest that skips.
    if (score >= kScoreToPass) {
        NextLvl(score >= kScoreToSkip, false);
    } else {
        RetryLvl();
    }
}

void LevelLadder::Play(const std::string& sound) const {
    if (!sound.empty()) PlaySound(*this, sound);
}

void PassTheDay(LevelLadder& ladder, Environment& air) {
    auto& day = air.object.Add<art::DayClock>(LevelLadder::kLastLevel);
    // Connect this before StartGame, which raises level 1; that level is passed 0 seconds, and
    // later ones 3.
    ladder.climbed.Connect(day, [&day](int level) { day.ShowLevel(level, level == 1 ? 0 : kDuskSeconds); });
}

}  // namespace trellis
