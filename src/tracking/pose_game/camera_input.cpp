/*
 * Polls the main tracker's camera texture at each update and raises the event when the newest
 * frame differs from the one seen before. Without a tracker, a texture or a frame nothing happens.
 */
#include "tracking/pose_game/camera_input.h"

#include "tracking/motion_module_v2.h"
#include "tracking/source/pose_tracking_solution.h"

namespace trellis {

PoseTrackingSolution* CameraInput::MainTracker() {
    const Handle<MotionModuleV2> motion = MotionModuleV2::Instance;
    return motion ? motion->_trackingPointsParent->Get<PoseTrackingSolution>() : nullptr;
}

void CameraInput::OnUpdate() {
    const PoseTrackingSolution* tracker = MainTracker();
    const platform::CameraTexture* texture = tracker ? tracker->source->CurrentTexture() : nullptr;
    const platform::FramePtr frame = texture ? texture->Newest() : nullptr;
    // The exchange stores the new frame and yields the old one, so updates that find the same
    // frame again raise nothing.
    if (frame && std::exchange(last_, frame) != frame) onTextureUpdate.Raise(*frame);
}

void CameraInput::SwitchCamera() {
    PoseTrackingSolution* tracker = MainTracker();
    if (tracker && !tracker->source->IsFrontFacing()) tracker->SwitchCamera();
}

}  // namespace trellis
