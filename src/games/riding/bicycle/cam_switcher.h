#pragma once

#include "engine/scene/component.h"

namespace trellis::Bicycle {

// The camera that follows the bike, easing from wherever it stands when it is enabled.
class camSwitcher : public Component {
public:
    void OnLateUpdate() override;
    // Puts the camera `dist` from the target, looking along `yaw`, at the world height `y`.
    void Place(float yaw, float y) const;

    Handle<Object> backCamera;
    Handle<Object> cameraTarget;
    float dist = 3;
    float height = 1;  // Also a tenth of the degrees that it looks down.
    float currentTargetAngle = 0;
};

}  // namespace trellis::Bicycle
