/*
 * Takes camera frames through the pose models and shows what they find. With a wall-clock camera,
 * Submit leaves the newest frame in waiting_, Work runs the models on it and leaves the outcome in
 * found_, and OnUpdate picks that up; mutex_ guards both slots and the load failure. With other
 * clocks, Invoke runs the models and calls Show directly. Either way Show stores the results, and
 * OnUpdate draws them again at each update until they are replaced.
 */
#include "tracking/pose_game/custom_blaze_pose_sample.h"

#include "platform/services.h"
#include "platform/threads.h"
#include "tracking/source/pose_tracking_solution.h"

namespace trellis {
namespace {

constexpr float kLeastScore = 0.2F;
constexpr float kSwitchAfterSeconds = 1;

// The aspect modes keep the picture centred, so it does not matter which way y runs.
PoseDetection OnPicture(PoseDetection detection, AspectMode mode, glm::ivec2 size) {
    const auto [x, y, width, height] = detection.rect;
    // Two opposite corners are converted and the size taken from them, since the mapping may shift
    // and scale each axis differently.
    const Vec2 from = SquareToViewport({x, y}, mode, size);
    const Vec2 to = SquareToViewport({x + width, y + height}, mode, size);
    detection.rect = {from.x, from.y, to.x - from.x, to.y - from.y};
    for (Vec2& keypoint : detection.keypoints) keypoint = SquareToViewport(keypoint, mode, size);
    return detection;
}

}  // namespace

Sequence CustomBlazePoseSample::Begin() {
    // Comes before the first wait, because OnUpdate uses the drawer without checking for it.
    drawer.emplace(*containerView, detectionOverlay.Get());
    object.Require<CameraInput>().onTextureUpdate.Connect(
        *this, [this](const platform::Frame& texture) { Invoke(texture); });
    co_await Seconds(kSwitchAfterSeconds);
    object.Require<CameraInput>().SwitchCamera();
}

void CustomBlazePoseSample::OnUpdate() {
    // A stand-in body may have taken the camera's place.
    if (!platform::CameraFeed::Of(*Platform().body)) return;
    if (worker_.joinable()) {
        std::unique_lock lock(mutex_);
        // Taken under the lock but shown after it is released, so drawing does not hold up the
        // camera's or the models' thread.
        std::optional<Found> found = std::exchange(found_, std::nullopt);
        lock.unlock();
        if (found) Show(*found);
    }
    drawer->DrawPoseResult(poseResult);
    if (landmarkResult && landmarkResult->score > kLeastScore) {
        drawer->DrawLandmarkResult(*landmarkResult, visibilityThreshold, planeDistance);
    }
}

void CustomBlazePoseSample::OnDestroy() {
    object.Require<CameraInput>().onTextureUpdate.Disconnect(*this);
    // The order matters: first the camera stops submitting, then assigning an empty thread asks
    // the worker to stop and joins it, and only then is `pose`, which the worker uses, destroyed.
    // A model run under way is finished first, so this can block for that long.
    StopListening();
    worker_ = {};
    landmarkResult.reset();
    pose.reset();
    drawer.reset();
}

void CustomBlazePoseSample::Invoke(const platform::Frame& texture) {
    if (!LoadPipeline()) return;
    // With a worker this frame itself is not used, since frames reach the models through the
    // listener. The call only keeps the listener on the current camera.
    if (worker_.joinable()) return Listen();
    const double now = platform::WallSeconds();
    Show(RunModels(texture, {.arrived = now, .started = now}));
}

// Frames wait for no update of the game on their way to the models.
void CustomBlazePoseSample::Listen() {
    platform::CameraFeed* feed = platform::CameraFeed::Of(*Platform().body);
    std::shared_ptr<platform::CameraTexture> camera = feed ? feed->Texture() : nullptr;
    // Called for each new frame, so an unchanged camera returns early. If the feed is gone,
    // `camera` is null and the old listener is removed below.
    if (camera == listened_) return;
    StopListening();
    listened_ = std::move(camera);
    if (listened_)
        listened_->SetListener(this, [this](platform::FramePtr frame) { Submit(std::move(frame)); });
}

void CustomBlazePoseSample::StopListening() {
    // Clears `listened_` as it goes, so a second call does nothing.
    if (listened_) std::exchange(listened_, nullptr)->SetListener(this, nullptr);
}

void CustomBlazePoseSample::Submit(platform::FramePtr frame) {
    const double now = platform::WallSeconds();
    const std::lock_guard lock(mutex_);
    // Replaces a frame the worker has not taken yet. If three frames arrive during one model run,
    // the first two are dropped and the third runs next, timed from its own arrival.
    waiting_ = std::move(frame);
    waitingSince_ = now;
    arrived_.notify_one();
}

CustomBlazePoseSample::Found CustomBlazePoseSample::RunModels(const platform::Frame& texture,
                                                              GraphTimes times) {
    // Braced initializers are evaluated in order, so the detection is read after Invoke has run.
    Found found{.size = texture.size,
                .landmarks = pose->Invoke(texture),
                .detection = pose->CurrentDetection(),
                .seconds = texture.seconds};
    if (found.landmarks && found.detection)
        found.detection = OnPicture(*found.detection, options.detect.aspectMode, texture.size);
    times.ready = platform::WallSeconds();
    found.times = times;
    return found;
}

void CustomBlazePoseSample::Work(const std::stop_token& stop) {
    platform::NameThisThread("tracker");
    // If loading fails, `pose` stays empty and the loop never starts. The finished thread still
    // counts as joinable, so LoadPipeline does not start another.
    Load(platform::CameraClock::Wall);
    while (pose) {
        std::unique_lock lock(mutex_);
        // Returns false only when a stop is requested and no frame is waiting; a frame already
        // waiting is still processed.
        if (!arrived_.wait(lock, stop, [this] { return waiting_ != nullptr; })) return;
        const platform::FramePtr frame = std::exchange(waiting_, nullptr);
        const GraphTimes times{.arrived = waitingSince_, .started = platform::WallSeconds()};
        // Unlocked while the models run, so that Submit and OnUpdate need not wait for them.
        lock.unlock();
        Found found = RunModels(*frame, times);
        // Copied because the pipeline's result lasts only until its next frame, which may start
        // before the main thread looks. The pointer is cleared so that Show reads the copy.
        if (found.landmarks) found.copied = *std::exchange(found.landmarks, nullptr);
        lock.lock();
        // Overwrites a result that no update has taken, so only the latest is shown.
        found_ = std::move(found);
    }
}

void CustomBlazePoseSample::Show(const Found& found) {
    // Keeps the height and fits the width: a view 9 high with a 1920 by 1080 picture becomes 16
    // wide.
    containerView->SetSize(Vec2(found.size) * (containerView->Size().y / static_cast<float>(found.size.y)));
    const PoseLandmarkResult* landmarks = found.copied ? &*found.copied : found.landmarks;
    poseResult = found.detection;
    if (!landmarks) {
        // Stops OnUpdate from drawing the last body's landmarks after the body is lost.
        landmarkResult.reset();
        return;
    }
    landmarkResult = *landmarks;
    // The models' input belongs to their thread while they have one.
    if (debugView && !worker_.joinable()) ShowModelInput();
    // The mask is shown whatever the score, while the resting tracker gets landmarks only above
    // the threshold.
    if (landmarks->SegmentationTexture) ShowMask(*landmarks->SegmentationTexture);
    PoseTrackingSolution* resting = CameraInput::MainTracker();
    if (resting && landmarks->score > kLeastScore)
        resting->Draw(landmarks->viewportLandmarks, found.times, found.seconds);
}

// With the first picture rather than at the start, since a stand-in body needs no models.
bool CustomBlazePoseSample::LoadPipeline() {
    const PoseTrackingSolution* tracker = CameraInput::MainTracker();
    const platform::CameraTexture* camera = tracker ? tracker->source->CurrentTexture() : nullptr;
    const platform::CameraClock clock = camera ? camera->Clock() : platform::CameraClock::Simulated;
    // While the models have a thread, `pose` is theirs: ask about the thread first.
    if (!worker_.joinable() && !pose && !LoadFailure()) {
        if (clock == platform::CameraClock::Wall) {
            worker_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
        } else {
            Load(clock);
        }
    }
    // Asked again, since Load may just have failed above, or on the worker since the last call.
    const std::optional<std::string> failure = LoadFailure();
    platform::CameraFeed* feed = platform::CameraFeed::Of(*Platform().body);
    if (feed && failure) feed->Report({platform::camera_problem::kBadModel, *failure});
    // True while the worker is still loading, so Invoke can attach the listener and the newest
    // frame is already waiting when the models are ready.
    return !failure && (worker_.joinable() || pose.has_value());
}

// On the thread that runs the models, whose helpers it starts.
void CustomBlazePoseSample::Load(platform::CameraClock clock) {
    try {
        // When the constructor throws, the optional is left empty, which Work and LoadPipeline
        // rely on.
        pose.emplace(WithThreads(options, clock));
    } catch (const std::exception& error) {
        // Whatever stops the models, running out of memory among it, leaves the game without tracking and
        // says why, rather than ending the program from this thread.
        const std::lock_guard lock(mutex_);
        loadFailure_ = error.what();
    }
}

std::optional<std::string> CustomBlazePoseSample::LoadFailure() {
    // Returns a copy made under the lock, as the worker may be writing the message.
    const std::lock_guard lock(mutex_);
    return loadFailure_;
}

void CustomBlazePoseSample::ShowModelInput() {
    PoseLandmarkDetect& model = pose->LandmarkModel();
    std::vector<std::uint8_t> pixels;
    // Clamped first, because converting a float outside a byte's range is undefined.
    for (const float value : model.InputPicture())
        pixels.push_back(static_cast<std::uint8_t>(255 * Clamp01(value)));
    input_->SetPixels(model.InputPictureSize().x, model.InputPictureSize().y, pixels);
    debugView->sprite = input_;
}

void CustomBlazePoseSample::ShowMask(const PersonMask& mask) {
    // Both views share this one texture.
    mask_->SetPixels(mask.size.x, mask.size.y, mask.coverage);
    if (segmentationView) segmentationView->sprite = mask_;
    if (!segmentPlane) return;
    segmentPlane->sprite = mask_;
    // Show has already fitted the container to the picture, so the plane takes the right aspect.
    segmentPlane->size = containerView->Size();
}

}  // namespace trellis
