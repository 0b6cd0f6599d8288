#pragma once

#include "engine/scene/component.h"

namespace trellis {

// Removes its object `delayTime` scaled seconds after it starts.
class DelayDestroy : public Component {
public:
    explicit DelayDestroy(float seconds = 2) : delayTime(seconds) {}

    void OnStart() override { object.Destroy(delayTime); }

    float delayTime;
};

}  // namespace trellis
