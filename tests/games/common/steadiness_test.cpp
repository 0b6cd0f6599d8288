#include <cstdlib>
#include <random>

#include <malloc.h>

#include "frame/game_controller.h"
#include "frame/menu_choice.h"
#include "games/common/every_game.h"
#include "support/game_play.h"
#include "support/tap.h"

namespace trellis {
namespace {

using playtest::Session;
using testing::IsEmpty;

constexpr int kRounds = 3;
// A menu breathes: a few sparkles may be in the air at any moment.
constexpr int kMostObjectsGained = 20;
constexpr double kMostHeapGainedMb = 8;
constexpr int kRandomTaps = 400;
constexpr int kMostStepsBack = 6;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kHeapIsOurs = false;
#else
constexpr bool kHeapIsOurs = true;
#endif

// TRELLIS_SEED draws other moments, and gives the simulated player other flaws: try a few after changing
// the frame.
std::uint32_t BaseSeed() {
    const char* seed = std::getenv("TRELLIS_SEED");
    return seed ? static_cast<std::uint32_t>(std::stoul(seed)) : 1;
}

// Draws of a game's own, so that a game added to the list moves no other game's moments.
std::mt19937 ChanceFor(std::string_view id) {
    std::vector<std::uint32_t> words(id.begin(), id.end());
    words.push_back(BaseSeed());
    std::seed_seq sequence(words.begin(), words.end());
    return std::mt19937(sequence);
}

double HeapInUseMb() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

enum class Moment { CountDown, Play, Pause, EndScreen };
constexpr std::array kMomentNames{"the count-down", "the play", "the pause", "the end screen"};

// Takes the player home from one of the moments in which a player gives up.
void Leave(Session& session, Moment moment, float seconds) {
    switch (moment) {
        case Moment::CountDown:
            session.Pass(seconds);
            ReturnToMenu(session.Controller());
            break;
        case Moment::Play:
            session.WaitForStart();
            session.Pass(seconds);
            session.Tap("quit");
            break;
        case Moment::Pause:
            session.WaitForStart();
            session.Pass(seconds);
            session.UseBot(nullptr);
            session.Body().x = 900;
            session.PassUntil([&] { return session.Controller().IsPaused(); }, 6);
            session.Tap("quit");
            break;
        case Moment::EndScreen:
            session.WaitForStart();
            session.Pass(seconds);
            session.Controller().EndTime();
            session.Tap("home");
            break;
    }
}

struct Standing {
    int objects = 0;
    std::size_t sequences = 0;
    double heapMb = 0;
};

Standing AtTheMenu(Session& session) {
    World& world = session.GetWorld();
    session.PassUntil([&] { return world.Scenes().LoadedRoots().size() == 1; }, 10);
    session.Pass(3);
    return {world.ObjectCount(), world.SequenceCount(), HeapInUseMb()};
}

// Every game, three times over in one run, left at a moment chosen by chance: after the first round nothing
// may be left over from the plays before.
TEST(Steadiness, EveryGameThreeTimesOverLeavesNothingBehind) {
    Session session({.seed = BaseSeed()});
    std::map<std::string, std::mt19937> chances;
    for (const GameLevel& game : EveryGame(Levels::First)) chances.emplace(game.id, ChanceFor(game.id));
    std::vector<Standing> rounds;
    for (int round = 0; round < kRounds; ++round) {
        for (const GameLevel& game : EveryGame(Levels::First)) {
            std::mt19937& chance = chances.at(game.id);
            const auto last = game.graded ? Moment::EndScreen : Moment::Pause;
            const auto moment =
                static_cast<Moment>(std::uniform_int_distribution<int>(0, static_cast<int>(last))(chance));
            // The count-down is short.
            const float seconds = std::uniform_real_distribution<float>(0.5F, 8)(chance) /
                                  (moment == Moment::CountDown ? 4.F : 1.F);
            SCOPED_TRACE(fmt::format("{}, round {}, left from {} after {:.2f} s", game.id, round + 1,
                                     kMomentNames[static_cast<int>(moment)], seconds));
            session.UseBot(MakeBotFor(game.id));
            session.StartGame(game.id);
            Leave(session, moment, seconds);
            session.UseBot(nullptr);
            session.Body() = {};
            // Long enough for a button that fills by itself to complete.
            session.Pass(2);
            ASSERT_TRUE(session.GetWorld().Scenes().IsLoaded(kMenuScene));
            ASSERT_TRUE(session.CanTap("sport")) << "The categories are not on the screen";
        }
        rounds.push_back(AtTheMenu(session));
    }
    EXPECT_THAT(session.Errors(), IsEmpty());
    for (int round = 1; round < kRounds; ++round) {
        SCOPED_TRACE(round + 1);
        EXPECT_LE(rounds[round].objects, rounds[0].objects + kMostObjectsGained);
        EXPECT_LE(rounds[round].sequences, rounds[0].sequences + kMostObjectsGained);
        if (kHeapIsOurs) {
            EXPECT_LE(rounds[round].heapMb, rounds[0].heapMb + kMostHeapGainedMb);
        }
    }
}

// Taps land anywhere on the menu, as a small child's do; whatever opens, the menu stays usable.
TEST(Steadiness, RandomTapsOnTheMenuBreakNothing) {
    Session session({.seed = BaseSeed()});
    World& world = session.GetWorld();
    std::mt19937 chance = ChanceFor("taps");
    const Vec2 half = CanvasSize(world) / 2.F;
    std::uniform_real_distribution<float> across(-half.x, half.x);
    std::uniform_real_distribution<float> up(-half.y, half.y);
    std::uniform_int_distribution<int> pause(1, 40);
    for (int tap = 0; tap < kRandomTaps; ++tap) {
        TapAt(world, Vec2(across(chance), up(chance)));
        for (int frame = pause(chance); frame > 0; --frame) session.Step();
        const Handle<GameController> game = GameController::instace;
        if (game && !game->isMenu) {
            session.Pass(1);
            if (GameController::instace) ReturnToMenu(*GameController::instace);
            session.Pass(1);
        }
    }
    EXPECT_THAT(session.Errors(), IsEmpty());

    // Back out of whatever page or pop-up the last taps opened.
    for (int step = 0; step < kMostStepsBack && !session.CanTap("sport"); ++step) {
        session.Pass(1);
        for (const char* way : {"info.ok", "help.ok", "close", "back", "quit"}) {
            if (session.CanTap(way)) session.Tap(way);
        }
    }
    session.StartGame("tennis");
    EXPECT_THAT(session.Errors(), IsEmpty());
}

}  // namespace
}  // namespace trellis
