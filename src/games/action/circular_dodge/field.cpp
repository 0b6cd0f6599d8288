/*
 * Keeps the field going with a fixed pool of obstacles, and shows a gem from time to time. Movers
 * sink at the shared speed while a run is on; when a block meets the catcher's trigger, its
 * obstacle goes above the one placed last and becomes the reference for the next. A side and a
 * height are therefore chosen first and recorded by Place afterwards. The gem's two sequences
 * start each other in turn.
 */
#include "games/action/circular_dodge/field.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider_2d.h"
#include "games/action/circular_dodge/game_controller_circular_dodge.h"
#include "games/action/circular_dodge/helpers.h"

namespace trellis::CircularDodge {
namespace {

constexpr float kMinCrossingGap = 3, kMaxCrossingGap = 4.3F;
constexpr int kCalmUpToScore = 5;
constexpr float kMinGemWait = 5, kMaxGemWait = 10;
constexpr float kGemSeconds = 5;
constexpr float kGemScaleTime = 0.7F;
constexpr float kMinGemDistance = 2;

// Scaled seconds that stand still behind the end screen.
Sequence PlaySeconds(float seconds) {
    return GameController::instace->PlaySeconds(seconds);
}

}  // namespace

void ObstacleMover::OnEnable() {
    TheGlobals::playingMode = false;
}

void ObstacleMover::OnFixedUpdate() {
    if (!TheGlobals::IsRunning()) return;
    const Vec3 size(GameSceneManager3::ins->blockSize);
    // Levelling up raises blockSize in mid-run, so the scale is compared in each running step.
    if (object.LocalScale() != size) object.SetLocalScale(size);
    DriftDown(object, GameSceneManager3::ins->blockSpeed);
}

void ObstacleSpawner::OnStart() {
    _UIController = object.SceneRoot().GetInChildren<GameController_CircularDodge>();
    _UIController->restarted.Connect(*this, [this] {
        // Without a last obstacle, LayOut starts from startingPos again instead of stacking the
        // pool above the old run.
        lastObject = {};
        LayOut();
        for (const Handle<Object>& obstacle : _obstacles) obstacle->Require<ObstacleMover>().recycled.Raise();
    });
    LayOut();
}

void ObstacleSpawner::LayOut() {
    for (const Handle<Object>& obstacle : _obstacles) {
        ChooseX();
        // Must be compared before Place overwrites lastDirection.
        const bool crosses = currentDirection != lastDirection;
        if (lastObject) {
            finalPosition.y =
                lastObject->LocalPosition().y +
                (crosses ? Random().Range(kMinCrossingGap, kMaxCrossingGap) : Random().Range(minY, maxY));
        } else {
            finalPosition.y = startingPos;
        }
        Place(*obstacle);
    }
}

int ObstacleSpawner::ChooseDirection(int drawn) {
    // Counts repeats, not the length of the streak: with side 0 last and a count of 1, another
    // draw of 0 makes it 2, and side 1 is returned.
    directionCount = drawn == lastDirection ? directionCount + 1 : 0;
    return directionCount > 1 ? 1 - drawn : drawn;
}

void ObstacleSpawner::ChooseX() {
    currentDirection = ChooseDirection(Random().Range(0, 2));
    finalPosition.x = Random().Range(xDir[currentDirection].minX, xDir[currentDirection].maxX);
}

void ObstacleSpawner::Place(Object& obstacle) {
    obstacle.SetLocalPosition(Vec3(finalPosition, 0));
    lastObsIndex =
        static_cast<int>(std::ranges::find(_obstacles, Handle<Object>(obstacle)) - _obstacles.begin());
    lastObject = obstacle;
    lastDirection = currentDirection;
}

void ObstacleSpawner::OnTriggerEnter(Collider2D& other) {
    if (other.object.layer != kBlockLayer) return;
    // Ends the last pass's animation before ReArrangeObstacle may start a new one.
    other.object.Require<Animator>().Play("Default");
    ReArrangeObstacle(*other.object.Parent());
}

void ObstacleSpawner::ReArrangeObstacle(Object& obstacle) {
    ChooseX();
    finalPosition.y = lastObject->LocalPosition().y + Random().Range(minY, maxY);
    Place(obstacle);
    // Draws run from 0 to 4, so 0, 2 and 4 animate the block: three in five, from a score of 6 on.
    if (_UIController->Score > kCalmUpToScore && Random().Range(0, 5) % 2 == 0 && !obstacleAnimation.empty())
        obstacle.Child(0).Require<Animator>().Play(Random().Pick(obstacleAnimation));
    obstacle.Require<ObstacleMover>().recycled.Raise();
}

void SpawnGems::SpawnTheGem() {
    showing_.Stop();
    showing_ = Run(Show());
}

Sequence SpawnGems::Show() {
    std::optional<Vec3> position;
    while (!position) {
        co_await PlaySeconds(Random().Range(kMinGemWait, kMaxGemWait));
        // If each point is too near the player, the loop waits another 5 to 10 seconds and looks
        // again.
        position = ChoosePosition();
    }
    gemPosition = *position;
    Gem->SetPosition(gemPosition).SetLocalScale(0).SetActive(true);
    _scaleLerper->LerpTheObject(*Gem, Vec3(0), gemsScale, kGemScaleTime);
    hiding_ = Run(Hide());
}

Sequence SpawnGems::Hide() {
    co_await PlaySeconds(kGemSeconds);
    _scaleLerper->LerpTheObject(*Gem, gemsScale, Vec3(0), kGemScaleTime);
    ExtendedBehavior::Wait(*this, kGemScaleTime, [this] { Gem->SetActive(false); });
    // The next gem is at least 5 seconds away, which leaves the 0.7 second shrink time to finish.
    SpawnTheGem();
}

std::optional<Vec3> SpawnGems::ChoosePosition() {
    std::vector<Vec3> farEnough;
    for (const Handle<Object>& point : points) {
        if (glm::distance(point->Position(), player->Position()) >= kMinGemDistance)
            farEnough.push_back(point->Position());
    }
    if (farEnough.empty()) return std::nullopt;
    return Random().Pick(farEnough);
}

}  // namespace trellis::CircularDodge
