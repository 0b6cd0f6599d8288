/*
 * Tests four stages of pose tracking: merging overlapping detections, moving a landmark onto its
 * heat map's peak, filling the part of a crop that lies outside the picture, and steadying the
 * crop from frame to frame. The first three use small made-up inputs whose results can be worked
 * out by hand. The last runs the whole pose pipeline over a sample video and compares medians and
 * a greatest distance instead. The crop tests start from the tracking graph's own options and
 * change single fields, so other settings stay as the graph has them.
 */
#include "platform/camera/video_reader.h"
#include "support/samples.h"
#include "support/world_test.h"
#include "tracking/pose/blaze_pose.h"
#include "tracking/source/pose_tracking_graph.h"

namespace trellis {
namespace {

TEST(PoseDetectorBlend, OverlappingDetectionsBecomeTheirScoreWeightedMean) {
    const PoseDetection best{
        .score = 0.9F, .rect = {0.2F, 0.2F, 0.4F, 0.4F}, .keypoints = {{0.4F, 0.4F}, {0.4F, 0.1F}}};
    const PoseDetection apart{
        .score = 0.6F, .rect = {0.7F, 0.7F, 0.2F, 0.2F}, .keypoints = {{0.8F, 0.8F}, {0.8F, 0.7F}}};
    // Four fifths of the best's box, although a detection that overlaps neither lies between them in score.
    const PoseDetection near{
        .score = 0.3F, .rect = {0.24F, 0.2F, 0.4F, 0.4F}, .keypoints = {{0.48F, 0.4F}, {0.4F, 0.14F}}};
    const std::vector<PoseDetection> blended = BlendOverlapping(std::vector{best, apart, near}, 0.3F, 100);
    // Stops here on a wrong count, since the lines below index both results.
    ASSERT_EQ(blended.size(), 2U);
    EXPECT_EQ(blended[0].score, 0.9F) << "the best's own score";
    // The scores are the weights, so best counts three times as much as near: (0.9 * 0.2 + 0.3 *
    // 0.24) / 1.2 = 0.21. The keypoints follow the same rule: (0.9 * 0.4 + 0.3 * 0.48) / 1.2 =
    // 0.42.
    EXPECT_NEAR(blended[0].rect.x, 0.21F, 1e-6);
    EXPECT_NEAR(blended[0].rect.width, 0.4F, 1e-6);
    EXPECT_THAT(blended[0].keypoints[0], IsNear(Vec2(0.42F, 0.4F), 1e-6));
    EXPECT_THAT(blended[0].keypoints[1], IsNear(Vec2(0.4F, 0.11F), 1e-6));
    EXPECT_EQ(blended[1].score, 0.6F);
    EXPECT_THAT(blended[1].keypoints[0], IsNear(Vec2(0.8F, 0.8F), 1e-6)) << "alone, as it was";
    // What best and near share is about 0.82 of the area they cover together: over the limit of
    // 0.3 used above, but under 0.9, so here nothing merges.
    EXPECT_EQ(BlendOverlapping(std::vector{best, apart, near}, 0.9F, 100).size(), 3U);
    // The last argument caps the number of results.
    EXPECT_EQ(BlendOverlapping(std::vector{best, apart, near}, 0.3F, 1).size(), 1U);
}

TEST(HeatMapRefinement, MovesAPointOntoItsPeakOnlyWhereThePeakIsSure) {
    constexpr int kSide = 64;
    constexpr int kChannels = 3;
    // In cells: the point lies in cell (20, 38), and its window reaches three cells either way.
    const Vec2 point = Vec2(20.5F, 38.2F) / float(kSide);
    // The window spans columns 17 to 23 and rows 35 to 41. A peak at column 25 has its nearer
    // neighbour at 24, so nothing of it reaches in, while (18, 35) sits on the window's first row
    // and still counts. The sigmoid of 0 is 0.5, which is just enough; that of -0.1 is about
    // 0.475, which is not.
    const struct {
        float peak;  // Before the sigmoid.
        glm::ivec2 cell;
        bool moves;
    } cases[] = {{4, {22, 40}, true},
                 {0, {22, 40}, true},  // Exactly half sure.
                 {-0.1F, {22, 40}, false},
                 {4, {25, 40}, false},  // Outside the window, as its neighbours.
                 {4, {18, 35}, true}};
    for (const auto& [peak, cell, moves] : cases) {
        // Nothing anywhere else; the peak's neighbours across are less sure, alike.
        std::vector<float> heatMap(kSide * kSide * kChannels, -100);
        // Writes to the middle one of three interleaved channels; the others stay at -100, whose
        // sigmoid is practically 0.
        const auto at = [&](glm::ivec2 c) -> float& { return heatMap[(c.y * kSide + c.x) * kChannels + 1]; };
        at(cell) = peak;
        // Equal neighbours on both sides cancel out in a weighted mean, so the expected x is
        // exactly the cell's own: 22 / 64 = 0.34375.
        at(cell + glm::ivec2(1, 0)) = at(cell - glm::ivec2(1, 0)) = peak - 3;
        const Vec2 refined = RefineOnHeatMap(point, heatMap, {kSide, kSide, kChannels}, 1);
        EXPECT_THAT(refined, IsNear(moves ? Vec2(cell) / float(kSide) : point, 1e-6))
            << peak << " at " << cell.x << "," << cell.y;
        // The same map read through channel 0 has no peak, so the point must come back without any
        // change at all.
        EXPECT_THAT(RefineOnHeatMap(point, heatMap, {kSide, kSide, kChannels}, 0), IsNear(point, 0))
            << "another point's channel";
    }
}

TEST(CropBorder, RepeatsThePicturesEdgeWhereTheCropReachesBeyondIt) {
    platform::Frame frame{.size = {64, 64}};
    frame.rgba.resize(64 * 64 * platform::Frame::kBytesPerPixel);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* pixel = &frame.rgba[(y * 64 + x) * platform::Frame::kBytesPerPixel];
            // A left edge of its own colour.
            pixel[0] = x == 0 ? 255 : 40;
            // Green and blue are the same everywhere, so red alone tells the repeated edge (255)
            // from the inside (40) and from black.
            pixel[1] = 120;
            pixel[2] = 200;
            pixel[3] = 255;
        }
    }
    for (const Border border : {Border::Black, Border::RepeatEdge}) {
        PoseLandmarkDetect::Options options = PoseTrackingGraph().Configure().landmark;
        options.border = border;
        options.useFilter = false;
        PoseLandmarkDetect model(options);
        // An upright crop about the middle of the picture's left edge: its left half lies outside.
        model.Invoke(frame, {.score = 1, .keypoints = {{0, 0.5F}, {0, 0.3F}}});
        // The model's input holds three floats a pixel, row by row, scaled from 0 to 1; hence the
        // division by 255 below.
        const std::span<const float> input = model.InputPicture();
        const glm::ivec2 size = model.InputPictureSize();
        const auto colour = [&](int x, int y) {
            return Vec3(input[3 * (y * size.x + x)], input[3 * (y * size.x + x) + 1],
                        input[3 * (y * size.x + x) + 2]);
        };
        const Vec3 edge = border == Border::Black ? Vec3(0) : Vec3(255, 120, 200) / 255.F;
        // Two points in the left half, on different rows, must show the border. The one near the
        // right edge must show the picture whichever border is set.
        EXPECT_THAT(colour(2, size.y / 2), IsNear(edge, 1e-3)) << static_cast<int>(border);
        EXPECT_THAT(colour(size.x / 4, size.y / 3), IsNear(edge, 1e-3)) << static_cast<int>(border);
        EXPECT_THAT(colour(size.x - 3, size.y / 2), IsNear(Vec3(40, 120, 200) / 255.F, 1e-3)) << "inside";
    }
}

