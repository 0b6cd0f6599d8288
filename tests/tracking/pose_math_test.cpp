/*
 * Checks the arithmetic under the tracker with hand-computed numbers: detection anchors, the two
 * smoothing filters, the mapping between a square and a picture, and the step detector. The
 * filters and the detector keep state between calls, so the order and times of the calls in a test
 * are part of its input.
 */
#include "support/world_test.h"
#include "tracking/pose/filters.h"
#include "tracking/pose/geometry.h"
#include "tracking/pose/ssd_anchors.h"
#include "tracking/pose_game/step_detector.h"

namespace trellis {
namespace {

TEST(SsdAnchors, CoverThreeGridsRowByRow) {
    const std::vector<SsdAnchor> anchors = SsdAnchorsCalculator::Generate({});
    // 28 * 28 * 2 + 14 * 14 * 2 + 7 * 7 * 6 = 1568 + 392 + 294 = 2254.
    ASSERT_EQ(anchors.size(), 2254U);
    // Two anchors share a cell, so index 2 is the second cell of the first row, with its centre at
    // 1.5 / 28.
    EXPECT_EQ(anchors[2], (SsdAnchor{1.5F / 28, 0.5F / 28, 1, 1}));
    EXPECT_EQ(anchors[28 * 28 * 2], (SsdAnchor{0.5F / 14, 0.5F / 14, 1, 1}));
    // Index 2104 is 144 into the last grid, and 144 / 6 is cell 24: the middle of 7 by 7, centred
    // at 3.5 / 7.
    EXPECT_EQ(anchors[2254 - 25 * 6].ToString(), "(0.5,0.5,1,1)");
}

TEST(RelativeVelocityFilter, HoldsJitterBackAndFollowsAQuickMove) {
    RelativeVelocityFilter filter(5, 10, DistanceEstimationMode::LegacyTransition);
    EXPECT_EQ(filter.Apply(0, 1, 0.5F), 0.5F);
    // 0.01 in 0.1 s gives an alpha of one half.
    EXPECT_NEAR(filter.Apply(0.1, 1, 0.51F), 0.505F, 1e-5);
    EXPECT_EQ(filter.Apply(0.1, 1, 7), 7) << "a repeated timestamp passes through and leaves no trace";
    // A move of 0.99 in 0.1 s gives an alpha of about 0.99, so the output is 0.505 + 0.99 * 0.995
    // = 1.490. The 7 plays no part in it.
    EXPECT_NEAR(filter.Apply(0.2, 1, 1.5F), 1.49F, 1e-3);
}

TEST(RelativeVelocityFilter, OnlyTheLegacyModeTakesAChangeOfScaleForMotion) {
    const auto afterZoom = [](DistanceEstimationMode mode) {
        RelativeVelocityFilter2D filter(5, 10, mode);
        // A velocity scale of zero gives an alpha of zero, so y stays at its first value, 1.
        filter.SetVelocityScale({10, 0});
        filter.Apply(0, 1, {1, 1});
        return filter.Apply(1, 2, {1.05F, 1.05F});
    };
    EXPECT_THAT(afterZoom(DistanceEstimationMode::ForceCurrentScale), IsNear(Vec2(1.025F, 1), 1e-4));
    // The forced mode measures 0.05 * 2 = 0.1, for an alpha of 1/2. The legacy one measures 1.05 *
    // 2 - 1 * 1 = 1.1, for an alpha of 11/12, and 1 + 0.05 * 11/12 = 1.0458.
    EXPECT_THAT(afterZoom(DistanceEstimationMode::LegacyTransition), IsNear(Vec2(1.0458F, 1), 1e-4));
}

TEST(RelativeVelocityFilter, OnlyTheNewestFirstJudgesAShakeByTheStillnessBeforeIt) {
    // At 15 frames a second: a quick move, four still frames, and then a small shake. The share of the way
    // to the shaken value that the output goes is the filter's alpha.
    const auto shareOfShake = [](WindowOrder order) {
        RelativeVelocityFilter filter(5, 10, DistanceEstimationMode::ForceCurrentScale, order);
        const float values[] = {0, 1, 1, 1, 1, 1};
        float output = 0;
        for (int i = 0; i < 6; ++i) output = filter.Apply(i / 15.0, 1, values[i]);
        return (filter.Apply(6 / 15.0, 1, 1.01F) - output) / (1.01F - output);
    };
    // The shake of 0.01 is spread over three frames, 0.2 s: a velocity of 0.05, times 10 is 0.5,
    // and 1 - 1 / 1.5 is one third.
    EXPECT_NEAR(shareOfShake(WindowOrder::NewestFirst), 1 / 3.F, 0.01F);
    EXPECT_GT(shareOfShake(WindowOrder::OldestFirst), 0.95F) << "as if the quick move were now";
}

TEST(OneEuroFilter, HoldsAStillValueAndFollowsAQuickMove) {
    const OneEuroFilter::Options options{.minCutoff = 0.05F, .beta = 20, .derivativeCutoff = 1};
    OneEuroFilter filter(options);
    EXPECT_EQ(filter.Apply(0, 1, 0.5F), 0.5F) << "the first value passes";
    float shaken = 0;
    for (int i = 1; i <= 30; ++i)
        shaken = std::max(shaken, std::abs(filter.Apply(i / 15.0, 1, i % 2 ? 0.51F : 0.49F) - 0.5F));
    // The input swings by 0.02 from end to end, so the output may stray 0.005 from the middle.
    EXPECT_LT(shaken, 0.005F) << "a quarter of its jitter at most";
    // Half the body's size within a frame: most of the way there at once, and all of it soon.
    EXPECT_GT(filter.Apply(31 / 15.0, 1, 1), 0.8F);
    float settled = 0;
    for (int i = 32; i < 36; ++i) settled = filter.Apply(i / 15.0, 1, 1);
    EXPECT_NEAR(settled, 1, 0.02F);
    // The last accepted time was 35 / 15 s, so 1 s lies in the past.
    EXPECT_EQ(filter.Apply(1, 1, 7), 7) << "an earlier time passes through";
    EXPECT_NEAR(filter.Apply(37 / 15.0, 1, 1), 1, 0.02F) << "and leaves no trace";
}

TEST(PoseGeometry, TheSquareMapsBackOntoThePicture) {
    const struct {
        AspectMode mode;
        glm::ivec2 size;
        // Where the square's corner (0, 0) falls in the picture. Fitting 400 by 200 leaves bands
        // above and below, so y runs from -0.5 to 1.5; filling crops the sides, so x runs from
        // 0.25 to 0.75. The opposite corner is thus one minus the origin.
        Vec2 origin;
    } cases[] = {{AspectMode::None, {400, 200}, {0, 0}},     {AspectMode::Fit, {400, 200}, {0, -0.5F}},
                 {AspectMode::Fit, {200, 400}, {-0.5F, 0}},  {AspectMode::Fill, {400, 200}, {0.25F, 0}},
                 {AspectMode::Fill, {200, 400}, {0, 0.25F}}, {AspectMode::Fit, {300, 300}, {0, 0}}};
    for (const auto& [mode, size, origin] : cases) {
        EXPECT_THAT(SquareToViewport({0, 0}, mode, size), IsNear(origin, 1e-5));
        EXPECT_THAT(SquareToViewport({1, 1}, mode, size), IsNear(1.F - origin, 1e-5));
    }
    // A value past the three modes must throw and not pass for one of them.
    EXPECT_THROW(SquareToViewport({}, AspectMode{3}, {4, 3}), std::out_of_range);
}

TEST(StepDetector, MeasuresBriskStepsAndStopsWithoutThem) {
    StepDetector steps;
    const auto stand = [&](int count) {
        for (int i = 0; i < count; ++i) steps.Step(0, 0, 0.02F, 1);
    };
    // The knee climbs by 0.29 a call, three times running, and then drops back. The climb adds up
    // to 0.87, but no single rise is brisk enough.
    for (int i = 0; i < 200; ++i) steps.Step(0.29F * static_cast<float>(i % 4), 0, 0.02F, 1);
    EXPECT_FALSE(steps.isWalking) << "slow lifts are no steps";

    for (int step = 0; step < 3; ++step) {
        stand(13);
        // A jump of 0.4 within one call, right, left and right again, each after 13 still calls.
        steps.Step(step % 2 ? 0.4F : 0, step % 2 ? 0 : 0.4F, 0.02F, 1);
    }
    EXPECT_TRUE(steps.isWalking);
    EXPECT_EQ(steps.walkSpeed, 7);
    // Four times the pause between the steps above, which is long enough for the walk to end.
    stand(52);
    EXPECT_FALSE(steps.isWalking);
    EXPECT_EQ(steps.walkSpeed, 0);
}

}  // namespace
}  // namespace trellis
