/*
 * Runs the lane game with posed and recorded bodies and checks steering, moves, crashes, lessons
 * and the end of a run. RunnerPlay loads a level; most tests then call ClearTrack, so that nothing
 * but a wall of their own can stop the runner. CrashIntoAWall returns once the runner is down, and
 * CountStarts counts how often a move begins, which together let a test show that control is lost
 * and comes back.
 */
#include "games/riding/lane_runner/runner.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "frame/menu_choice.h"
#include "games/riding/lane_runner/level_generator.h"
#include "games/riding/lane_runner/levels.h"
#include "games/riding/lane_runner/obstacle.h"
#include "games/riding/lane_runner/tutorial.h"
#include "support/game_play.h"
#include "tracking/motion_module_v2.h"

namespace trellis::Runner {
namespace {

class RunnerPlay : public GamePlay {
public:
    // Level 0 stops for the lessons and the last level is the fastest; level 1 serves tests that
    // need neither.
    explicit RunnerPlay(int level = 1) : GamePlay("runner", level) {}

    void ClearTrack() { runner.levelGenerator->SetActive(false); }

    // The wall stands one unit ahead and reaches 4 to either side of the runner, so no change of
    // lane avoids it. On return isRunning has already fallen, and the caller's times count from
    // the crash.
    Object& CrashIntoAWall() {
        Object& wall = runner.object.SceneRoot().AddChild("Wall", runner.object.Position() + kForward);
        wall.tag = kObstacleTag;
        wall.Add<Obstacle>(Passage{.block = true});
        wall.Add<BoxCollider>(Vec3(8, 2, 0.5F));
        EXPECT_TRUE(PassUntil([&] { return !runner.isRunning; }, 1));
        return wall;
    }

    // Counts the changes of the flag from false to true, so false, true, true, false, true gives
    // 2. A flag that is already up at the start is not counted. It is taken by reference because
    // it must be read afresh at each check.
    int CountStarts(const bool& flag, float seconds) {
        int starts = 0;
        bool was = flag;
        // The comma makes the condition end in false, so the whole time is always played out.
        PassUntil([&] { return starts += !std::exchange(was, flag) && flag, false; }, seconds);
        return starts;
    }

