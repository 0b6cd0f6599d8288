#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "tracking/pose/blaze_pose.h"
#include "tracking/pose_game/camera_input.h"
#include "tracking/pose_game/custom_blaze_pose_drawer.h"

namespace trellis {

// Runs the pose pipeline on the main thread, once for each frame of its object's CameraInput, and hands
// the landmarks to the MotionModule. The main tracker rests meanwhile and gets these landmarks too, so
// the hand still works the buttons.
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
    Sequence Begin();
    bool LoadPipeline();
    void ShowModelInput();
    void ShowMask(const PersonMask& mask);

    std::optional<BlazePose> pose;
    std::optional<std::string> loadFailure_;
    // Normalized to the picture.
    std::optional<PoseDetection> poseResult;
    // Owned by the pipeline.
    const PoseLandmarkResult* landmarkResult = nullptr;
    std::optional<CustomBlazePoseDrawer> drawer;
    std::shared_ptr<Texture> input_ = Texture::FromPixels(1, 1, {}, {.format = PixelFormat::Rgb});
    std::shared_ptr<Texture> mask_ = Texture::FromPixels(1, 1, {}, {.format = PixelFormat::Alpha});
};

}  // namespace trellis
