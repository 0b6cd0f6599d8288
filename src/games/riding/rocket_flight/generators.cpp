/*
 * Keeps the stretch ahead of the rocket filled with enemies, prizes and background. Each generator
 * places at most one copy per update and moves its next position on, so a long gap fills over
 * several updates.
 */
#include "games/riding/rocket_flight/generators.h"

#include "engine/scene/world.h"

namespace trellis::RocketFly {
namespace {

void Place(Object& copy, float x, const Handle<Object>& rocket) {
    copy.Require<LeftBehind>().targetToRemove = rocket;
    copy.SetPosition({x, copy.Position().y, copy.Position().z});
}

}  // namespace

void Generator::OnStart() {
    player = GetWorld().Find("Player");
    positionCurrentGeneration = positionStart;
}

void Generator::OnFixedUpdate() {
    if (positionCurrentGeneration >= targetTrigger->Position().x + generatorDistance) return;
    // With the default of 5, counts 0 to 4 give enemies; at 5 a prize comes and the count returns
    // to 0.
    const bool enemy = generatedEnemysInRow < generateCoinAfterEnemys;
    generatedEnemysInRow = enemy ? generatedEnemysInRow + 1 : 0;
    Place(Instantiate(Random().Pick(enemy ? enemys : coins)), positionCurrentGeneration, player);
    positionCurrentGeneration += positionDistanceBetween.GetRandom(Random());
}

void BackgroundGenerator::OnStart() {
    player = GetWorld().Find("Player");
}

void BackgroundGenerator::OnUpdate() {
    if (positionGenerateAt >= target->Position().x + distanceGeneration) return;
    Place(Instantiate(background), positionGenerateAt, player);
    positionGenerateAt += distanceBetween;
}

}  // namespace trellis::RocketFly
