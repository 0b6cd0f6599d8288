#pragma once

#include "engine/scene/component.h"

namespace trellis::Runner {

// Keeps its object behind and above a target, along the heading that it has.
class CameraFollow : public Component {
public:
    void OnLateUpdate() override;

    Handle<Object> target;
    float distance = 20;
    float height = 5;
    float heightDamping = 2;
    float lookAtHeight = 0;

private:
    float usedDistance_ = 0;
    float distanceVelocity_ = 0;
    bool placed_ = false;
};

}  // namespace trellis::Runner
