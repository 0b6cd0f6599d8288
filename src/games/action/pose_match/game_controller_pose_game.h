#pragma once

#include "engine/core/color.h"
#include "frame/game_controller.h"
#include "games/action/pose_match/pos_img.h"

namespace trellis {
class Image;
}

namespace trellis::PoseGame {

inline constexpr const char* kSceneName = "12 - Pose Game";

// One wave of pose cards, each compared with the player point by point as it arrives. The pose module's
// count-down starts it, and it ends when the last card has been rated.
class GameController_PoseGame : public GameController {
public:
    static inline Handle<GameController_PoseGame> _instance;

    void OnStart() override;
    void StartGame() override;

    void SetWaveIndex(int index);
    // Sends the next card on its way early, before and after a jump.
    void CheckForJumpPos();
    // With `justCheck` the points are only gathered.
    void CheckPos(PosImg& card, bool justCheck);
    void Jumped();
    // From 0 to 100; the higher, the faster the cards.
    void SetDifficulty(int d);
    // One of the three ratings, or none.
    Handle<Object> RatingOf(int points, int maximum) const;

    void ShowTestSelection() { testSelectionPanel->SetActive(true); }
    void HideTestSelection() { testSelectionPanel->SetActive(false); }
    void ShowAgeSelection() { ageSelectionPanel->SetActive(true); }
    void HideAgeSelection() { ageSelectionPanel->SetActive(false); }
    void ShowPoseCalibration();
    void HidePoseCalibration();
    void HideGameHUD();
    void ReloadScene();

    // With the points of each comparison, and the most that it could have given.
    Event<int, int> checked;

    PerPoint<Handle<Object>> bodyPoints;
    PerPoint<float> acceptableRange{};  // World units.
    float minPoseMoveDuration = 2;
    float maxPoseMoveDuration = 5;
    float poseMoveDuration = 5;
    Handle<Object> WaveContainer;
    int WaveIndex = 1;
    Color redMat, greenMat, redNeon, greenNeon;
    Handle<Object> excellent, verygood, good;
    Handle<Object> stopwatch;
    Handle<Image> stopwatchFill;
    Handle<Object> ageSelectionPanel, testSelectionPanel;

    std::vector<Handle<PosImg>> Wave;
    int Difficulty = 0;
    int currentStep = 0;
    int _score = 0;
    int maxScore = 0;
    int point = 0;
    int maxPoint = 0;
    bool stopwatcIsActive = false;
    bool isJumpig = false;

private:
    PosImg* CardAt(int step) const;
    void ShowCurrentCard();
    void Gather(bool earned, int worth);
    void ComparePose(PosImg& card);
    void CompareLine(PosImg& card, LineRenderer& line, std::initializer_list<Point> points);
    Sequence StartNextEarly(Handle<PosImg> card);
    Sequence HoldJumpLatch();
    Sequence AddScore(int points, int maximum);
    Sequence MakeNextPos();
    Sequence StartStopwatch(float seconds, Handle<Object> sign);
};

}  // namespace trellis::PoseGame
