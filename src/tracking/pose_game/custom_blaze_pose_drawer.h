#pragma once

#include "engine/ui/rect_transform.h"
#include "tracking/pose/pose_landmark_detect.h"

namespace trellis {

// Turns the pipeline's results into points of the world, over the rectangle of the camera picture.
class CustomBlazePoseDrawer {
public:
    // The detection is drawn below `overlay`; null draws none.
    CustomBlazePoseDrawer(RectTransform& container, Object* overlay)
        : container_(container), overlay_(overlay) {}

    // The detection's box and keypoints, for finding faults. They must be normalized to the picture.
    void DrawPoseResult(const std::optional<PoseDetection>& result);
    // Hands the landmarks to the MotionModule, which applies a visibility threshold of its own.
    void DrawLandmarkResult(const PoseLandmarkResult& result, float visibilityThreshold, float zOffset);

private:
    Vec3 ViewportToWorld(Vec2 point) const;
    void DrawBar(Vec2 from, Vec2 to, float thickness);

    Handle<RectTransform> container_;
    Handle<Object> overlay_;
    int barsDrawn_ = 0;
    Landmarks viewportLandmarks;
};

}  // namespace trellis
