#pragma once

#include "engine/core/event.h"
#include "frame/game_controller.h"

namespace trellis {
class Image;
}

namespace trellis::Squash {

class SquashBall;

// The player and the computer strike the ball against the wall in turn. Level n takes n strokes in a row;
// there is no timer and no end.
class GameController_Squash : public GameController {
public:
    static inline Handle<GameController_Squash> _instance;

    void OnStart() override;
    void OnUpdate() override;
    void StartGame() override;

    // Shows the level, with all its markers unlit.
    void SetLevelHud();
    void CorrectHit();

    // With each level from the first, as the play reaches it.
    Event<int> levelReached;

    int _currentLevel = 1;
    int _currentHit = 0;

    Handle<Object> rightHand, rightElbow;  // Their local positions are body-point units.
    Handle<Object> RocketR;
    Handle<SquashBall> ball;
    Handle<Object> mainCamera;
    Handle<Object> hitsParent;
    Template hitPrefab;  // It carries an Image.
    Handle<Object> encouragement;

private:
    Sequence Encourage();

    std::vector<Handle<Image>> markers_;
};

}  // namespace trellis::Squash
