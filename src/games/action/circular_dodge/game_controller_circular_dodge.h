#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "frame/level_ladder.h"
#include "games/action/circular_dodge/globals.h"

namespace trellis {
class Animator;
class Text;
}  // namespace trellis

namespace trellis::CircularDodge {

class ScaleLerper;
class SpawnGems;

// The turn commands, and how fast and how large the obstacles are.
class GameSceneManager3 : public Component {
public:
    static inline Handle<GameSceneManager3> ins;

    void OnCreate() override { ins = this; }
    void OnStart() override;
    void OnUpdate() override;

    // Right is clockwise.
    void MoveRight() { MovePlayer(true); }
    void MoveLeft() { MovePlayer(false); }
    void MovePlayer(bool isRight);
    void LevelUp();

    int curLevel = 0;
    float blockSpeed = 0;  // Units a second.
    float blockSize = 0;
    int levelupScore = 0;
};

// Beside the ladder it keeps a counter of gates and gems, and a game-over of its own, which ends the run
// but not the play: its panel's restart starts another run under the same clock.
class GameController_CircularDodge : public LevelLadder {
public:
    GameController_CircularDodge();

    void OnEnable() override;
    void OnDestroy() override;
    void EndGame() override;
    void Replay() override;

    void StartTheGame();
    void ScoreCounter(int addScore);
    void GameOver();
    void HighScore();

    // The exits lead to the collection's menu; a restart starts a new run at once.
    void ExitGame_Pause() { Leave(pauseAnimator, false); }
    void ExitGame_Gameover() { Leave(gameoverAnimator, false); }
    void RestartGame_Pause() { Leave(pauseAnimator, true); }
    void RestartGame_Gameover() { Leave(gameoverAnimator, true); }
    void ResetGlobals();
    void OnClickReview() {}

    bool HasCrashed() const { return crashed_; }

    Event<> crashed;
    // A new run begins on the same field: it is to be laid out afresh.
    Event<> restarted;

    Handle<Object> MenuPanel, GameoverPanel;
    Handle<Animator> pauseAnimator, gameoverAnimator;
    Handle<Text> ScoreText;
    Handle<Text> LevelText;  // May be left unset.
    Handle<Text> gameoverScoreText;
    Handle<Text> gameoverHighScoreText;  // With an Animator.
    AudioClip gameplayClip;
    Handle<SpawnGems> _gemSpawner;
    Handle<ScaleLerper> _scaleLerper;
    int Score = 0;

private:
    void SetUpPlay() override { StartTheGame(); }
    void DifficultyStep() override {}

    void Pop(const Handle<Text>& label);
    void ShowGameOver();
    void Restart();
    void Leave(Handle<Animator> panel, bool restart);

    bool crashed_ = false;
    bool leaving_ = false;
};

}  // namespace trellis::CircularDodge
