/*
 * Generates the road's obstacles part by part and keeps count of how many the stage still needs.
 * CreateStage lays the first line; after that OnUpdate starts a new part whenever `spawning` is
 * false, and the part's sequence clears the flag when it is done. Each part continues from
 * `lastX_` and `lastZ`, which Place updates, and lowers `obstacleLeft` at its end. When few
 * obstacles are left, a straight line and the finish close the road, and `spawning` stays true so
 * that nothing follows. The same code sways single obstacles, moves the ground tiles along and
 * clears obstacles away.
 */
#include "games/ball/ball_road/obstacle_manager.h"

#include "engine/physics/collider.h"
#include "games/ball/ball_road/game_controller_ball_road.h"
#include "platform/settings_store.h"

namespace trellis::BallRoad {
namespace {

constexpr const char* kStageKey = "CURRENT_STAGE";
constexpr float kFirstZ = 5;
constexpr int kBuiltBeforeRolling = 20;
// At 8 left, an angled line may take 4 and still leave the 4 that the last line is to have.
constexpr int kFewestForAPart = 8;
constexpr int kFewestForTheLastLine = 4;
// Part types are draws from 0 to 90.
constexpr int kFirstSwayType = 30;
constexpr int kLastSwayType = 55;
constexpr float kMiddle = 0.5F;
constexpr float kEdge = 1.8F;
constexpr float kPhaseStep = 3;

// Headings are multiples of 5, so in effect this accepts turns from 25 to 65 degrees.
bool IsClearTurn(int degrees) {
    return degrees >= 21 && degrees <= 69;
}

// Counts how often a wave has swung out again after a peak.
struct TurnCounter {
    // Counts a turn when the wave moves outwards again while still below its last peak. With x
    // going 0.6, 1.0, 0.8, 0.4, -0.6, the peak is 1.0 and the step to -0.6 counts, since 0.6 is
    // more than 0.4 but less than 1.0. The peak then starts afresh for the next swing.
    void Step(float from, float to) {
        const float reach = std::abs(to);
        if (reach <= kMiddle) return;
        if (reach > peak) {
            peak = reach;
        } else if (reach < peak && reach > std::abs(from)) {
            peak = kMiddle;
            ++turns;
        }
    }

