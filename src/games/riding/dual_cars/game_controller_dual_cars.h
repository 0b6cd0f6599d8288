#pragma once

#include <vector>

#include "engine/core/event.h"
#include "frame/level_ladder.h"

namespace trellis {
class Animator;
}

namespace trellis::DualCar {

// Each foot drives one of two cars up its own road: the left one red, the right one blue.
class GameController_DualCars : public LevelLadder {
public:
    // A foot farther than this from the middle of the picture takes the outer lane.
    static constexpr float kOuterFootX = 185;
    static constexpr float kCameraLead = 2.5F;

    static inline Handle<GameController_DualCars> _instance;

    GameController_DualCars();

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void StartGame() override;

    // In seconds of play.
    float blueGenInterval = 4;
    float redGenInterval = 5;
    float baseBlueGenInterval = 4;
    float baseRedGenInterval = 5;
    float _timePassed = 0;
    float _speed = 1;  // Units a second.

    // The last lanes (0 or 1) and kinds (0 a circle, 1 a cube) that were drawn.
    int selectBluePos = 0;
    int selectRedPos = 0;
    int selectBluePattern = 0;
    int selectRedPattern = 0;
    Handle<Object> blueObstacle;
    Handle<Object> redObstacle;

    // The blue car and the red car are in their inner lanes.
    bool _rFootIsL = false;
    bool _lFootIsR = false;
    Event<> changedLane;

    // Scene data.
    Handle<Object> _rightFoor;
    Handle<Object> _leftFoot;
    Handle<Object> redCar;
    Handle<Object> blueCar;
    Handle<Animator> redCarAnimator;
    Handle<Animator> blueCarAnimator;
    Handle<Object> myCam;
    std::vector<Handle<Object>> bluePosList;
    std::vector<Handle<Object>> redPosList;

private:
    void DifficultyStep() override;
    // True if the foot has taken its car to the other lane.
    bool Crossed(const Object& foot, bool& inner);
    void Steer();
    void SpawnBlue();
    void SpawnRed();
};

}  // namespace trellis::DualCar
