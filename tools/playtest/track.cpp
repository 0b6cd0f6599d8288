/*
 * Runs a file through the pose graph one frame at a time on a simulated clock; each result is
 * taken and passed to the callback before the next frame is read.
 */
#include "playtest/track.h"

#include "platform/camera/video_reader.h"
#include "playtest/measures.h"

namespace trellis::playtest {
namespace {

// Landmarks are fractions of the picture with y growing upwards, hence the flip: (0.25, 0.9) in a
// 640 by 480 picture becomes (160, 48).
PerBodyPoint<Vec2> InPixels(const Landmarks& landmarks, Vec2 size) {
    PerBodyPoint<Vec2> points;
    for (int i = 0; i < kBodyPointCount; ++i) points[i] = Vec2(landmarks[i].x, 1 - landmarks[i].y) * size;
    return points;
}

}  // namespace

void Track(const std::filesystem::path& file, const std::function<void(const TrackedFrame&)>& onFrame,
           ModelComplexity complexity, bool smoothLandmarks) {
    platform::VideoReader reader(file);
    PoseTrackingGraph graph;
    graph.modelComplexity = complexity;
    graph.smoothLandmarks = smoothLandmarks;
    graph.enableSegmentation = false;
    graph.StartRun(platform::CameraClock::Simulated);
    if (const std::optional<std::string> failure = graph.Failure()) throw std::runtime_error(*failure);

    while (std::optional<platform::Frame> frame = reader.Next()) {
        // Read after the frame is decoded, and counts the CPU time of this thread only.
        const double before = ThreadCpuMs();
        graph.AddFrame(std::make_shared<platform::Frame>(std::move(*frame)));
        const PoseTrackingResult result = graph.TakeResult().value();
        TrackedFrame tracked{.detectorRan = result.poseDetection.has_value(), .ms = ThreadCpuMs() - before};
        if (result.poseLandmarks) tracked.points = InPixels(*result.poseLandmarks, reader.SourceSize());
        onFrame(tracked);
    }
}

}  // namespace trellis::playtest
