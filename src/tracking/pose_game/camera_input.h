#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/camera/frame.h"

namespace trellis {

class PoseTrackingSolution;

// The pose game's way to the camera, which the main tracker keeps open: a device cannot be opened twice.
class CameraInput : public Component {
public:
    // Null until the main tracking module has been switched on.
    static PoseTrackingSolution* MainTracker();

    void OnUpdate() override;

    // Changes to the other camera, unless this one already faces the player or is the only one.
    void SwitchCamera();

    // Once for each new frame.
    Event<const platform::Frame&> onTextureUpdate;

private:
    platform::FramePtr last_;
};

}  // namespace trellis
