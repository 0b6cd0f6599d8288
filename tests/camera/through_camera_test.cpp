#include <gmock/gmock.h>

#include "playtest/play.h"

namespace trellis::playtest {
namespace {

using testing::IsEmpty;

// As findable as a real photo.
constexpr double kPlainRoomShare = 0.95;

struct CameraPlay {
    const char* id;
    int level = 0;
    const char* room = "plain";
    // What the tracker must find of the bot's body there.
    double trackedShare = kPlainRoomShare;
    // Of the seeds 1 to 3, as the bot must win every level directly.
    int wins = 2;
};

std::string NameOf(const testing::TestParamInfo<CameraPlay>& info) {
    return fmt::format("{}_{}_{}", info.param.id, info.param.level, info.param.room);
}

class ThroughTheCamera : public testing::TestWithParam<CameraPlay> {};

// Games that ask for different things of the body: strokes of a hand, both hands and a step, jumps.
INSTANTIATE_TEST_SUITE_P(Levels, ThroughTheCamera,
                         testing::Values(CameraPlay{"tennis"}, CameraPlay{"pingpong", 1},
                                         CameraPlay{"ropejump"}, CameraPlay{"fruitcut"}),
                         NameOf);

// Each trouble of a living room, on a game that is quick to play.
INSTANTIATE_TEST_SUITE_P(Rooms, ThroughTheCamera,
                         testing::Values(CameraPlay{"pingpong", 0, "dim", 0.9},
                                         CameraPlay{"pingpong", 0, "backlit", 0.9},
                                         CameraPlay{"pingpong", 0, "busy", 0.9},
                                         CameraPlay{"pingpong", 0, "grainy", 0.8}),
                         NameOf);

TEST_P(ThroughTheCamera, IsWonByTheBotWhomTheTrackerFollows) {
    const CameraPlay& play = GetParam();
    int won = 0;
    std::string results;
    for (std::uint32_t seed = 1; seed <= 3 && won < play.wins; ++seed) {
        const PlayReport report =
            Play({.id = play.id, .level = play.level, .seed = seed, .cameraRoom = play.room});
        EXPECT_THAT(report.errors, IsEmpty());
        ASSERT_TRUE(report.trackedShare.has_value());
        EXPECT_GE(*report.trackedShare, play.trackedShare) << "seed " << seed;
        EXPECT_LT(*report.trackedErrorMedian, 0.1) << "seed " << seed;
        won += report.stars ? *report.stars == 3 : !report.proofOfProgress.empty();
        results += fmt::format("seed {}: score {}, {} stars; ", seed, report.score, report.stars.value_or(0));
    }
    EXPECT_GE(won, play.wins) << results;
}

TEST(ThroughTheCamera, IsNotWonByStandingStillOrByTheWorstOfTracking) {
    for (const char* body : {"idle", "noise"}) {
        const PlayReport report = Play({.id = "pingpong", .body = body, .cameraRoom = "plain"});
        EXPECT_TRUE(report.started) << body;
        EXPECT_THAT(report.errors, IsEmpty()) << body;
        EXPECT_NE(report.stars, 3) << body << ": score " << report.score;
        // Each is filmed, the noise too, which takes the standing player's place once the game is loaded.
        ASSERT_TRUE(report.trackedShare.has_value());
        EXPECT_GT(*report.trackedShare, 0.3) << body;
    }
}

}  // namespace
}  // namespace trellis::playtest
