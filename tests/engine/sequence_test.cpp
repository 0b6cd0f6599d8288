/*
 * Runs coroutines and tweens on a component and checks when they advance, what ends them and how
 * results and errors travel. Runner supplies the coroutines and leaves its progress in counters or
 * in its own fields, which the tests read between steps. A sequence moves on only while the world
 * is stepped, so counts follow from the frames or seconds passed.
 */
#include "engine/scene/tween.h"
#include "support/world_test.h"

namespace trellis {
namespace {

struct Runner : Component {
    // Never ends by itself and waits before it counts, so the number equals the waits completed.
    // The pointer must stay valid until the sequence is stopped.
    Sequence Count(Wait wait, int* count) {
        for (;;) {
            co_await wait;
            ++*count;
        }
    }

    Task<int> Halve(int value) {
        co_await Until([this] { return ready; });
        if (value % 2 != 0) throw std::runtime_error("odd");
        co_return value / 2;
    }

    Sequence HalveUntilItFails(int value) {
        // A throw from Halve skips the assignment, so the last good value stays in result.
        for (result = value;;) result = co_await Halve(result);
    }

    Sequence HideSelf() {
        // Hiding its own object does not cut the sequence off at once: it runs on to the next wait
        // and is never resumed from there.
        object.SetActive(false);
        result = 1;
        co_await NextFrame();
        result = 2;
    }

    bool ready = false;
    int result = 0;
};

class SequenceTest : public WorldTest {
protected:
    Object& object = root.AddChild("owner");
    Runner& runner = object.Add<Runner>();
};

TEST_F(SequenceTest, OnlyScaledWaitsFollowTheTimeScale) {
    for (const auto& [scale, expected] : {std::pair{1.F, 100}, {2.F, 200}, {0.01F, 1}, {0.F, 0}}) {
        int scaled = 0;
        int real = 0;
        world.Time().SetScale(scale);
        runner.Run(runner.Count(Seconds(1), &scaled));
        runner.Run(runner.Count(RealSeconds(1), &real));
        Pass(100);
        // Both counters are locals of this round, so the sequences that point to them must end
        // before it does.
        runner.StopAllSequences();
        EXPECT_EQ(scaled, expected) << scale;
        EXPECT_EQ(real, 100) << scale;
    }
}

TEST_F(SequenceTest, AStallCountsAsOneShortFrame) {
    int steps = 0;
    runner.Run(runner.Count(NextFixedStep(), &steps));
    world.Step(30);
    // A step of 30 seconds is cut short and runs five fixed steps, not the hundreds that it would
    // hold.
    EXPECT_EQ(steps, 5);
}

TEST_F(SequenceTest, HidingEndsTimedSequencesAndRemovalEndsAll) {
    int timed = 0;
    int async = 0;
    runner.Run(runner.Count(NextFrame(), &timed));
    const SequenceHandle step = runner.RunAsync(runner.Count(NextFrame(), &async));
    Frames(2);
    runner.Run(runner.HideSelf());
    Frames(2);
    object.SetActive(true);
    Frames(2);
    // The timed one stops at the two frames before the hiding and showing the object again does
    // not revive it; the async one counts all six.
    EXPECT_EQ(timed, 2);
    EXPECT_EQ(async, 6);
    EXPECT_EQ(runner.result, 1);

    object.Destroy();
    Frames(3);
    // Destruction comes at the end of the frame, so the async sequence gets one more turn.
    EXPECT_EQ(async, 7);
    EXPECT_FALSE(step.IsRunning());
    EXPECT_EQ(world.SequenceCount(), 0U);
}

TEST_F(SequenceTest, ANestedTaskHandsUpItsResultAndItsFailure) {
    const platform::ErrorCapture log;
    runner.Run(runner.HalveUntilItFails(12));
    Frames(3);
    EXPECT_EQ(runner.result, 12);
    runner.ready = true;
    Frames(1);
    // 12 becomes 6 and then 3 within one frame, since a condition that already holds costs no
    // wait; halving 3 then throws.
    EXPECT_EQ(runner.result, 3);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("odd")));
}

TEST_F(SequenceTest, ATweenEasesLoopsAndCompletesOnce) {
    tween::LocalMove(object, {4, 0, 0}, 1).SetDelay(1).SetLoops(2, LoopType::Yoyo).OnComplete(runner, [&] {
        ++runner.result;
    });
    Pass(1.5F);
    // After the delay the move is halfway, and easing out puts it at 4 * (1 - 0.5 * 0.5) = 3 where
    // a linear one would be at 2.
    EXPECT_NEAR(object.LocalPosition().x, 3, 1e-3);
    Pass(0.5F);
    EXPECT_NEAR(object.LocalPosition().x, 4, 1e-3);
    Pass(3);
    EXPECT_EQ(object.LocalPosition().x, 0);
    EXPECT_EQ(runner.result, 1);
}

TEST_F(SequenceTest, JumpsAndPunchesComeBack) {
    tween::LocalJump(object, {2, 0, 0}, 5, 1, 1);
    tween::PunchScale(object, Vec3(1), 1, 3);
    Pass(1.F / 6);
    EXPECT_NEAR(object.LocalScale().x, 2, 1e-2);
    Pass(1.F / 3);
    EXPECT_THAT(object.LocalPosition(), IsNear(Vec3(1, 5, 0), 1e-2));
    Pass(1);
    EXPECT_EQ(object.LocalPosition(), Vec3(2, 0, 0));
    EXPECT_EQ(object.LocalScale(), Vec3(1));
}

TEST_F(SequenceTest, ATweenDoesNotCompleteWithoutItsTargetOrItsOwner) {
    Object& target = root.AddChild("target");
    Object& killed = root.AddChild("killed");
    auto& listener = root.AddChild("listener").Add<Runner>();
    int completions = 0;
    tween::Scale(target, 2, 1).OnComplete(runner, [&] { ++completions; });
    tween::Scale(killed, 2, 1).OnComplete(runner, [&] { ++completions; });
    // Here the tween's target lives and the listener goes: the scale still reaches 2, but the
    // callback is dropped.
    tween::Scale(object, 2, 1).OnComplete(listener, [&] { ++completions; });
    target.Destroy(0.5F);
    listener.object.Destroy();
    tween::KillAll(killed);
    Pass(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(object.LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace trellis
