/*
 * Feeds made-up frame times to a budget that picks how many pixels to draw, then checks where the
 * number settles, how large its steps are and how long it waits between them. Play closes the
 * loop: the size chosen after one frame sets the time of the next, so the budget meets the effect
 * of its own choices. The tests of the waits feed fixed times instead.
 */
#include "engine/render/passes/frame_budget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace trellis {
namespace {

constexpr FrameBudget::Limits kLimits{.mostPixels = 960 * 540, .fewestPixels = 640 * 360, .frameMs = 16.7};

// A scene whose frames take `fixedMs` and `msPerMegapixel` more for each million pixels that it draws.
struct Scene {
    double fixedMs;
    double msPerMegapixel;

    double FrameMs(int pixels) const { return fixedMs + msPerMegapixel * pixels / 1e6; }
};

// The sizes chosen over a minute of frames at sixty a second.
std::vector<int> Play(FrameBudget& budget, const Scene& scene) {
    std::vector<int> sizes;
    for (int frame = 0; frame < 3600; ++frame) {
        budget.Took(scene.FrameMs(budget.Pixels()));
        // Only changes are kept, so a budget that stays put gives a single entry, and a swing back
        // would show as a rise after a fall.
        if (sizes.empty() || sizes.back() != budget.Pixels()) sizes.push_back(budget.Pixels());
    }
    return sizes;
}

TEST(FrameBudget, SettlesWhereTheFramesKeepToTheirTimeInSmallStepsAndNeverSwingsBack) {
    struct Case {
        const char* name;
        Scene scene;
        int settlesAt;  // 0 for somewhere strictly in between.
    };
    // At the most, 0.5184 megapixels, these take 11.2, 25.2, 17.3 and 15.7 ms against 16.7. The
    // second still takes 22.3 ms at the fewest, so it ends there; the last lies just below 95% of
    // the limit, 15.87 ms, and must not shrink.
    const std::vector<Case> cases = {
        {"light, at the most", {6, 10}, kLimits.mostPixels},
        {"too heavy even at the fewest", {20, 10}, kLimits.fewestPixels},
        {"over its time at the most", {9, 16}, 0},
        {"just under at the most", {10, 11}, kLimits.mostPixels},
    };
    for (const Case& c : cases) {
        FrameBudget budget(kLimits);
        const std::vector<int> sizes = Play(budget, c.scene);
        if (c.settlesAt > 0) {
            EXPECT_EQ(sizes.back(), c.settlesAt) << c.name;
        } else {
            EXPECT_GT(sizes.back(), kLimits.fewestPixels) << c.name;
            EXPECT_LT(sizes.back(), kLimits.mostPixels) << c.name;
            EXPECT_LE(c.scene.FrameMs(sizes.back()), 0.95 * kLimits.frameMs) << c.name;
        }
        for (std::size_t i = 1; i < sizes.size(); ++i) {
            EXPECT_LT(sizes[i], sizes[i - 1]) << c.name << ": only ever smaller, from the most";
            EXPECT_GT(sizes[i], 0.8 * sizes[i - 1]) << c.name << ": a step too large to pass unseen";
        }
    }
}

TEST(FrameBudget, GrowsBackWhenTheSceneGetsLighterAndKeepsWithinItsLimits) {
    FrameBudget budget(kLimits);
    Play(budget, {30, 10});
    EXPECT_EQ(budget.Pixels(), kLimits.fewestPixels);
    // The same budget goes on from the fewest pixels, so this run shows growth from the bottom up
    // to the limit.
    const std::vector<int> sizes = Play(budget, {2, 10});
    EXPECT_EQ(sizes.back(), kLimits.mostPixels);
    for (std::size_t i = 1; i < sizes.size(); ++i) EXPECT_GT(sizes[i], sizes[i - 1]);
}

TEST(FrameBudget, ASlowTenthOfTheFramesStepsDownButASingleSpikeDoesNot) {
    for (const auto& [slowEvery, steps] : {std::pair{10, true}, std::pair{60, false}}) {
        FrameBudget budget(kLimits);
        for (int frame = 0; frame < 600; ++frame) budget.Took(frame % slowEvery == 0 ? 40 : 10);
        EXPECT_EQ(budget.Pixels() < kLimits.mostPixels, steps) << "one frame in " << slowEvery << " slow";
    }
}

TEST(FrameBudget, StepsDownAfterAQuarterOfASecondOfLateFramesAndUpAfterASecondWithTimeToSpare) {
    FrameBudget budget(kLimits);
    for (int frame = 0; frame < 9; ++frame) budget.Took(25);
    EXPECT_EQ(budget.Pixels(), kLimits.mostPixels);
    // The tenth late frame completes 250 ms; the nine before it come to 225 ms and change nothing.
    budget.Took(25);
    const int smaller = budget.Pixels();
    EXPECT_LT(smaller, kLimits.mostPixels);
    for (int frame = 0; frame < 59; ++frame) budget.Took(8);
    EXPECT_EQ(budget.Pixels(), smaller);
    // Sixty frames of 8 ms are only 480 ms of work, so the second is that of sixty frames shown at
    // the target rate.
    budget.Took(8);
    EXPECT_EQ(budget.Pixels(), kLimits.mostPixels);
}

TEST(FrameBudget, AWindowWithoutTimeToSpareStartsTheWaitToGrowAgain) {
    FrameBudget budget(kLimits);
    for (int frame = 0; frame < 10; ++frame) budget.Took(25);
    const int smaller = budget.Pixels();
    for (int frame = 0; frame < 45; ++frame) budget.Took(8);
    // These frames keep to 16.7 ms but leave little to spare. The 45 quick frames on each side
    // make 90 together, yet neither run reaches the sixty needed to grow.
    for (int frame = 0; frame < 15; ++frame) budget.Took(14.5);
    for (int frame = 0; frame < 45; ++frame) budget.Took(8);
    EXPECT_EQ(budget.Pixels(), smaller);
}

}  // namespace
}  // namespace trellis
