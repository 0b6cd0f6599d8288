#include "tracking/source/pose_tracking_graph.h"

#include <fmt/core.h>

#include "platform/files.h"

namespace trellis {
namespace {

// On labelled photos this crop finds more points than a wider one.
constexpr float kCropScale = 1.25F;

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
    return {.detect = {.modelPath = detector, .scoreThreshold = _minDetectionConfidence},
            .landmark = {.modelPath = landmarks,
                         .useFilter = smoothLandmarks,
                         .poseScale = Vec2(kCropScale),
                         .enableSegmentation = enableSegmentation},
            .nextCrop = BlazePose::NextCrop::FromAlignmentPoints,
            .trackingThreshold = _minTrackingConfidence};
}

Task<PoseTrackingResult> PoseTrackingGraph::WaitNext() {
    while (IsRunning()) {
        if (std::optional<PoseTrackingResult> result = TakeResult()) co_return *result;
        co_await NextFrame();
    }
    co_return PoseTrackingResult();
}

}  // namespace trellis
