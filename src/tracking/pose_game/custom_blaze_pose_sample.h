#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "platform/camera/camera_texture.h"
#include "tracking/pose/blaze_pose.h"
#include "tracking/pose_game/camera_input.h"
#include "tracking/pose_game/custom_blaze_pose_drawer.h"
#include "tracking/source/graph_runner.h"

namespace trellis {

// Runs the pose pipeline once for each frame of its object's CameraInput, and hands the landmarks to the
// MotionModule. The main tracker rests meanwhile and gets these landmarks too, so the hand still works the
// buttons. A camera of the wall clock has the models run on a thread of their own, on the newest frame as
// soon as the camera delivers it, and their landmarks are taken at the next update; a simulated one has
// them run at once, on the main thread.
class CustomBlazePoseSample : public Component {
public:
    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;
    void OnDestroy() override;

    void Invoke(const platform::Frame& texture);

    BlazePose::Options options;
    // Where the camera picture lies in the world. It keeps its height and takes the picture's aspect.
    Handle<RectTransform> containerView;
    // These four may be empty.
    Handle<Object> detectionOverlay;
    Handle<Image> debugView;
    Handle<Image> segmentationView;
    Handle<SpriteRenderer> segmentPlane;
    // Added to the landmarks' depth.
    float planeDistance = 0;
    float visibilityThreshold = 0.5F;

private:
    // What the models found in one frame.
    struct Found {
        glm::ivec2 size;
        const PoseLandmarkResult* landmarks = nullptr;  // Owned by the pipeline until the next frame.
        std::optional<PoseLandmarkResult> copied;       // For a frame of the models' thread.
        std::optional<PoseDetection> detection;
        // The frame's own.
        double seconds = 0;
        GraphTimes times;
    };

    Sequence Begin();
    bool LoadPipeline();
    void Load(platform::CameraClock clock);
    std::optional<std::string> LoadFailure();
    Found RunModels(const platform::Frame& texture, GraphTimes times);
    void Show(const Found& found);
    void Listen();
    void StopListening();
    // On the camera's thread.
    void Submit(platform::FramePtr frame);
    void Work(const std::stop_token& stop);
    void ShowModelInput();
    void ShowMask(const PersonMask& mask);

    std::optional<BlazePose> pose;
    // Normalized to the picture.
    std::optional<PoseDetection> poseResult;
    std::optional<PoseLandmarkResult> landmarkResult;

    // While the models have a thread, `pose` belongs to it.
    std::mutex mutex_;
    std::optional<std::string> loadFailure_;
    std::condition_variable_any arrived_;
    platform::FramePtr waiting_;
    double waitingSince_ = 0;
    std::optional<Found> found_;
    std::jthread worker_;
    std::shared_ptr<platform::CameraTexture> listened_;
    std::optional<CustomBlazePoseDrawer> drawer;
    std::shared_ptr<Texture> input_ = Texture::FromPixels(1, 1, {}, {.format = PixelFormat::Rgb});
    std::shared_ptr<Texture> mask_ = Texture::FromPixels(1, 1, {}, {.format = PixelFormat::Alpha});
};

}  // namespace trellis
