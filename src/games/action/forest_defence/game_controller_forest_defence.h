#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "frame/level_ladder.h"
#include "games/action/forest_defence/messages.h"

namespace trellis {
class Text;
}

namespace trellis::ForestDefenseGame {
namespace Types {

struct Level {
    std::string levelName = "LEVEL 1";
    int enemyCount = 10;  // The kills that fill the progress bar.
    float enemySpeed = 1;
    Template enemyBoss;
    float bossDelay = 2;
    int laneNum = 0;  // At most the number of lanes.
};

struct Spawn {
    Template spawnObject;
};

}  // namespace Types

// Chooses the level data, and forwards two scene buttons.
class GameSceneController : public Component {
public:
    static inline Handle<GameSceneController> ins;

    void OnCreate() override { ins = this; }
    void Shoot();
    void MovePlayer(bool isRight);

    int curLevel = 0;
};

// Sends enemies down the lanes towards the player at z = 0. Its object must be tagged "GameController".
// Times are scaled seconds.
class GameController_ForestDefence : public LevelLadder, public Receiver {
public:
    static constexpr int kSpawnCount = 500;
    static inline Handle<GameController_ForestDefence> ins;

    GameController_ForestDefence();

    // The time by which the pieces move: none behind the end screen.
    static float PieceDelta() { return ins && !ins->_gameEnded ? ins->Time().Delta() : 0; }
    static bool IsOver() { return ins && ins->_gameEnded; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void EndGame() override;
    void Receive(std::string_view operation, const Argument& argument) override;

    // Which of its limits the level data breaks; empty when it is sound.
    std::string FindDataFault() const;

    void ChangeKillCount(int change);
    void HitBonus();
    void MinusScore(const Object& shot);
    void ResetStreak();
    void ChangeScore(int change);
    void SetScoreMultiplier(int value) { scoreMultiplier = value; }

    void Freeze(float seconds);
    void KillAll();
    void ShotKillsAll(float seconds);

    void ToggleTips(int state);
    void ShowStreakTip() { ShowTip(streakTip, "StreakTip"); }
    void ShowLoseTip() { ShowTip(loseTip, "LoseTip"); }
    void ResetTips();

    void Pause(bool showMenu);
    void Unpause();
    void ChangeLane(int change);
    // Fires if one of `shootButtons` went down in this frame.
    void Shoot();

    // Scene data. What is not set is skipped.
    bool _startWithoutMotionModule = false;
    bool _dontStartGames = false;
    Handle<Object> playerObject;
    std::vector<float> lanePositions;
    int currentLane = 0;
    float laneLength = 0;
    std::vector<Types::Spawn> spawns;  // Three are used.
    std::vector<Types::Level> levels;
    int hitTargetBonus = 10;
    Handle<Object> scoreText;
    Template bonusEffect;  // With a child "Text".
    Template readyGoEffect;
    float startDelay = 1;
    std::string pauseButton = "Cancel";
    std::vector<std::string> shootButtons;
    Handle<Object> mobileShootButtons;
    Handle<Object> gameCanvas, pauseCanvas, gameOverCanvas;
    Handle<Object> progressCanvas;  // An Image with a child "Text".
    Handle<Object> levelUpCanvas;   // An Animator with a child "Text".
    Handle<Text> t_playTime;
    AudioClip soundLevelUp;
    std::string soundSourceTag = kControllerTag;
    Template startTip, streakTip, missTip, loseTip;
    bool showTips = true;
    std::vector<Handle<Object>> btns;

    std::vector<float> spawnPositions;
    float spawnDelay = 1;
    float spawnDelayCount = 0;
    std::vector<Types::Spawn> spawnList;
    int enemyCount = 0;  // The spawns that are left.
    std::vector<int> spawnLanes;
    int indexSpawn = 0;
    int killCount = 0;
    bool bossSpawned = false;
    Handle<Object> currentBoss;
    int streak = 1;
    int scoreMultiplier = 1;
    float score = 0;  // On display, approaching `scoreCount`.
    float scoreCount = 0;
    int clearScore = 0;
    float playtime = 0;
    bool isPaused = false;
    Handle<AudioSource> soundSource;

private:
    void SetUpPlay() override;
    void DifficultyStep() override;

    const Types::Level& CurrentLevel() const;
    int LaneCount() const { return static_cast<int>(lanePositions.size()); }
    void InitGame();
    void UpdateLevel();
    void ShowLevelBanner();
    void StepClock();
    void StepCounter();
    void StepSpawning();
    void SendDownLane(Object& walker, float x, float z) const;
    Sequence SpawnBoss();
    void ShowCounter(float value) const;
    void ShowProgress() const;
    void ShowTip(const Template& tip, const char* key);
    void SetShotsKillAll(bool on);
    void EndPowerUps();

    std::vector<SequenceHandle> powerUps_;
};

}  // namespace trellis::ForestDefenseGame
