#pragma once

#include "engine/core/event.h"
#include "frame/game_controller.h"

namespace trellis {
class Animator;
class SpriteRenderer;
class WorldText;
}  // namespace trellis

namespace trellis::DuckHunt {

// The sight. It trails the right wrist.
class DuckHuntGun : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

    Handle<Object> hand;
    bool canMove = false;  // Also whether it can shoot.
};

// Marks the dog, whom the controller moves.
class Dog : public Component {};

// Ten ducks, one after the other; holding the sight on a duck shoots it. A dog starts them off and shows
// how each one went.
class GameController_DuckHunt : public GameController {
public:
    static constexpr int kDucks = 10;
    static constexpr int kBehindGrassOrder = -6;
    static inline Handle<GameController_DuckHunt> _instance;

    void OnStart() override;
    void StartGame() override;
    void EndGame() override;

    // A shot duck has landed at `x`.
    void GotDuck(float x, int score);
    void DuckEscaped();
    void DuckFall();

    Event<> released;
    Event<> fired;
    Event<float> landed;  // With its x.

    Handle<DuckHuntGun> gun;
    Template duckPrefab;
    Handle<Animator> dogAnim;
    Handle<WorldText> scoreTxt;
    std::vector<Handle<SpriteRenderer>> uiDucks;
    Handle<AudioSource> sndIntro, sndBark, sndGunshot, sndGotDuck, sndLaugh, sndDuckFall, sndDuckGroundHit,
        sndGameOver;

    Handle<Object> gunTransform;
    Handle<Object> currentDuck;
    int totalScore = 0;
    int duckCount = 0;

private:
    Sequence StartDog();
    void DiveIntoGrass();
    Sequence CheckShot();
    void NewDuck();
    Sequence ShowDuck(float x);
    Sequence PopUpDog(float x, const char* state);
};

}  // namespace trellis::DuckHunt