    Runner& runner = Find<Runner>();
};

TEST(Runner, ObstaclesStopEveryMoveButTheirOwn) {
    // Stops is asked about running, jumping and sliding in turn. {.jump = true} gives true, false,
    // true, as only a jump gets past. block outweighs jump, and a passage with nothing set stops
    // nobody.
    const struct {
        Passage passage;
        std::array<bool, 3> stopsRunJumpSlide;
    } cases[] = {{{}, {false, false, false}},
                 {{.block = true, .jump = true}, {true, true, true}},
                 {{.jump = true}, {true, false, true}},
                 {{.scroll = true}, {true, true, false}},
                 {{.jump = true, .scroll = true}, {true, false, false}}};
    for (const auto& [passage, stops] : cases) {
        EXPECT_EQ(
            (std::array{passage.Stops(false, false), passage.Stops(true, false), passage.Stops(false, true)}),
            stops);
    }
}

TEST(Runner, ShouldersSteerOnlyBeyondTheDeadZone) {
    RunnerPlay play;
    play.ClearTrack();
    // 80 is still inside the dead zone, 135 moves the runner by 1.5, and even -350 takes it no
    // farther than 2. The closing 0 checks that it returns to the middle.
    for (const auto& [body, lane] : {std::pair{80.F, 0.F}, {135.F, 1.5F}, {-350.F, -2.F}, {0.F, 0.F}}) {
        play.Body().x = body;
        play.Pass(2);
        EXPECT_NEAR(play.runner.object.Position().x, lane, 0.1F) << body;
    }
}

TEST(Runner, AnswersRealJumpsAndSquats) {
    SKIP_WITHOUT_SAMPLES();
    const struct {
        const char* clip;
        // The flag to watch, read below through the runner. Recorded bodies are not recognised to
        // an exact count, hence a range; running in place and idling must give no jump at all.
        bool Runner::*move;
        int least, most;
    } cases[] = {{"jump", &Runner::isJumping, 4, 5},  // One comes while the runner is still in the air.
                 {"jump_high", &Runner::isJumping, 1, 1},
                 {"squat", &Runner::isScrolloing, 1, 2},
                 {"run_in_place", &Runner::isJumping, 0, 0},
                 {"idle", &Runner::isJumping, 0, 0}};
    for (const auto& [clip, move, least, most] : cases) {
        RunnerPlay play;
        play.ClearTrack();
        // UseMotion starts the clip before CountStarts is entered and returns the seconds to watch
        // it for.
        const int moves = play.CountStarts(play.runner.*move, play.UseMotion(clip));
        EXPECT_GE(moves, least) << clip;
        EXPECT_LE(moves, most) << clip;
    }
}

TEST(Runner, ACrashCostsFiveSecondsAndClearsTheObstacle) {
    RunnerPlay play;
    play.ClearTrack();
    const Object& wall = play.CrashIntoAWall();
    const float crashZ = play.runner.object.Position().z;
    // Just short of the five seconds: the runner is still down, about 4.5 behind the place of the
    // crash, and the wall is switched off but can still be read.
    play.Pass(4.9F);
    EXPECT_FALSE(play.runner.isRunning || wall.IsActive());
    EXPECT_NEAR(play.runner.object.Position().z, crashZ - 4.5F, 0.2F);
    play.Pass(0.3F);
    play.Body().jump = true;
    // The jump pose is held for the whole second and must still start only one jump.
    EXPECT_EQ(play.CountStarts(play.runner.isJumping, 1), 1);
}

TEST(Runner, WhoIsDownAtTheEndStaysDown) {
    RunnerPlay play;
    play.ClearTrack();
    play.CrashIntoAWall();
    play.Pass(2);
    play.runner.EndTime();
    const float z = play.runner.object.Position().z;
    // The run ended two seconds into the fall. Eight more go well past the moment of getting up,
    // which must not happen now.
    play.Pass(8);
    EXPECT_FALSE(play.runner.isRunning);
    EXPECT_EQ(play.runner.object.Position().z, z);
}

TEST(Runner, TheFastestRunEndsOnTheTrack) {
    RunnerPlay play(kLevels.size() - 1);
    play.ClearTrack();
    // Stars appear when the run is over. A longer run or a higher top speed needs a longer track
    // to match.
    ASSERT_TRUE(play.PassUntil([&] { return play.EndStars().has_value(); }, 92));
    EXPECT_LT(play.runner.object.Position().z, kTrackStartZ + kTrackLength);
}

// Low ones carry a raised sign, so that none hides behind the one before it.
TEST(Runner, EveryObstacleStandsInSightAndAboveTheBoardsLongBeforeItComes) {
    RunnerPlay play(kLevels.size() - 1);
    play.Pass(1);  // What is near at the start springs up.
    int looked = 0, hidden = 0, low = 0;
    // The condition is checked again and again for 40 seconds, so one obstacle is counted many
    // times on its way from 50 to 20 ahead.
    play.PassUntil(
        [&] {
            const float z = play.runner.object.Position().z;
            // Without Hidden::Include the switched-off obstacles would not be found and hidden
            // could never rise.
            for (const Obstacle* obstacle : play.GetWorld().FindAllOfType<Obstacle>(World::Hidden::Include)) {
                const float ahead = obstacle->object.Position().z - z;
                if (ahead < 20 || ahead > 50) continue;
                ++looked;
                hidden += !obstacle->object.IsActiveInHierarchy();
                // The highest point of all its models; an obstacle without any model stays at 0
                // and counts as low.
                float top = 0;
                for (const MeshRenderer* model : obstacle->object.GetAllInChildren<MeshRenderer>())
                    top = std::max(top, model->WorldBounds().max.y);
                low += top < 2;
            }
            return false;
        },
        40);
    // Keeps the two zeros below from passing on an empty track.
    EXPECT_GT(looked, 1000);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(low, 0);
}

TEST(Runner, EachLessonWaitsForItsOwnMoveAndACrashInTheLastLocksNothing) {
    RunnerPlay play(0);
    play.ClearTrack();
    Runner& runner = play.runner;
    // A lesson holds the game by slowing the runner's time, so a scale below 1 means it is
    // waiting.
    const auto waiting = [&] { return runner.Time().Scale() < 1; };
    const std::function<void()> moves[] = {[&] { play.Body().x = 200; }, [&] { runner.Jump(); },
                                           [&] { runner.Scroll(); }};
    for (int lesson = 0; lesson < 3; ++lesson) {
        ASSERT_TRUE(play.PassUntil(waiting, 3)) << lesson;
        // Starts at 1 because steering is not tried as a wrong move. Lesson 0 gets a jump and a
        // slide, lesson 1 only the slide, lesson 2 only the jump.
        for (int other = 1; other < 3; ++other) {
            if (other != lesson) moves[other]();
        }
        play.Pass(1);
        EXPECT_TRUE(waiting() && !runner.isJumping && !runner.isScrolloing) << lesson;
        moves[lesson]();
        ASSERT_TRUE(play.PassUntil([&] { return !waiting(); }, 1)) << lesson;
    }
    play.CrashIntoAWall();
    // The five seconds of a crash and a little more, after which a jump must be answered again.
    play.Pass(5.2F);
    play.Body().jump = true;
    EXPECT_EQ(play.CountStarts(runner.isJumping, 1), 1);
}

TEST(Runner, LeavingRoundTheHandBackKeepsTheModule) {
    for (const bool home : {true, false}) {
        // Leaving at once is one case; the counts about 60 place it just before, in and just after
        // the frame of the hand back.
        for (const int frames : {0, 58, 59, 60, 61}) {
            RunnerPlay play;
            play.runner.EndTime();
            for (int i = 0; i < frames; ++i) play.Step();
            home ? ReturnToMenu(play.runner) : play.runner.Replay();
            play.Pass(2);
            ASSERT_TRUE(MotionModuleV2::Instance) << frames;
            // Under the persistent root the module outlives the change of scene.
            EXPECT_EQ(MotionModuleV2::Instance->object.Parent(), &play.GetWorld().PersistentRoot());
        }
    }
}

}  // namespace
}  // namespace trellis::Runner
