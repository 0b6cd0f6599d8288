/*
 * Maps normalized picture points onto the container's rectangle in the world. Detections become
 * green bars, kept as children of the overlay and reused from call to call; landmarks go on to the
 * MotionModule and need no overlay.
 */
#include "tracking/pose_game/custom_blaze_pose_drawer.h"

#include "engine/render/sprite_renderer.h"
#include "tracking/pose_game/motion_module.h"

namespace trellis {
namespace {

constexpr Color kOverlayGreen{0, 1, 0};
constexpr float kBoxLineWidth = 0.02F;
constexpr float kKeypointSize = 0.05F;

}  // namespace

void CustomBlazePoseDrawer::DrawPoseResult(const std::optional<PoseDetection>& result) {
    if (!overlay_) return;
    barsDrawn_ = 0;
    // A box without width is skipped, though the keypoints are still drawn.
    if (result && result->rect.width > 0) {
        const auto [x, y, width, height] = result->rect;
        const Vec2 corners[] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
        for (int i = 0; i < 4; ++i) DrawBar(corners[i], corners[(i + 1) % 4], kBoxLineWidth);
    }
    if (result) {
        // A bar from a point to itself has only its thickness, which makes a square.
        for (const Vec2& keypoint : result->keypoints) DrawBar(keypoint, keypoint, kKeypointSize);
    }
    // Bars left over from a call that drew more are hidden, not removed.
    for (int i = 0; i < overlay_->ChildCount(); ++i) overlay_->Child(i).SetActive(i < barsDrawn_);
}

void CustomBlazePoseDrawer::DrawLandmarkResult(const PoseLandmarkResult& result,
                                               float /*visibilityThreshold*/, float zOffset) {
    for (int i = 0; i < kBodyPointCount; ++i) {
        const Vec4 landmark = result.viewportLandmarks[i];
        // Depth is added along the world's forward axis after the mapping, and the visibility in w
        // passes through unchanged.
        viewportLandmarks[i] = {ViewportToWorld(landmark) + kForward * (landmark.z + zOffset), landmark.w};
    }
    if (MotionModule* motion = MotionModule::Instance(container_->GetWorld()))
        motion->GetPositionsFromBlazePos(viewportLandmarks);
}

// The picture is shown mirrored.
Vec3 CustomBlazePoseDrawer::ViewportToWorld(Vec2 point) const {
    // Mirroring happens here alone, so callers pass unmirrored points: x 0.25 lands at 0.75 of the
    // width.
    return container_->object.TransformPoint({container_->LocalRect().PointAt({1 - point.x, point.y}), 0});
}

// Level or upright, between points with y from the top.
void CustomBlazePoseDrawer::DrawBar(Vec2 from, Vec2 to, float thickness) {
    if (barsDrawn_ == overlay_->ChildCount())
        overlay_->AddChild("Bar").Add<SpriteRenderer>().color = kOverlayGreen;
    // ViewportToWorld takes y from the bottom, so 0.2 from the top becomes 0.8.
    const Vec3 a = ViewportToWorld({from.x, 1 - from.y});
    const Vec3 b = ViewportToWorld({to.x, 1 - to.y});
    Object& bar = overlay_->Child(barsDrawn_++).SetPosition((a + b) / 2.F);
    // The thickness reaches half its width past both ends, which closes the box's corners. The
    // absolute value is needed because mirroring can swap the ends. A slanting line would come out
    // as a filled rectangle.
    bar.Require<SpriteRenderer>().size = Vec2(glm::abs(b - a)) + thickness;
}

}  // namespace trellis