    float peak = kMiddle;
    int turns = 0;
};

}  // namespace

// The clamp matters to callers that index by stage - 1: a stored 0 or negative number comes back
// as 1.
int StoredStage(const platform::SettingsStore& settings) {
    return std::clamp(settings.GetInt(kStageKey, 1), 1, kLastStage);
}

void StoreStage(platform::SettingsStore& settings, int stage) {
    settings.RaiseInt(kStageKey, std::clamp(stage, 1, kLastStage));
}

float Obstacle::XIn(float seconds) const {
    return movable ? startX + deltaX * std::sin((tempTime + seconds) * speed) : startX;
}

void Obstacle::OnUpdate() {
    // It sways before the ball rolls too, but not behind the end screen.
    const Handle<GameController_BallRoad> game = GameController_BallRoad::_instance;
    if (!movable || (game && game->_gameEnded)) return;
    tempTime += Time().Delta();
    const Vec3 at = object.Position();
    object.SetPosition({XIn(0), at.y, at.z});
}

void ObstacleManager::OnCreate() {
    currentStage = StoredStage(Settings());
    // Stage 1 with a base of 100 gives 108 obstacles.
    obstacleLeft = obstacleBaseNumber + 3 * currentStage + 5;
}

void ObstacleManager::CreateStage() {
    // `spawning` starts out true, so OnUpdate does nothing until the line started here has cleared
    // it.
    Place(0, kFirstZ);
    lineAngle = 5 * Random().Range(-5, 5);
    Run(CreateLinePath({.length = Random().Range(5, 10), .heading = lineAngle}));
}

float ObstacleManager::StageLength() const {
    return lastZ + static_cast<float>(ObstaclesToCome()) * distance + kRunOut;
}

int ObstacleManager::ObstaclesToCome() const {
    // `obstacleLeft` falls only when a part ends, so those already placed by the part under way
    // are taken off here. With 60 left, 49 accounted for and 52 placed, 57 are to come.
    return finished_ ? 0 : std::max(0, obstacleLeft - (obstacleId - accountedFor_));
}

void ObstacleManager::OnUpdate() {
    if (spawning) return;
    // Checked between parts only, so the part that passes 20 is still completed.
    if (!gamePlayManager->IsRolling() && obstacleId >= kBuiltBeforeRolling) return;
    spawning = true;
    accountedFor_ = obstacleId;
    CreatePart();
}

void ObstacleManager::CreatePart() {
    previousType = lineType;
    lineType = Random().Range(0, 91);
    if (obstacleLeft < kFewestForAPart) {
        Run(CreateFinishLine());
    } else if (lineType < kFirstSwayType && obstacleLeft > 50) {
        // Type draws choose the part, but the longer kinds also need enough obstacles left; a draw
        // that fails its condition falls through to the next kind.
        const int amplitude = Random().Range(5, 10);
        Run(CreateSinusPath(amplitude, Random().Range(6, std::min(currentStage / 10 + 3, 7))));
    } else if (lineType <= kLastSwayType && obstacleLeft > 30) {
        lineType = 2;
        Run(CreateLinePath({.length = Random().Range(7, 20), .swaying = true}));
    } else {
        StartAngledLine();
    }
}

void ObstacleManager::StartAngledLine() {
    const int length = Random().Range(7, 13);
    const int fives = std::min(currentStage / 10 + 6, 9);
    lineAngle = 5 * Random().Range(-fives, fives);
    for (int turn = std::abs(lineAngle) - std::abs(previosAngle); !IsClearTurn(turn);) {
        lineAngle = 5 * Random().Range(-fives, fives);
        turn = std::abs(lineAngle - previosAngle);
    }
    previosAngle = lineAngle;
    lineType = 0;
    Run(CreateLinePath(
        {.length = std::min(length, obstacleLeft - kFewestForTheLastLine), .heading = lineAngle}));
}

ObstacleManager::Sway ObstacleManager::DrawSway() {
    const int twenties = currentStage / 20;
    return {.amplitude = Random().Range(1.5F, twenties < 2 ? static_cast<float>(twenties + 1) : 2.3F),
            .speed = Random().Range(1.F, twenties < 1 ? 2.F : 2.5F),
            .x = Random().Range(-0.7F, 0.7F)};
}

// `line` is taken by value because the sequence goes on after the caller's temporary is gone.
Sequence ObstacleManager::CreateLinePath(Line line) {
    auto heading = static_cast<float>(line.heading);
    // Near an edge the line is made to head inwards: at x 2, a heading of 25 becomes -25.
    if (std::abs(lastX_) > kEdge) heading = std::copysign(heading, -lastX_);
    lineLength = 0;
    Sway sway;
    if (line.swaying) {
        sway = DrawSway();
        if (previousType < kFirstSwayType || previousType > kLastSwayType) co_await LeadIn(4);
        LeaveGap();
    }
    int placed = 0;
    while (placed < line.length) {
        co_await Delay();
        Obstacle& obstacle = PlaceAhead(line.swaying ? sway.x : NextX(heading), heading);
        ++placed;
        if (line.swaying) {
            // Each obstacle's clock starts when it is placed, at least `spawnDelay` after the one
            // before. At speed 2 and 0.1 seconds, neighbours are 0.2 radians apart, and the line
            // ripples instead of moving as one.
            obstacle.movable = true;
            obstacle.deltaX = sway.amplitude;
            obstacle.speed = sway.speed;
        }
        // Beyond the limit the line turns back, unless 3 or fewer remain; those are not placed
        // here and stay in `obstacleLeft`. From x 0 at 25 degrees a step is 0.34 across, so the
        // eighth obstacle, at 2.7, causes the turn.
        if (std::abs(lastX_) <= limit) continue;
        if (line.length - placed <= 3) break;
        heading = -heading;
    }
    co_await Delay();
    if (line.swaying) LeaveGap();
    spawning = line.last;
    obstacleLeft -= placed + lineLength;
}

// Back to the middle of the road, at one of three headings from 5 x `leastFives` degrees up.
Sequence ObstacleManager::LeadIn(int leastFives) {
    if (std::abs(lastX_) <= kMiddle) co_return;
    const float heading =
        std::copysign(5.F * static_cast<float>(Random().Range(leastFives, leastFives + 3)), -lastX_);
    // The heading is fixed, so a step must not leap over the middle band, or the line would run on
    // outwards without end. The steepest, 0.8 x sin 30 = 0.4, is well within the band's width of
    // 1.
    while (std::abs(lastX_) > kMiddle) {
        ++lineLength;
        co_await Delay();
        PlaceAhead(NextX(heading), heading);
    }
}

Sequence ObstacleManager::CreateSinusPath(int amplitude, int frequency) {
    const bool reverse = Random().Range(0, 2) == 1;
    lineLength = 0;
    co_await LeadIn(3);
    TurnCounter wave;
    for (float phase = 0;; phase += reverse ? -kPhaseStep : kPhaseStep) {
        co_await Delay();
        if (!reverse) phase = phase > 360 ? 0 : phase <= 0 ? 360 : phase;
        // The slope of a sine wave, used as a heading. With amplitude 5 and frequency 6 it falls
        // from 30 degrees to 0 in 5 steps of phase and reaches -30 after 10.
        const float heading = static_cast<float>(amplitude * frequency) *
                              std::cos(phase * static_cast<float>(frequency) * kDegToRad);
        ++lineLength;
        wave.Step(lastX_, NextX(heading));
        if (wave.turns == 2) break;
        PlaceAhead(NextX(heading), heading);
    }
    co_await Delay();
    spawning = false;
    obstacleLeft -= lineLength;
}

Sequence ObstacleManager::CreateFinishLine() {
    const Line line{.length = obstacleLeft, .last = true};
    co_await CreateLinePath(line);
    // Must be set before StageLength is asked: with nothing more to come, that gives exactly
    // `kRunOut` beyond the last obstacle.
    finished_ = true;
    Object& finish = object.Instantiate(finishLine);
    finish.SetPosition({Vec2(finish.Position()), StageLength()});
    finishPlaced.Raise(finish.Position());
}

Sequence ObstacleManager::Delay() const {
    co_await Seconds(spawnDelay);
    const Handle<GameController_BallRoad> game = gamePlayManager;
    co_await Until([game] { return !game->_gameEnded; });
}

void ObstacleManager::LeaveGap() {
    // Moves only the z, by 4 or 5 steps; the next obstacle is placed on from there.
    lastZ += distance * static_cast<float>(Random().Range(4, 6));
}

float ObstacleManager::NextX(float heading) const {
    return lastX_ + distance * std::sin(heading * kDegToRad);
}

Obstacle& ObstacleManager::PlaceAhead(float x, float heading) {
    return Place(x, lastZ + distance * std::cos(heading * kDegToRad));
}

Obstacle& ObstacleManager::Place(float x, float z) {
    ++obstacleId;
    lastObstacle = object.Instantiate(obstaclePrefab).SetPosition({x, yOffset, z}).Require<Obstacle>();
    lastObstacle->startX = lastX_ = x;
    lastZ = z;
    return *lastObstacle;
}

void Map::OnUpdate() {
    // A tile moves once its centre is 32 units behind. The tile at -20 then goes to 80, just
    // beyond the foremost one at 60.
    if (Player->Position().z - object.Position().z > 1.6F * mapLength)
        object.Translate(kForward * (kTiles * mapLength));
}

void Destroyer::OnTriggerEnter(Collider& other) {
    if (other.object.tag == "Obstacle") other.object.Destroy();
}

}  // namespace trellis::BallRoad
