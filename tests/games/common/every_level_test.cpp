#include "games/common/every_game.h"

namespace trellis {
namespace {

using playtest::Play;
using playtest::PlayReport;
using testing::IsEmpty;

// Later minutes of a play may be busier than the first, but what is gone must not stay.
constexpr int kMostObjectsGained = 150;

TEST_SUITE_OVER_GAMES(EveryLevel, Levels::All);

void ExpectSound(const PlayReport& report) {
    EXPECT_TRUE(report.started);
    EXPECT_THAT(report.errors, IsEmpty());
    const std::span counts(report.objectCounts);
    const std::size_t quarter = counts.size() / 4;
    if (quarter == 0) return;
    EXPECT_LE(std::ranges::min(counts.last(quarter)),
              std::ranges::max(counts.first(quarter)) + kMostObjectsGained)
        << "objects pile up";
}

TEST_P(EveryLevel, IsWonByTheBotForTwoOfThreeSeeds) {
    int wins = 0;
    std::string results;
    for (std::uint32_t seed = 1; seed <= 3 && wins < 2; ++seed) {
        const PlayReport report = Play({.id = GetParam().id, .level = GetParam().level, .seed = seed});
        ExpectSound(report);
        wins += GetParam().graded ? report.stars == 3 : !report.proofOfProgress.empty();
        results += fmt::format("seed {}: score {}, {} stars; ", seed, report.score, report.stars.value_or(0));
    }
    EXPECT_GE(wins, 2) << results;
}

TEST_P(EveryLevel, IsNotWonByStandingStill) {
    const PlayReport report = Play({.id = GetParam().id, .level = GetParam().level, .body = "idle"});
    ExpectSound(report);
    EXPECT_NE(report.stars, 3) << "score " << report.score;
}

TEST_P(EveryLevel, SurvivesTheWorstOfTracking) {
    ExpectSound(Play({.id = GetParam().id, .level = GetParam().level, .body = "noise", .seconds = 70}));
}

}  // namespace
}  // namespace trellis
