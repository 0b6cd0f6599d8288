#pragma once

#include "frame/game_controller.h"
#include "games/ball/football/ball.h"

namespace trellis {
class Animator;
}

namespace trellis::Football {

// The player keeps goal: the keeper slides, leans and raises its arms as the player's mirror image.
class GameController_Football : public GameController {
public:
    static inline const Vec3 kKeeperHome{0, -1.47F, 4.71F};
    static constexpr float _moveRange = 1.15F;
    static constexpr float kBodyUnitsPerMetre = 250;
    static inline Handle<GameController_Football> _instance;

    void OnStart() override;
    void OnUpdate() override;
    void StartGame() override;
    void EndGame() override;

    Handle<Animator> charAnim;
    Handle<Object> playerTransform;
    // An arm is turned about x: 0 holds it out sideways and 90 straight up.
    Handle<Object> armR, armL, chest;
    std::vector<Handle<Ball>> balls;  // One for each level.
    std::vector<Handle<Object>> inspectors, chars, hairs;
    Handle<Object> goalRed, goalBule;
    Handle<Object> camera;  // Its Animator plays the intro.
    Handle<Object> tutor1, tutor2;

private:
    void DressScene();
    float ArmAngle(const Object& shoulder, const Object& elbow, float lean) const;
    Sequence CheckMovement();
    Sequence Tutorial();

    Handle<Object> elbowR, elbowL, shoulderR, shoulderL;
    float tempAngleL = -45;
    float tempAngleR = -45;
    Vec3 _camStartPos;
    Vec3 _camStartEuler;
};

}  // namespace trellis::Football