TEST(CropSmoothing, HoldsTheCropStillerThanTheModelsOwnPointsAndFollowsThem) {
    SKIP_WITHOUT_SAMPLES();
    BlazePose::Options options = PoseTrackingGraph().Configure();
    options.landmark.enableSegmentation = false;
    BlazePose pose(options);
    platform::VideoReader reader(SamplePath("videos/tai_chi.mp4"));
    std::vector<float> rawSteps;
    std::vector<float> smoothSteps;
    float farthest = 0;
    std::optional<std::array<Vec2, 2>> lastRaw;
    std::optional<std::array<Vec2, 2>> lastSmooth;
    while (const std::optional<platform::Frame> frame = reader.Next()) {
        // Asked before Invoke, which may change the answer: it tells whether this frame's crop
        // follows from the previous landmarks or from a fresh detection.
        const bool fromLandmarks = !pose.NeedsDetectionUpdate();
        const PoseLandmarkResult* result = pose.Invoke(*frame);
        ASSERT_TRUE(result && pose.CurrentDetection());
        // The alignment points count y the other way round from the detection's keypoints, so y is
        // flipped before the two are compared.
        const std::array<Vec2, 2> raw{Vec2(result->alignmentPoints[0].x, 1 - result->alignmentPoints[0].y),
                                      Vec2(result->alignmentPoints[1].x, 1 - result->alignmentPoints[1].y)};
        const std::array<Vec2, 2> smooth{pose.CurrentDetection()->keypoints[0],
                                         pose.CurrentDetection()->keypoints[1]};
        // Distances are divided by twice the span of the two points, so that they do not depend on
        // how large the body appears.
        const float side = 2 * glm::distance(raw[0], raw[1]);
        // A new detection may make the crop jump, so steps count only on frames that carried on
        // from landmarks. lastSmooth is set together with lastRaw, so one check covers both.
        if (fromLandmarks && lastRaw) {
            rawSteps.push_back(glm::distance(raw[0], (*lastRaw)[0]) / side);
            smoothSteps.push_back(glm::distance(smooth[0], (*lastSmooth)[0]) / side);
        }
        farthest = std::max(
            {farthest, glm::distance(raw[0], smooth[0]) / side, glm::distance(raw[1], smooth[1]) / side});
        lastRaw = raw;
        lastSmooth = smooth;
    }
    // Enough steps for the medians to mean something, and for the indexing below to be valid.
    ASSERT_GT(rawSteps.size(), 100U);
    std::ranges::sort(rawSteps);
    std::ranges::sort(smoothSteps);
    // Compares medians, which a few fast movements hardly shift. The check on farthest is the
    // counterweight: a crop that simply stood still would pass this line but fail that one.
    EXPECT_LT(smoothSteps[smoothSteps.size() / 2], 0.75F * rawSteps[rawSteps.size() / 2]);
    EXPECT_LT(farthest, 0.05F) << "the crop keeps up with the body";
}

}  // namespace
}  // namespace trellis
