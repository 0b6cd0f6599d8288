/*
 * Runs the camera and the pose graph as one endless loop and moves the tracker's points to what
 * the graph finds. `RunLoop` waits for a camera feed, then stays in `RunCamera` until the camera
 * is replaced, switched or throws a CameraError. Meanwhile the texture's listener hands frames to
 * the graph, and `OnLateUpdate` takes results out and draws them. `connected_` tells whether
 * frames are flowing, and `lastSeenAt_`, renewed by each drawing, decides `playerLost`.
 */
#include "tracking/source/pose_tracking_solution.h"

#include <limits>

#include "platform/services.h"
#include "tracking/motion_module_v2.h"

namespace trellis {
namespace {

constexpr float kRetrySeconds = 2;
// The points of a player who is not found stay where they were, which may well be inside the picture.
constexpr double kLostAfterSeconds = 1;

}  // namespace

void PoseTrackingSolution::OnLateUpdate() {
    if (connected_) {
        const std::optional<PoseTrackingResult> result = graph.TakeResult();
        if (result && result->poseLandmarks && runningMode == RunningMode::Async) {
            Draw(*result->poseLandmarks, result->times, result->seconds);
        }
    }
    // Without a camera feed the time is renewed in each frame, so a body that is no camera does
    // not count as lost.
    if (!Feed()) lastSeenAt_ = Time().RealNow();
    motion->playerLost = Time().RealNow() - lastSeenAt_ > kLostAfterSeconds;
}

void PoseTrackingSolution::OnDestroy() {
    // Frames must stop before the graph does, because `AddFrame` needs a run.
    Disconnect();
    graph.Stop();
}

void PoseTrackingSolution::Draw(const Landmarks& landmarks) {
    const RectTransform& picture = *screen->rectTransform;
    const Rect area = picture.LocalRect();
    BodyPose pose;
    for (int i = 0; i < kBodyPointCount; ++i) {
        // The landmarks are shares of the picture. 1 - x mirrors them: x = 0.2 lands at 0.8 of the
        // width. The point is then turned as the picture is.
        pose[i] =
            picture.object.LocalRotation() * Vec3(area.PointAt({1 - landmarks[i].x, landmarks[i].y}), 0);
    }
    poseLandmarksAnnotationController->Draw(pose);
    lastSeenAt_ = Time().RealNow();
}

void PoseTrackingSolution::Draw(const Landmarks& landmarks, const GraphTimes& times, double frameSeconds) {
    Draw(landmarks);
    shownFrameSeconds_ = frameSeconds;
    shownTimes_ = times;
    shownTimes_.taken = platform::WallSeconds();
    motion->FollowNow();
}

void PoseTrackingSolution::SwitchCamera() {
    const std::vector<platform::CameraDevice>& devices = source->Sources();
    if (devices.size() < 2) return;
    const auto current = std::find_if(devices.begin(), devices.end(), [this](const auto& device) {
        return device.name == source->SourceName();
    });
    // Wraps around: with three devices, the last at place 2 gives (2 + 1) % 3 = 0. This only notes
    // the choice; `switching_` ends `RunCamera`, and the next `Play` opens the device.
    source->SelectSource(static_cast<int>((current - devices.begin() + 1) % std::ssize(devices)));
    switching_ = true;
}

platform::CameraFeed* PoseTrackingSolution::Feed() const {
    return platform::CameraFeed::Of(*Platform().body);
}

Sequence PoseTrackingSolution::RunLoop() {
    while (true) {
        co_await Until([this] { return Feed() != nullptr; });
        bool failed = false;
        try {
            co_await RunCamera();
        } catch (const platform::CameraError& error) {
            if (Feed()) Feed()->Report(error);
            // Makes the time since the last sight infinite, so the player counts as lost without
            // the usual second of delay.
            lastSeenAt_ = -std::numeric_limits<double>::infinity();
            motion->LoseCamera();
            failed = true;
        }
        Disconnect();
        source->Stop();
        // Waits out here because a coroutine may not suspend inside a catch handler.
        if (failed) co_await RealSeconds(kRetrySeconds);
    }
}

Sequence PoseTrackingSolution::RunCamera() {
    switching_ = false;
    co_await source->Play();
    // `Play` ends with the first picture, so an earlier problem is over. The feed may have been
    // replaced during the wait, hence the check.
    if (OwnsCamera()) Feed()->ClearProblem();
    while (OwnsCamera() && !switching_) {
        if (const auto failure = source->CurrentTexture()->Failure()) throw platform::CameraError(*failure);
        SetupScreen();
        if (motion->IsResting()) {
            // Only the frames stop while the module rests; the graph keeps its run for the next
            // `Connect`.
            Disconnect();
        } else {
            Connect();
        }
        co_await NextFrame();
    }
    // What the graph has learnt of the player belongs to this camera.
    Disconnect();
    graph.Stop();
}

// The body feed can be replaced at any time.
bool PoseTrackingSolution::OwnsCamera() const {
    return Feed() && source->CurrentTexture() && Feed()->Texture().get() == source->CurrentTexture();
}

// Fits at once: points in the picture's own units would be a third of the size that the games expect.
void PoseTrackingSolution::SetupScreen() {
    RectTransform& picture = *screen->rectTransform;
    if (const glm::ivec2 size = source->TextureSize(); std::exchange(screenSetUpFor_, size) != size) {
        picture.SetSize(size).object.SetLocalEuler({0, 0, -source->Rotation()});
        screen->Fit();
    }
    Feed()->SetPictureSize(picture.Size());
}

void PoseTrackingSolution::Connect() {
    if (!graph.IsRunning()) graph.StartRun(source->CurrentTexture()->Clock());
    if (const std::optional<std::string> failure = graph.Failure()) {
        Feed()->Report({platform::camera_problem::kBadModel, *failure});
    }
    if (connected_) return;
    connected_ = Feed()->Texture();
    connected_->SetListener(this, [this](platform::FramePtr frame) { graph.AddFrame(std::move(frame)); });
}

void PoseTrackingSolution::Disconnect() {
    // Emptying `connected_` first makes a second call do nothing.
    if (connected_) std::exchange(connected_, nullptr)->SetListener(this, nullptr);
}

}  // namespace trellis
