/*
 * Turns the list of games into test parameters, so that a suite declared through the macro gets
 * one case per game or one per level. Each case also carries what tests branch on, such as whether
 * the game is graded.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "playtest/play.h"

namespace trellis {

struct GameLevel {
    friend void PrintTo(const GameLevel& which, std::ostream* out) { *out << which.id << " " << which.level; }

    std::string id;
    int level = 0;
    bool graded = true;
    // Of the game.
    int levels = 1;
};

enum class Levels { First, All };

inline std::vector<GameLevel> EveryGame(Levels levels) {
    std::vector<GameLevel> cases;
    for (const playtest::GameSummary& game : playtest::ListGames()) {
        // A game of 5 levels gives the cases 0 to 4 with All and only case 0 with First; the field
        // levels holds 5 either way.
        const int count = levels == Levels::All ? game.levels : 1;
        for (int level = 0; level < count; ++level)
            cases.push_back({game.id, level, game.graded, game.levels});
    }
    return cases;
}

}  // namespace trellis

// A suite that runs for each game, in cases named "<id>_<level>".
#define TEST_SUITE_OVER_GAMES(Suite, levels)                                                       \
    class Suite : public testing::TestWithParam<GameLevel> {};                                     \
    GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Suite);                                          \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(EveryGame(levels)), [](const auto& test) { \
        return test.param.id + "_" + std::to_string(test.param.level);                             \
    })
