#pragma once

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace trellis::BallRoad {

class GameController_BallRoad;

// Far beyond any that a player reaches, and small enough that a road's length is counted without overflow.
constexpr int kLastStage = 100000;

// The stored number of the stage, from 1.
int StoredStage(const platform::SettingsStore& settings);
// A stage reached: one below the stored, which another copy of the program may have raised meanwhile, is
// not stored.
void StoreStage(platform::SettingsStore& settings, int stage);

// One obstacle of the road, which may sway about the x at which it was placed.
class Obstacle : public Component {
public:
    void OnUpdate() override;
    // Where it will be across the road in so many scaled seconds.
    float XIn(float seconds) const;

    bool movable = false;
    float startX = 0;
    float deltaX = 0.5F;
    float speed = 2;  // Radians a second.
    float tempTime = 0;
};

// Lays out a stage obstacle by obstacle, as its own children: angled lines, swaying lines and sine curves
// until the stage's number is used up, then a straight line and the finish. Headings are degrees to the
// right of +z. It builds ahead while the ball rolls, and waits behind the end screen.
class ObstacleManager : public Component {
public:
    static constexpr float kRunOut = 7;  // From the last obstacle to the finish.

    void OnCreate() override;
    void OnUpdate() override;

    void CreateStage();
    void GameOver() { StopAllSequences(); }
    // The z of the finish, and the number of the stage's obstacles: estimates until the finish stands.
    float StageLength() const;
    int StageObstacles() const { return obstacleId + ObstaclesToCome(); }

    // With its position.
    Event<Vec3> finishPlaced;

    // Scene data.
    float limit = 2.5F;
    float distance = 0.8F;
    float yOffset = 0.75F;
    float spawnDelay = 0.1F;
    int obstacleBaseNumber = 100;
    Template obstaclePrefab;
    Template finishLine;
    Handle<GameController_BallRoad> gamePlayManager;

    int obstacleId = 0;
    int obstacleLeft = 0;
    int currentStage = 1;
    Handle<Obstacle> lastObstacle;
    float lastZ = 0;
    int lineLength = 0;
    int lineAngle = 0;
    int previosAngle = 0;
    int lineType = 0;
    int previousType = 0;
    bool spawning = true;

private:
    struct Line {
        int length = 0;
        int heading = 0;
        bool swaying = false;
        bool last = false;
    };
    struct Sway {
        float amplitude = 0;
        float speed = 0;
        float x = 0;
    };

    int ObstaclesToCome() const;
    void CreatePart();
    void StartAngledLine();
    Sequence CreateLinePath(Line line);
    Sequence CreateSinusPath(int amplitude, int frequency);
    Sequence CreateFinishLine();
    Sequence LeadIn(int leastFives);
    // `spawnDelay` scaled seconds, and then as long as the end screen is open.
    Sequence Delay() const;
    Sway DrawSway();
    void LeaveGap();
    float NextX(float heading) const;
    Obstacle& Place(float x, float z);
    Obstacle& PlaceAhead(float x, float heading);

    // The `startX` of the last obstacle, which a ball may have removed.
    float lastX_ = 0;
    // Of `obstacleId`, those that `obstacleLeft` has been lowered for.
    int accountedFor_ = 0;
    bool finished_ = false;
};

// A ground tile that goes to the front once the ball has left it behind.
class Map : public Component {
public:
    static constexpr float mapLength = 20;
    static constexpr int kTiles = 5;

    void OnUpdate() override;

    Handle<Object> Player;
};

// Removes the obstacles that enter its trigger.
class Destroyer : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace trellis::BallRoad
