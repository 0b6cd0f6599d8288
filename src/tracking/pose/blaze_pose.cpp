#include "tracking/pose/blaze_pose.h"

namespace trellis {
namespace {

// Landmarks of a lower score are no guide to the next crop.
constexpr float kLostScore = 0.3F;

// The crop's filters: as the landmarks', and with the crop's size as the size of what moves.
constexpr int kCropFilterWindow = 5;
constexpr float kCropVelocityScale = 10;
constexpr float kLeastCropSize = 1e-4F;

}  // namespace

BlazePose::BlazePose(const Options& options)
    : options_(options), detect_(options.detect), landmark_(options.landmark) {
    landmark_.options.aspectMode = options.detect.aspectMode;
}

const PoseLandmarkResult* BlazePose::Invoke(const platform::Frame& texture) {
    if (NeedsDetectionUpdate()) {
        detect_.Invoke(texture);
        detection_ = detect_.GetResults();
        cropFilters_.clear();
    }
    if (detection_->score < 0) {
        detection_.reset();
        return nullptr;
    }
    PoseLandmarkResult& result = landmark_.Invoke(texture, *detection_);
    if (result.score < kLostScore) {
        detection_->score = result.score;
    } else {
        detection_ = NextDetection(result, texture.seconds);
    }
    for (Vec4& point : result.viewportLandmarks) {
        point = {SquareToViewport(point, options_.detect.aspectMode, texture.size), point.z, point.w};
    }
    return &result;
}

PoseDetection BlazePose::NextDetection(const PoseLandmarkResult& result, double seconds) {
    if (options_.nextCrop == NextCrop::FromHipsAndNose)
        return PoseLandmarkDetect::LandmarkToDetection(result);
    PoseDetection detection{.score = result.score};
    for (const Vec2& point : result.alignmentPoints) detection.keypoints.emplace_back(point.x, 1 - point.y);
    if (options_.smoothCrop) {
        if (cropFilters_.empty()) {
            cropFilters_.assign(detection.keypoints.size(),
                                {kCropFilterWindow, kCropVelocityScale,
                                 DistanceEstimationMode::LegacyTransition, WindowOrder::NewestFirst});
        }
        // The square's coordinates have the same scale across and down, so the crop's two points span
        // what moves as the landmarks' box does theirs.
        const Vec2 span = glm::abs(detection.keypoints[0] - detection.keypoints[1]);
        const float valueScale = 1 / std::max((span.x + span.y) / 2, kLeastCropSize);
        for (std::size_t i = 0; i < detection.keypoints.size(); ++i)
            detection.keypoints[i] = cropFilters_[i].Apply(seconds, valueScale, detection.keypoints[i]);
    }
    return detection;
}

}  // namespace trellis
