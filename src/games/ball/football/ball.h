#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace trellis {
class Rigidbody;
}

namespace trellis::Football {

// Is kicked at the goal every seven real seconds for as long as it is shown, and judges each shot.
class Ball : public Component {
public:
    // A ball that has not passed this z when its shot is judged was saved.
    static constexpr float kGoalLineZ = 4.3F;
    static constexpr float kSecondsToKick = 1;

    void OnStart() override;

    Event<> placed;
    Event<> kicked;

    Handle<Object> camTransform;

private:
    Sequence ShootForEver();
    // Real seconds, but for those of a pause.
    Sequence UnpausedSeconds(float seconds);
    void Kick();
    void Judge();

    Handle<Rigidbody> rg;
    Vec3 startPos;
};

}  // namespace trellis::Football
