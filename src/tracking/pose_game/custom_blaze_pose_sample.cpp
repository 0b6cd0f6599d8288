#include "tracking/pose_game/custom_blaze_pose_sample.h"

#include "platform/services.h"
#include "tracking/source/pose_tracking_solution.h"

namespace trellis {
namespace {

constexpr float kLeastScore = 0.2F;
constexpr float kSwitchAfterSeconds = 1;

// The aspect modes keep the picture centred, so it does not matter which way y runs.
PoseDetection OnPicture(PoseDetection detection, AspectMode mode, glm::ivec2 size) {
    const auto [x, y, width, height] = detection.rect;
    const Vec2 from = SquareToViewport({x, y}, mode, size);
    const Vec2 to = SquareToViewport({x + width, y + height}, mode, size);
    detection.rect = {from.x, from.y, to.x - from.x, to.y - from.y};
    for (Vec2& keypoint : detection.keypoints) keypoint = SquareToViewport(keypoint, mode, size);
    return detection;
}

}  // namespace

Sequence CustomBlazePoseSample::Begin() {
    drawer.emplace(*containerView, detectionOverlay.Get());
    object.Require<CameraInput>().onTextureUpdate.Connect(
        *this, [this](const platform::Frame& texture) { Invoke(texture); });
    co_await Seconds(kSwitchAfterSeconds);
    object.Require<CameraInput>().SwitchCamera();
}

void CustomBlazePoseSample::OnUpdate() {
    // A stand-in body may have taken the camera's place.
    if (!platform::CameraFeed::Of(*Platform().body)) return;
    drawer->DrawPoseResult(poseResult);
    if (landmarkResult && landmarkResult->score > kLeastScore) {
        drawer->DrawLandmarkResult(*landmarkResult, visibilityThreshold, planeDistance);
    }
}

void CustomBlazePoseSample::OnDestroy() {
    object.Require<CameraInput>().onTextureUpdate.Disconnect(*this);
    landmarkResult = nullptr;
    pose.reset();
    drawer.reset();
}

void CustomBlazePoseSample::Invoke(const platform::Frame& texture) {
    if (!LoadPipeline()) return;
    containerView->SetSize(Vec2(texture.size) *
                           (containerView->Size().y / static_cast<float>(texture.size.y)));
    landmarkResult = pose->Invoke(texture);
    poseResult = pose->CurrentDetection();
    if (!landmarkResult) return;

    poseResult = OnPicture(*poseResult, options.detect.aspectMode, texture.size);
    if (debugView) ShowModelInput();
    if (landmarkResult->SegmentationTexture) ShowMask(*landmarkResult->SegmentationTexture);
    PoseTrackingSolution* resting = CameraInput::MainTracker();
    if (resting && landmarkResult->score > kLeastScore) resting->Draw(landmarkResult->viewportLandmarks);
}

// With the first picture rather than at the start, since a stand-in body needs no models.
bool CustomBlazePoseSample::LoadPipeline() {
    const PoseTrackingSolution* tracker = CameraInput::MainTracker();
    const platform::CameraTexture* camera = tracker ? tracker->source->CurrentTexture() : nullptr;
    const platform::CameraClock clock = camera ? camera->Clock() : platform::CameraClock::Simulated;
    try {
        if (!pose && !loadFailure_) pose.emplace(WithThreads(options, clock));
    } catch (const platform::ModelError& error) {
        loadFailure_ = error.what();
    }
    platform::CameraFeed* feed = platform::CameraFeed::Of(*Platform().body);
    if (feed && loadFailure_) feed->Report({platform::camera_problem::kBadModel, *loadFailure_});
    return pose.has_value();
}

void CustomBlazePoseSample::ShowModelInput() {
    PoseLandmarkDetect& model = pose->LandmarkModel();
    std::vector<std::uint8_t> pixels;
    for (const float value : model.InputPicture())
        pixels.push_back(static_cast<std::uint8_t>(255 * Clamp01(value)));
    input_->SetPixels(model.InputPictureSize().x, model.InputPictureSize().y, pixels);
    debugView->sprite = input_;
}

void CustomBlazePoseSample::ShowMask(const PersonMask& mask) {
    mask_->SetPixels(mask.size.x, mask.size.y, mask.coverage);
    if (segmentationView) segmentationView->sprite = mask_;
    if (!segmentPlane) return;
    segmentPlane->sprite = mask_;
    segmentPlane->size = containerView->Size();
}

}  // namespace trellis
