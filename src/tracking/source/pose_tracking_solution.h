#pragma once

#include "tracking/feed_tracker.h"
#include "tracking/source/auto_fit.h"
#include "tracking/source/pose_tracking_graph.h"
#include "tracking/source/web_cam_source.h"

namespace trellis {

class MotionModuleV2;

// The main tracker. While the platform's body feed is a camera, it keeps that camera running, feeds the
// graph, and moves the tracker's points to the landmarks. A camera that fails is reported and tried again.
class PoseTrackingSolution : public Component {
public:
    // In the synchronous mode no landmarks reach the points.
    enum class RunningMode { Async, Sync };

    ~PoseTrackingSolution() override { Disconnect(); }

    void OnStart() override { RunAsync(RunLoop()); }
    void OnLateUpdate() override;
    void OnDestroy() override;

    // Moves the tracker's points to landmarks of the camera's picture, mirrored as it is shown.
    void Draw(const Landmarks& landmarks);
    // The same for landmarks that models found just now in the camera's frame of `frameSeconds`, whose way
    // there `ShownTimes` keeps. The body points follow at once, so that the picture drawn in this frame
    // shows them.
    void Draw(const Landmarks& landmarks, const GraphTimes& times, double frameSeconds);
    // When the camera delivered the frame whose landmarks the models last put on the points, whichever
    // models found them; 0 before.
    double ShownFrameSeconds() const { return shownFrameSeconds_; }
    // Where the time of the landmarks last drawn with their times went before they reached the points,
    // whichever models found them.
    const GraphTimes& ShownTimes() const { return shownTimes_; }
    // Changes to the next camera of the list.
    void SwitchCamera();

    PoseTrackingGraph graph;
    RunningMode runningMode = RunningMode::Async;
    Handle<WebCamSource> source;
    Handle<AutoFit> screen;
    Handle<FeedTracker> poseLandmarksAnnotationController;
    Handle<MotionModuleV2> motion;

private:
    platform::CameraFeed* Feed() const;
    Sequence RunLoop();
    Sequence RunCamera();
    bool OwnsCamera() const;
    void SetupScreen();
    void Connect();
    void Disconnect();

    // Set while the camera's frames go to the graph.
    std::shared_ptr<platform::CameraTexture> connected_;
    glm::ivec2 screenSetUpFor_{0};
    bool switching_ = false;
    double lastSeenAt_ = 0;
    double shownFrameSeconds_ = 0;
    GraphTimes shownTimes_;
};

}  // namespace trellis
