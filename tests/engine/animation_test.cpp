/*
 * Drives an animator over a toy with a single moving part and reads the part's position to tell
 * what played. Two kinds of clip do most of the work: one holds the part at a fixed x, which shows
 * the state or the mix of states, and one slides it from 0 to 10, which shows the time. The tests
 * set states, parameters or goals, let frames pass, and then compare. Curves are tested on their
 * own first, as clips are built from such keys.
 */
#include "engine/animation/animator.h"
#include "support/world_test.h"

namespace trellis {
namespace {

using testing::ElementsAre;

TEST(AnimationCurveTest, PassesThroughItsKeysWithoutOvershootAndHoldsItsEnds) {
    const AnimationCurve curve{{0, 0}, {1, 9}, {2, 10}, {4, 10}, {5, 2}};
    // The times -1 and 9 lie outside the keys and get the end values 0 and 2. At 3 the curve runs
    // between two keys of 10 and must stay flat, where a plain smooth spline would bulge.
    for (const auto& [time, value] : {std::pair{-1, 0}, {1, 9}, {3, 10}, {5, 2}, {9, 2}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
    // Values must rise strictly up to the key at 2, even where the slope flattens out between 9
    // and 10.
    for (float time = 0; time < 1.98F; time += 0.01F) {
        EXPECT_LT(curve.Evaluate(time), curve.Evaluate(time + 0.01F)) << time;
    }
    EXPECT_FLOAT_EQ(curve.Evaluate(NAN), 0);
    EXPECT_FLOAT_EQ(AnimationCurve({{0, 0}, {4, 8}}, Interpolation::Linear).Evaluate(1), 2);
    EXPECT_FLOAT_EQ(AnimationCurve({{0, 3}, {4, 8}}, Interpolation::Step).Evaluate(3.9F), 3);
}

class AnimatorTest : public WorldTest {
protected:
    // A single key keeps x the same for the whole second, so X() names the state that plays, and a
    // value in between gives the weights of a mix.
    static AnimationClip HoldAt(std::string name, float x) {
        return AnimationClip(std::move(name), 1).Move("Part", {{0, {x, 0, 0}}});
    }
    // Even pace over one second: X() is 10 times the share of the lap that has passed.
    static AnimationClip Slide(std::string name, Wrap wrap) {
        return AnimationClip(std::move(name), 1, wrap)
            .Move("Part", {{0, {0, 0, 0}}, {1, {10, 0, 0}}}, Interpolation::Linear);
    }
    float X() const { return part.LocalPosition().x; }

    // Rests at a height of 5, so that a clip which replaced the rest position instead of adding to
    // it would show in y.
    Object& toy = root.AddChild("Toy");
    Object& part = toy.AddChild("Part", {0, 5, 0});
    Animator& animator = toy.Add<Animator>();
};

TEST_F(AnimatorTest, PlaysRelativeToRestUnderSpeedAndTimeScale) {
    animator.AddState(Slide("slide", Wrap::Loop));
    part.SetLocalScale(3);
    animator.speed = 2;
    world.Time().SetScale(0.25F);
    // 1 second at a time scale of 0.25 and a speed of 2 is half a lap, so x is 5. The clip has no
    // keys for scale, which must stay at 3.
    Pass(1);
    EXPECT_THAT(part.LocalPosition(), IsNear(Vec3(5, 5, 0), 0.01F));
    EXPECT_EQ(part.LocalScale(), Vec3(3));

    // Real time leaves out the time scale but not the speed: 0.4 * 2 = 0.8 on top of 0.5 gives
    // 1.3. The normalized time goes on counting laps, while the position comes from the 0.3 of the
    // second lap.
    animator.realTime = true;
    Pass(0.4F);
    EXPECT_NEAR(animator.NormalizedTime(), 1.3F, 0.01F);
    EXPECT_NEAR(X(), 3, 0.01F);

    animator.SetDriven(part, false);
    part.SetLocalPosition({-1, 0, 0});
    Frames(1);
    EXPECT_EQ(X(), -1);
}

TEST_F(AnimatorTest, FollowsConditionsTriggersAndExitTimes) {
    animator.AddState(HoldAt("idle", 0))
        .AddState(HoldAt("run", 1))
        .AddState(HoldAt("hit", 2))
        .AddTransition({kAnyState, "hit", {when::Triggered("hit")}})
        .AddTransition({"idle", "run", {when::On("run"), when::Above("pace", 2)}})
        .AddTransition({.from = "hit", .to = "idle", .exitTime = 1});
    // Both conditions of the transition must hold, and "pace" has not been set yet.
    animator.SetBool("run", true);
    Frames(2);
    EXPECT_EQ(animator.CurrentState(), "idle");
    animator.SetFloat("pace", 3);
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "run");

    animator.SetBool("run", false);
    // The second trigger comes 0.9 seconds into the hit and has to start it afresh, so "any state"
    // includes the target itself. Otherwise the exit time of 1 would have led to idle before 1.8
    // seconds.
    for (int swing = 0; swing < 2; ++swing) {
        animator.SetTrigger("hit");
        Pass(0.9F);
        EXPECT_EQ(animator.CurrentState(), "hit");
    }
    Pass(0.2F);
    EXPECT_EQ(animator.CurrentState(), "idle");
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeNeverJumps) {
    animator.AddState(HoldAt("a", 0)).AddState(HoldAt("b", 10)).AddState(HoldAt("c", -10));
    animator.CrossFade("b", 1);
    Pass(0.5F);
    EXPECT_NEAR(X(), 5, 0.01F);
    // The new fade has to begin at the mixed pose of 5. Starting from the full pose of "b" would
    // jump by 5 in one frame, far above the 0.6 allowed below.
    animator.CrossFade("c", 1);
    for (int frame = 0; frame < 62; ++frame) {
        const float before = X();
        Frames(1);
        EXPECT_NEAR(X(), before, 0.6F);
    }
    EXPECT_EQ(X(), -10);
    EXPECT_FALSE(animator.IsFading());
}

TEST_F(AnimatorTest, BlendsAndLayersMixByTheirWeights) {
    animator.AddBlend("lean", "lean", {{-1, HoldAt("l", -8)}, {0, HoldAt("m", 0)}, {1, HoldAt("r", 4)}});
    // The order matters: NAN follows 0.5 and must leave the 2 from before. Values beyond the ends
    // are held there, -3 as -1 and 2 as 1, and -0.5 is halfway between -8 and 0.
    for (const auto& [lean, x] : {std::pair{-3.F, -8}, {-0.5F, -4}, {0.5F, 2}, {NAN, 2}, {2.F, 4}}) {
        animator.SetFloat("lean", lean);
        Frames(1);
        EXPECT_FLOAT_EQ(X(), x) << lean;
    }
    animator.Layer(3).AddState(HoldAt("stand", 20));
    animator.SetLayerWeight(3, 0.25F);
    Frames(1);
    // The blend below still gives 4. Replacing takes 0.75 * 4 + 0.25 * 20 = 8; adding, further
    // down, takes 4 + 0.25 * 20 = 9.
    EXPECT_FLOAT_EQ(X(), 8);
    animator.Layer(3).additive = true;
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 9);
}

TEST_F(AnimatorTest, SignalsComeOnceALapIncludingBothEnds) {
    std::vector<std::string> heard;
    animator.signalled.Connect(toy, [&](const std::string& signal) { heard.push_back(signal); });
    animator.AddState(Slide("once", Wrap::Once).Signal(0, "start").Signal(1, "end"))
        .AddState(Slide("loop", Wrap::Loop).Signal(0.5F, "step"));
    Pass(3);
    animator.Play("loop");
    // 2.2 laps pass the middle at 0.5 and 1.5 but not at 2.5, hence two steps.
    Pass(2.2F);
    EXPECT_THAT(heard, ElementsAre("start", "end", "step", "step"));
}

TEST_F(AnimatorTest, UnknownNamesAreReportedAndARemovedPartIsSkipped) {
    const platform::ErrorCapture capture;
    animator.AddState(HoldAt("idle", 1).Turn("Tail", {{0, {0, 90, 0}}}));
    animator.Play("fly");
    Frames(2);
    part.Destroy();
    Frames(2);
    EXPECT_EQ(animator.CurrentState(), "idle");
    // "Tail" is missing in every frame but is reported once, and the destroyed part adds no error.
    EXPECT_THAT(capture.Errors(), ElementsAre(testing::HasSubstr("fly"), testing::HasSubstr("Tail")));
}

TEST_F(AnimatorTest, AGoalPutsTheFootOnItsTargetWithTheKneeForward) {
    // Scaled and turned, so that a goal solved in the wrong space would miss the pedal.
    toy.SetLocalScale(2).SetLocalEuler({0, 90, 0});
    Object& knee = part.AddChild("Knee", {0, -2, 0});
    Object& foot = knee.AddChild("Foot", {0, -1.5F, 0});
    Object& pedal = toy.AddChild("Pedal", {0.5F, 2.5F, 0});
    animator.AddGoal({.end = foot, .target = pedal});
    Frames(1);
    EXPECT_THAT(foot.Position(), IsNear(pedal.Position(), 0.001F));
    EXPECT_GT(toy.InverseTransformPoint(knee.Position()).z, 0.5F);

    pedal.SetLocalPosition({0, 5, 100});
    Frames(1);
    // The pedal is 100 away but the leg is only 2 + 1.5 = 3.5 long, so it stretches straight
    // towards it from the part at a height of 5.
    EXPECT_THAT(toy.InverseTransformPoint(foot.Position()), IsNear(Vec3(0, 5, 3.5F), 0.01F));
}

}  // namespace
}  // namespace trellis
