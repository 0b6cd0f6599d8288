/*
 * Runs the pose model on camera frames and holds the newest result until it is taken. Submit puts
 * a frame in a single slot and wakes the worker, which runs the model and stores the result;
 * without a worker, Submit does that work itself. The mutex guards the slot, the result and the
 * failure, while the model and the last mask need no lock because one thread uses them.
 */
#include "tracking/source/graph_runner.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/threads.h"

namespace trellis {
BlazePose::Options WithThreads(BlazePose::Options options, platform::CameraClock clock) {
    const int threads = clock == platform::CameraClock::Wall ? platform::ModelThreads() : 1;
    options.detect.threads = options.landmark.threads = threads;
    return options;
}

GraphRunner::GraphRunner(BlazePose::Options options, bool smoothSegmentation, platform::CameraClock clock)
    : options_(WithThreads(std::move(options), clock)),
      smoothSegmentation_(smoothSegmentation),
      threaded_(clock == platform::CameraClock::Wall) {
    if (threaded_) {
        // The thread is the last member and so the first destroyed: it is told to stop and joined
        // while all that Work uses still exists.
        thread_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    } else {
        Load();
    }
}

void GraphRunner::Submit(platform::FramePtr frame) {
    const double now = platform::WallSeconds();
    if (!threaded_) return Process(*frame, {.arrived = now, .started = now});
    const std::lock_guard lock(mutex_);
    waiting_ = std::move(frame);
    waitingSince_ = now;
    arrived_.notify_one();
}

std::optional<PoseTrackingResult> GraphRunner::Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(result_, std::nullopt);
}

std::optional<std::string> GraphRunner::Failure() const {
    const std::lock_guard lock(mutex_);
    return failure_;
}

void GraphRunner::Work(const std::stop_token& stop) {
    // Before the models start the threads that share their work.
    platform::NameThisThread("tracker");
    Load();
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex_);
        // A stop request also ends the wait, which then returns false if no frame is waiting.
        if (!arrived_.wait(lock, stop, [this] { return waiting_ != nullptr; })) return;
        const platform::FramePtr frame = std::exchange(waiting_, nullptr);
        const GraphTimes times{.arrived = waitingSince_, .started = platform::WallSeconds()};
        // Released before the slow model run, so that Submit and Take need not wait for it.
        lock.unlock();
        Process(*frame, times);
    }
}

void GraphRunner::Load() {
    try {
        pose_.emplace(options_);
    } catch (const std::exception& error) {
        // Whatever stops the models, running out of memory among it, leaves the game without tracking and
        // says why, rather than ending the program from this thread.
        const std::lock_guard lock(mutex_);
        failure_ = error.what();
    }
}

void GraphRunner::Process(const platform::Frame& frame, GraphTimes times) {
    // Still empty if loading failed, in which case frames are dropped without a result.
    if (!pose_) return;
    PoseTrackingResult result = Track(frame);
    times.ready = platform::WallSeconds();
    result.times = times;
    const std::lock_guard lock(mutex_);
    result_ = std::move(result);
}

PoseTrackingResult GraphRunner::Track(const platform::Frame& frame) {
    // Asked before Invoke, since running the model may change the answer.
    const bool detects = pose_->NeedsDetectionUpdate();
    const PoseLandmarkResult* found = pose_->Invoke(frame);
    PoseTrackingResult result{.seconds = frame.seconds};
    if (detects) result.poseDetection = pose_->LastDetectorResult();
    // A frame with nobody in it still gives a result with its time, so the caller can tell it from
    // no new frame.
    if (!found || found->score < options_.trackingThreshold) return result;
    result.poseLandmarks = found->viewportLandmarks;
    result.poseWorldLandmarks = found->worldLandmarks;
    result.roiFromLandmarks = pose_->CurrentDetection();
    if (found->SegmentationTexture) result.segmentationMask = Smoothed(*found->SegmentationTexture);
    return result;
}

PersonMask GraphRunner::Smoothed(PersonMask mask) {
    // Masks of different sizes have no matching pixels, so after a change of size the new one
    // passes unblended.
    if (smoothSegmentation_ && mask.size == lastMask_.size) {
        for (std::size_t i = 0; i < mask.coverage.size(); ++i) {
            mask.coverage[i] = std::midpoint(mask.coverage[i], lastMask_.coverage[i]);
        }
    }
    // The blend itself is kept, so old coverage halves with each frame: a pixel that drops from
    // 200 to 0 gives 100, then 50.
    return lastMask_ = mask;
}

}  // namespace trellis
