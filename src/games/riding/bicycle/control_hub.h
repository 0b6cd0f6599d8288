#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace trellis::Bicycle {

// What the player asks of the bike. Its parts find it on the object of this name.
class controlHub : public Component {
public:
    static constexpr const char* kObjectName = "gameScenario";

    static controlHub& Of(const Component& part);

    // Starts the coasting check.
    void GameStart();
    // One push of the pedals, weaker than the last.
    void Accelerate();
    // One step of coasting.
    void Brake();
    // Goes half the way to a tilt of the shoulders, in degrees to the right.
    void SetAngle(float angle);

    float Vertical = 0;             // Pedalling power, from 0 to about 1.1.
    float Horizontal = 0;           // Steering: 1 at a tilt of 20 degrees, and not limited.
    float HorizontalMassShift = 0;  // The rider's lean, -0.85 to 0.85.
    float acceleration = 0.3F;
    float startAcceleration = 0;
    bool isPaddling = false;
    float tempAngle = 0;

    Event<> pedalled;

private:
    Sequence CheckCoasting();
};

}  // namespace trellis::Bicycle
