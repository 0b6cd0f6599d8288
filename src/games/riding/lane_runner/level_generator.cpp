/*
 * Walks along the track in random gaps and sets a trap at each stop, with coins if its kind has
 * them and sometimes one more group in another lane. OnCreate() does it all in one pass, so
 * `traps` and `coins` have to be filled before the object is first switched on. `trapDistance` is
 * the running position that Place() builds on.
 */
#include "games/riding/lane_runner/level_generator.h"

#include "frame/game_controller.h"

namespace trellis::Runner {
namespace {

constexpr float kShortestGap = 10.1F;
constexpr float kLongestGap = 20.1F;
constexpr float kTutorialLength = 20;
constexpr float kCoinHeight = 0.4F;
constexpr int kRedraws = 2;

}  // namespace

void LevelGenerator::OnCreate() {
    const float emptyLength = GameController::instace->lvl == 0 ? kTutorialLength : 0;
    while (trapDistance < kTrackLength) {
        trapDistance += Random().Range(kShortestGap, kLongestGap);
        const int lane = Random().Range(-1, 2);
        const int drawn = DrawKind();
        // The empty start swallows at most one stop, as two gaps come to at least 20.2.
        if (trapDistance < emptyLength) continue;
        const int kind = MakeRarer(drawn);
        Place(traps[kind], lane, 0);
        PlaceCoins(kind, lane);
        PlaceExtraCoin(lane);
    }
}

int LevelGenerator::DrawKind() {
    return Random().Range(0, static_cast<int>(traps.size()));
}

int LevelGenerator::MakeRarer(int kind) {
    // With five kinds, 1 and 3 together come up at 0.4 * 0.4 * 0.4 = 6.4% of the stops instead of
    // 40%.
    for (int i = 0; i < kRedraws && (kind == 1 || kind == 3); ++i) kind = DrawKind();
    return kind;
}

void LevelGenerator::PlaceCoins(int kind, int lane) {
    if (kind == 0) {
        Place(Random().Pick(coins), lane, kCoinHeight);
    } else if (kind == 1) {
        Place(coins[1], lane, kCoinHeight);
    } else if (kind <= 3) {
        Place(coins[0], lane, kCoinHeight, Random().Range(-3, 4));
    }
}

void LevelGenerator::PlaceExtraCoin(int trapLane) {
    const int lane = Random().Range(-1, 2);
    if (Random().Range(0, 2) == 1 && lane != trapLane)
        Place(coins[0], lane, kCoinHeight, Random().Range(-7, 7));
}

void LevelGenerator::Place(const Template& build, int lane, float height, int zOffset) {
    const float z = kTrackStartZ + trapDistance + static_cast<float>(zOffset);
    object.Instantiate(build).SetPosition({kLaneWidth * static_cast<float>(lane), height, z});
}

}  // namespace trellis::Runner
