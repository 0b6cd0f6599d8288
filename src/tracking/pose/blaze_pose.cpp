#include "tracking/pose/blaze_pose.h"

namespace trellis {
namespace {

// Landmarks of a lower score are no guide to the next crop.
constexpr float kLostScore = 0.3F;

}  // namespace

BlazePose::BlazePose(const Options& options)
    : options_(options), detect_(options.detect), landmark_(options.landmark) {
    landmark_.options.aspectMode = options.detect.aspectMode;
}

const PoseLandmarkResult* BlazePose::Invoke(const platform::Frame& texture) {
    if (NeedsDetectionUpdate()) {
        detect_.Invoke(texture);
        detection_ = detect_.GetResults();
    }
    if (detection_->score < 0) {
        detection_.reset();
        return nullptr;
    }
    PoseLandmarkResult& result = landmark_.Invoke(texture, *detection_);
    if (result.score < kLostScore) {
        detection_->score = result.score;
    } else {
        detection_ = NextDetection(result);
    }
    for (Vec4& point : result.viewportLandmarks) {
        point = {SquareToViewport(point, options_.detect.aspectMode, texture.size), point.z, point.w};
    }
    return &result;
}

PoseDetection BlazePose::NextDetection(const PoseLandmarkResult& result) const {
    if (options_.nextCrop == NextCrop::FromHipsAndNose)
        return PoseLandmarkDetect::LandmarkToDetection(result);
    PoseDetection detection{.score = result.score};
    for (const Vec2& point : result.alignmentPoints) detection.keypoints.emplace_back(point.x, 1 - point.y);
    return detection;
}

}  // namespace trellis
