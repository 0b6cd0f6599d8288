#pragma once

#include "tracking/pose/pose_landmark_detect.h"

namespace trellis {

// Finds the player in camera frames. The detector runs only while nobody is being followed; after that
// each frame's landmarks say where to crop the next. For one thread at a time.
class BlazePose {
public:
    enum class NextCrop { FromHipsAndNose, FromAlignmentPoints };

    struct Options {
        PoseDetect::Options detect;
        PoseLandmarkDetect::Options landmark;
        NextCrop nextCrop = NextCrop::FromHipsAndNose;
        // Below this landmark score, the next frame goes to the detector.
        float trackingThreshold = 0.5F;
        // Smooths the two points that place the next crop from the landmarks. A crop that shakes with the
        // model's own jitter shows the body a little differently each frame, and so shakes the landmarks
        // in turn; with the points held still, a body that keeps still sees the same crop.
        bool smoothCrop = false;
    };

    // Throws ModelError.
    explicit BlazePose(const Options& options);

    // Null when no body was detected; a result may still have a low score. Valid until the next call.
    const PoseLandmarkResult* Invoke(const platform::Frame& texture);

    bool NeedsDetectionUpdate() const {
        return !detection_ || detection_->score < options_.trackingThreshold;
    }
    const std::optional<PoseDetection>& CurrentDetection() const { return detection_; }
    PoseDetection LastDetectorResult() { return detect_.GetResults(); }
    PoseLandmarkDetect& LandmarkModel() { return landmark_; }

private:
    PoseDetection NextDetection(const PoseLandmarkResult& result, double seconds);

    Options options_;
    // For the crop's two points; made anew each time the detector places the crop.
    std::vector<RelativeVelocityFilter2D> cropFilters_;
    PoseDetect detect_;
    PoseLandmarkDetect landmark_;
    std::optional<PoseDetection> detection_;
};

}  // namespace trellis
