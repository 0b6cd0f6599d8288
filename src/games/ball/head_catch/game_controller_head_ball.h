#pragma once

#include "engine/render/sprite.h"
#include "frame/level_ladder.h"

namespace trellis {
class Text;
}

namespace trellis::HeadBallGame {

// Where a ball comes from: a side's start points, or the corner above them.
enum class Source { Left, Right, TopLeft, TopRight };

// Balls drop in on both sides of a head that tilts with the player's. Good ones are to be headed and bad ones
// left alone.
class GameController_HeadBall : public LevelLadder {
public:
    static inline Handle<GameController_HeadBall> _instance;

    GameController_HeadBall() : LevelLadder({.timer = LadderRules::Timer::Own}) {}

    void OnStart() override;
    void OnFixedUpdate() override;
    void StartGame() override;

    void OnTouchBall(bool isBadBll);
    void OnBallOut();
    void OnDestroyBall(bool isBad);

    Handle<Object> _head;
    Template ballPrefab;  // Its first child carries the HeadBallObj.
    std::vector<Sprite> _goodBalls, _badBalls;
    std::vector<std::string> _goodBallSfx, _badBallSfx;  // One for each picture.
    // Each has three children.
    Handle<Object> starttPointsL, starttPointsR, targetPointsL, targetPointsR;
    Handle<Text> _rateText;
    std::string _whistle, _out;

    float _minSpeed = 0;

private:
    void DifficultyStep() override;
    Sequence ThrowFromTheSides();
    Sequence ThrowFromTheTop();
    void MakeBall(Source source);
    void UpdateRateText();

    int _totalCreatedBalls = 0;
    int _trueTouches = 0;
    int _trueUntouches = 0;
    Source _currentLR = Source::Left;
    Source _currentLRTop = Source::TopRight;
};

}  // namespace trellis::HeadBallGame
