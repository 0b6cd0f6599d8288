#pragma once

#include "games/riding/rocket_flight/flying_things.h"

namespace trellis::RocketFly {

// Places enemies ahead, and a coin or a diamond after every few of them.
class Generator : public Component {
public:
    void OnStart() override;
    void OnFixedUpdate() override;

    Handle<Object> player;
    float positionCurrentGeneration = 0;
    int generatedEnemysInRow = 0;

    // Scene data.
    Handle<Object> targetTrigger;
    std::vector<Template> enemys;
    std::vector<Template> coins;
    float positionStart = 10;
    FromToValue positionDistanceBetween;
    float generatorDistance = 20;
    int generateCoinAfterEnemys = 5;
};

class BackgroundGenerator : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

    Handle<Object> player;
    float positionGenerateAt = 0;

    // Scene data.
    Handle<Object> target;
    Template background;
    float distanceBetween = 10;
    float distanceGeneration = 20;
};

}  // namespace trellis::RocketFly
