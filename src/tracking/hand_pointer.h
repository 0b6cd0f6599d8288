#pragma once

#include "engine/scene/component.h"

namespace trellis {

// The player's size: from neck to pelvis, in body-point units.
float MeasureTorso();

// Moves its object, whose origin is the middle of an interface canvas, as a pointer for the right hand.
// The hand is measured from its shoulder and in torso lengths, so that adult and child reach the whole
// screen from wherever they stand. A hanging or untracked hand leaves the pointer below the screen.
class HandPointer : public Component {
public:
    void OnEnable() override;
    void OnUpdate() override;

private:
    Vec3 Target() const;

    float torsoLength_ = 0;
    Vec3 velocity_{0};
};

}  // namespace trellis
