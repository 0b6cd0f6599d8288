#include "tracking/source/pose_tracking_graph.h"

#include <fmt/core.h>

#include "platform/files.h"

namespace trellis {
namespace {

// On labelled photos this crop finds more points than a wider one.
constexpr float kCropScale = 1.25F;
// Measured on the sample videos against the lag of a sudden arm raise: a still body shakes less than with
// the pose game's filter, and a raise reaches the points sooner.
constexpr OneEuroFilter::Options kSmoothing{.minCutoff = 0.05F, .beta = 20, .derivativeCutoff = 1};

const char* LandmarkModel(ModelComplexity complexity) {
    switch (complexity) {
        case ModelComplexity::Lite: return "pose_landmark_lite.bytes";
        case ModelComplexity::Full: return "pose_landmark_full.bytes";
        case ModelComplexity::Heavy: return "pose_landmark_heavy.bytes";
    }
    throw std::invalid_argument(fmt::format("Invalid model complexity: {}", static_cast<int>(complexity)));
}

}  // namespace

std::array<std::filesystem::path, 2> PoseTrackingGraph::RequiredModels() const {
    const std::filesystem::path folder = platform::DataPath("models");
    return {folder / "pose_detection.bytes", folder / LandmarkModel(modelComplexity)};
}

BlazePose::Options PoseTrackingGraph::Configure() const {
    const auto [detector, landmarks] = RequiredModels();
    return {.detect = {.modelPath = detector,
                       .scoreThreshold = _minDetectionConfidence,
                       .blendOverlapping = true},
            .landmark = {.modelPath = landmarks,
                         .useFilter = smoothLandmarks,
                         .oneEuro = kSmoothing,
                         .poseScale = Vec2(kCropScale),
                         .enableSegmentation = enableSegmentation,
                         .border = Border::RepeatEdge,
                         .refineOnHeatMap = true},
            .nextCrop = BlazePose::NextCrop::FromAlignmentPoints,
            .trackingThreshold = _minTrackingConfidence,
            .smoothCrop = true};
}

Task<PoseTrackingResult> PoseTrackingGraph::WaitNext() {
    while (IsRunning()) {
        if (std::optional<PoseTrackingResult> result = TakeResult()) co_return *result;
        co_await NextFrame();
    }
    co_return PoseTrackingResult();
}

}  // namespace trellis
