#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/camera/camera_texture.h"
#include "tracking/pose/blaze_pose.h"

namespace trellis {

// Where a frame's time went on its way to landmarks, in `platform::WallSeconds`, for measuring.
struct GraphTimes {
    double arrived = 0;  // Handed to the graph.
    double started = 0;  // Taken up by the models.
    double ready = 0;    // Its result waiting to be taken.
    double taken = 0;    // Taken by the main thread; 0 until then.
};

// The graph's outputs for one frame.
struct PoseTrackingResult {
    // Only for a frame on which the detector ran.
    std::optional<PoseDetection> poseDetection;
    // These are empty when nobody was found.
    std::optional<Landmarks> poseLandmarks;
    std::optional<Landmarks> poseWorldLandmarks;
    std::optional<PersonMask> segmentationMask;
    // The keypoints of the next frame's crop.
    std::optional<PoseDetection> roiFromLandmarks;
    // The frame's own.
    double seconds = 0;
    GraphTimes times;
};

// The threads that run the models for a camera of that clock. The simulated clock keeps to the calling
// thread, as tests run side by side.
BlazePose::Options WithThreads(BlazePose::Options options, platform::CameraClock clock);

// Runs the pose pipeline on the newest frame that it was given: what it has no time for is dropped, so it
// never falls behind. Under the wall clock it loads and runs the models on a thread of its own; under the
// simulated one, inside `Submit`. Safe on any thread.
class GraphRunner {
public:
    GraphRunner(BlazePose::Options options, bool smoothSegmentation, platform::CameraClock clock);

    void Submit(platform::FramePtr frame);
    // The newest result, once.
    std::optional<PoseTrackingResult> Take();
    // Why the models could not be loaded.
    std::optional<std::string> Failure() const;

private:
    void Work(const std::stop_token& stop);
    void Load();
    void Process(const platform::Frame& frame, GraphTimes times);
    PoseTrackingResult Track(const platform::Frame& frame);
    PersonMask Smoothed(PersonMask mask);

    const BlazePose::Options options_;
    const bool smoothSegmentation_;
    const bool threaded_;

    // These belong to whichever thread runs the models.
    std::optional<BlazePose> pose_;
    PersonMask lastMask_;

    mutable std::mutex mutex_;
    std::condition_variable_any arrived_;
    platform::FramePtr waiting_;
    double waitingSince_ = 0;
    std::optional<PoseTrackingResult> result_;
    std::optional<std::string> failure_;

    std::jthread thread_;
};

}  // namespace trellis
