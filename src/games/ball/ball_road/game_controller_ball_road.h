#pragma once

#include "frame/level_ladder.h"

namespace trellis::BallRoad {

class ObstacleManager;
class Player;

enum class GameStatus { MENU, PLAYING, PAUSED, GAMEOVER, FINISHED, POPUP };

// Two balls roll down a road, steered by the knees, past obstacles and through diamonds. A play is one
// stage of the road. Positions are the road's: x across, z along it, with the start at 0.
class GameController_BallRoad : public LevelLadder {
public:
    static constexpr float kBallHeight = 0.75F;
    static constexpr float kFarthestX = 3;
    static constexpr float kKneeUnitsPerRoadUnit = 12;

    static inline Handle<GameController_BallRoad> _instance;

    void OnStart() override;
    void OnUpdate() override;

    void GameOver();
    void Finish();
    void ChangeState(GameStatus gs) { gameStatus = gs; }
    // Loads the scene again, with the stage that is stored now.
    void Reload() { GameController::Replay(); }
    // Mutes the ladder's sounds, or brings them back.
    void SetSilent(bool silent);

    bool IsRolling() const { return gameStatus == GameStatus::PLAYING && !_gameEnded; }
    // This frame's scaled seconds, or 0 while the ball stands.
    float RollDelta() const { return IsRolling() ? Time().Delta() : 0; }

    GameStatus gameStatus = GameStatus::MENU;
    // The share of the stage's obstacles that the balls have left behind untouched, less a share for each
    // one that they touched: 1 at the finish of a clean run, near 0 for a ball that is not steered.
    float fillAmount = 0;
    Handle<Object> _playerTransform;
    float _kneesStartCenter = 0;
    float _kneesCenter = 0;

    // Scene data.
    Handle<ObstacleManager> obstacleManager;
    Handle<Player> player;
    Handle<Object> StageParent;
    Handle<Object> pauseButton;
    Handle<Object> endPanel;
    Handle<Object> _leftKnee;
    Handle<Object> _rightKnee;
    Template _diamondPrefab;

private:
    void SetUpPlay() override;
    void OnLevelChange() override;
    void DifficultyStep() override;

    void Go();
    void Measure();
    void Steer();
    float KneesCenter() const;
    Sequence PlaceDiamonds();
    Sequence EndStage(GameStatus status);

    SequenceHandle diamonds_;
    // Of the stage's obstacles, those left behind untouched and those touched.
    int cleared_ = 0;
    int touched_ = 0;
    float measuredZ_ = 0;
};

}  // namespace trellis::BallRoad
