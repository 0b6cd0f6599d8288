/*
 * Plays the levels of all games with four kinds of body and judges the reports. The bot and the
 * novice must succeed for two of three seeds, while the idle and the noisy body play once and must
 * not reach three stars. Each report also goes through ExpectSound, so an error or a pile of
 * objects fails a level whose stars are right.
 */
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
    // With 40 counts, the lowest of the last 10 may exceed the highest of the first 10 by at most
    // 150. Taking the lowest lets a short burst near the end pass, while objects that stay raise
    // it. Fewer than four counts leave no quarter to compare.
    const std::size_t quarter = counts.size() / 4;
    if (quarter == 0) return;
    EXPECT_LE(std::ranges::min(counts.last(quarter)),
              std::ranges::max(counts.first(quarter)) + kMostObjectsGained)
        << "objects pile up";
}

// Plays seeds 1 to 3 until two have passed `passes`, and tells how each went.
testing::AssertionResult PassesTwoOfThreeSeeds(const GameLevel& level, const std::string& body,
                                               const std::function<bool(const PlayReport&)>& passes) {
    int passed = 0;
    std::string results;
    // The third seed is played only if the first two did not both pass.
    for (std::uint32_t seed = 1; seed <= 3 && passed < 2; ++seed) {
        const PlayReport report = Play({.id = level.id, .level = level.level, .seed = seed, .body = body});
        ExpectSound(report);
        passed += passes(report);
        results +=
            fmt::format("seed {}: score {}, {} stars{}; ", seed, report.score, report.stars.value_or(0),
                        report.levelShown ? fmt::format(", level {}", *report.levelShown) : "");
    }
    if (passed >= 2) return testing::AssertionSuccess();
    return testing::AssertionFailure() << body << " passed " << passed << " of 3: " << results;
}

TEST_P(EveryLevel, IsThreeStarredByTheBotForTwoOfThreeSeeds) {
    const GameLevel& level = GetParam();
    EXPECT_TRUE(PassesTwoOfThreeSeeds(level, "bot", [&](const PlayReport& report) {
        return level.graded ? report.stars == 3 : !report.proofOfProgress.empty();
    }));
}

// A first level that a newcomer cannot three-star keeps the rest shut.
TEST_P(EveryLevel, IsWonByANoviceForTwoOfThreeSeeds) {
    const GameLevel& level = GetParam();
    // Level 0 of a game with 5 levels needs 3 stars; its other levels, and the one level of a
    // single-level game, need 1.
    const int starsWanted = level.level == 0 && level.levels > 1 ? 3 : 1;
    EXPECT_TRUE(PassesTwoOfThreeSeeds(level, "novice",
                                      [&](const PlayReport& report) {
                                          // A report without stars fails here, since an empty
                                          // optional compares as less than any number.
                                          if (level.graded) return report.stars >= starsWanted;
                                          // A game that grades nothing: one of its own levels climbed.
                                          return report.levelShown ? *report.levelShown >= 2
                                                                   : !report.proofOfProgress.empty();
                                      }))
        << "wanted " << starsWanted << " stars";
}

TEST_P(EveryLevel, IsNotWonByStandingStill) {
    const PlayReport report = Play({.id = GetParam().id, .level = GetParam().level, .body = "idle"});
    ExpectSound(report);
    // One or two stars still pass, and so does a report without stars, as an empty optional is not
    // equal to 3.
    EXPECT_NE(report.stars, 3) << "score " << report.score;
}

TEST_P(EveryLevel, SurvivesTheWorstOfTrackingAndIsNotWonByIt) {
    const PlayReport report = Play({.id = GetParam().id, .level = GetParam().level, .body = "noise"});
    ExpectSound(report);
    EXPECT_NE(report.stars, 3) << "score " << report.score;
}

}  // namespace
}  // namespace trellis
