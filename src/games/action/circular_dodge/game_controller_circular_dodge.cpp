#include "games/action/circular_dodge/game_controller_circular_dodge.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/numerals.h"
#include "engine/ui/text.h"
#include "frame/hud/hud_canvas.h"
#include "frame/localization/localize_text.h"
#include "frame/menu_choice.h"
#include "games/action/circular_dodge/field.h"
#include "games/action/circular_dodge/helpers.h"
#include "games/action/circular_dodge/menu.h"
#include "games/action/circular_dodge/player.h"
#include "platform/input.h"
#include "platform/settings_store.h"

namespace trellis::CircularDodge {
namespace {

using Controller = GameController_CircularDodge;

constexpr float kBlockSpeed = 0.5F;
constexpr float kBlockSize = 0.2F;
constexpr int kFirstLevelUpScore = 10000;
constexpr int kLevelUpScoreStep = 10;
constexpr float kBlockStep = 0.2F;
constexpr float kMusicVolume = 0.7F;
constexpr float kSecondsToStop = 0.5F;
constexpr float kSecondsToPanel = 0.8F;

}  // namespace

void GameSceneManager3::OnStart() {
    blockSpeed = kBlockSpeed;
    blockSize = kBlockSize;
    levelupScore = kFirstLevelUpScore;
}

void GameSceneManager3::OnUpdate() {
    if (Input()[platform::Key::Right].pressed) MovePlayer(true);
    if (Input()[platform::Key::Left].pressed) MovePlayer(false);
}

void GameSceneManager3::MovePlayer(bool isRight) {
    if (!PlayerManager::CanTurn()) return;
    isRight ? PlayerManager::ins->RotateLeft() : PlayerManager::ins->RotateRight();
}

void GameSceneManager3::LevelUp() {
    ++curLevel;
    levelupScore += kLevelUpScoreStep;
    blockSpeed += kBlockStep;
    blockSize += kBlockStep;
}

Controller::GameController_CircularDodge() {
    _cheers = _point = _wrong = "";
}

void Controller::OnEnable() {
    if (std::exchange(TheGlobals::isRestarting, false)) MenuPanel->SetActive(false);
}

void Controller::OnDestroy() {
    ResetGlobals();
    LevelLadder::OnDestroy();
}

void Controller::StartTheGame() {
    TheGlobals::playingMode = true;
    _gemSpawner->SpawnTheGem();
    MenuPanel->SetActive(false);
    AudioSource& music = *TheGlobals::sManager->bgMusic;
    music.clip = gameplayClip;
    music.volume = kMusicVolume;
    music.Play();
}

void Controller::ScoreCounter(int addScore) {
    GameSceneManager3& manager = *GameSceneManager3::ins;
    Score += addScore;
    ScoreText->text = Numeral(Score);
    Pop(ScoreText);
    if (Score >= manager.levelupScore) {
        manager.LevelUp();
        Pop(LevelText);
    }
    if (LevelText) LevelText->text = "Level" + Numeral(manager.curLevel + 1);
}

void Controller::Pop(const Handle<Text>& label) {
    if (label) _scaleLerper->LerpTheObject(label->object, Vec3(0), Vec3(1), 1);
}

void Controller::GameOver() {
    if (std::exchange(crashed_, true)) return;
    _gemSpawner->StopDisablingGem();
    crashed.Raise();
    ExtendedBehavior::Wait(*this, kSecondsToStop, [this] {
        TheGlobals::gameOverCount = (TheGlobals::gameOverCount + 1) % 3;
        ResetGlobals();
        ExtendedBehavior::Wait(*this, kSecondsToPanel, [this] { ShowGameOver(); });
    });
}

// The run is over, not the play: the HUD's clock runs on behind the panel, and its time-out ends the play
// and moves the ladder. The panel shows the run's own count of gates and gems and its best.
void Controller::ShowGameOver() {
    const GamePreferences preferences(Settings());
    GameoverPanel->SetActive(!_gameEnded);
    preferences.LastScore.Set(Score);
    HighScore();
    gameoverScoreText->text = Numeral(preferences.LastScore.Get());
    gameoverHighScoreText->text =
        Localized("circulardodge.highScore", {Numeral(preferences.HighScore.Get())});
    // The panel's home button leaves before the end screen could store what the play has earned.
    HudCanvas::Instance->StorePlay();
}

// The best is raised in one step against what the settings file holds, rather than read, compared and
// written back, so that a better score that another copy of the program stored meanwhile is not lowered.
void Controller::HighScore() {
    const GamePreferences preferences(Settings());
    if (!Settings().RaiseInt(GamePreferences::HIGH_SCORE, preferences.LastScore.Get())) return;
    gameoverHighScoreText->object.Require<Animator>().Play("highlighScore");
}

void Controller::EndGame() {
    GameoverPanel->SetActive(false);
    LevelLadder::EndGame();
}

void Controller::Replay() {
    // A run that has crashed has nothing to go on with.
    crashed_ ? GameController::Replay() : LevelLadder::Replay();
}

// A restart starts a new run in this scene, under the HUD's clock and ladder as they stand: a scene loaded
// again would bring a HUD of its own whose clock never starts, so that the play could never end, climb or
// earn a star. An exit goes home: loading this scene again would only count down into another run.
void Controller::Leave(Handle<Animator> panel, bool restart) {
    if (std::exchange(leaving_, true)) return;
    if (panel) panel->Play("PanelOut");
    ExtendedBehavior::Wait(*this, kPanelOutSeconds, [this, restart] {
        Time().SetScale(1);
        TheGlobals::playingMode = false;
        restart ? Restart() : ReturnToMenu(*this);
    });
}

void Controller::Restart() {
    leaving_ = crashed_ = false;
    if (_gameEnded) return;
    GameoverPanel->SetActive(false);
    Score = 0;
    ScoreText->text = Numeral(Score);
    restarted.Raise();
    StartTheGame();
}

void Controller::ResetGlobals() {
    TheGlobals::playingMode = TheGlobals::isTutorial = false;
    TheGlobals::preventLeftClick = TheGlobals::preventRightClick = false;
}

}  // namespace trellis::CircularDodge
