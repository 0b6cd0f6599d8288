#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

// The obstacles that drift past the player, and the gem.
namespace trellis::CircularDodge {

class GameController_CircularDodge;
class ScaleLerper;

// Needs a Rigidbody2D.
class ObstacleMover : public Component {
public:
    void OnEnable() override;
    void OnFixedUpdate() override;

    // The spawner has put it at the top again.
    Event<> recycled;
};

struct xDirection {
    float minX = 0;
    float maxX = 0;
};

// The catcher below the field. It lines up a pool of obstacles, each with its block as its first child, and
// puts each that reaches it behind the last. Lengths are in the obstacles' parent's space.
class ObstacleSpawner : public Component, public ContactListener2D {
public:
    void OnStart() override;
    void OnTriggerEnter(Collider2D& other) override;

    // The side, 0 or 1, that follows from a draw: none comes three times in a row.
    int ChooseDirection(int drawn);
    void ReArrangeObstacle(Object& obstacle);

    std::vector<Handle<Object>> _obstacles;
    float startingPos = 0;
    std::array<xDirection, 2> xDir;
    float minY = 0, maxY = 0;
    std::vector<std::string> obstacleAnimation;  // States of a block's Animator, beside "Default".

    int currentDirection = 0;
    int lastDirection = 0;
    int directionCount = 0;
    Vec2 finalPosition;
    int lastObsIndex = 0;
    Handle<Object> lastObject;
    Handle<GameController_CircularDodge> _UIController;

private:
    // The first placing of the whole pool, from startingPos up.
    void LayOut();
    void ChooseX();
    void Place(Object& obstacle);
};

// Shows one gem now and then, for five scaled seconds, at a point away from the player.
class SpawnGems : public Component {
public:
    // Starts the wait for the next gem anew.
    void SpawnTheGem();
    void StopDisablingGem() { hiding_.Stop(); }

    std::vector<Handle<Object>> points;
    Handle<ScaleLerper> _scaleLerper;
    Vec3 gemsScale{1};
    Handle<Object> Gem;
    Handle<Object> player;
    Vec3 gemPosition{0};

private:
    Sequence Show();
    Sequence Hide();
    std::optional<Vec3> ChoosePosition();

    SequenceHandle showing_, hiding_;
};

}  // namespace trellis::CircularDodge
