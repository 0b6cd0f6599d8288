#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace trellis::ShiftTheShape {

// A wall or a gem on its way down the track.
class Obstacle : public Component {
public:
    void OnStart() override { Run(Begin()); }
    void OnLateUpdate() override;
    // Makes one wall in three a block to jump over.
    void RandomToJump();

    bool IsHurdle() const { return jumpCube && jumpCube->IsActive(); }

    float speed = 0;
    bool crossed = false;
    // Once its door has been sized.
    Event<> shaped;

    // Scene data; a gem has neither.
    Handle<Object> door;
    Handle<Object> jumpCube;

private:
    Sequence Begin();
};

}  // namespace trellis::ShiftTheShape
