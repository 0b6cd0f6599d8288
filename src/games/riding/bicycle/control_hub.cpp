/*
 * Turns pushes of the pedals and tilts of the shoulders into the power, steering and lean that the
 * bike reads. Pushes weaken as they follow one another, and each half second without one takes a
 * little power away and restores some strength to the next.
 */
#include "games/riding/bicycle/control_hub.h"

namespace trellis::Bicycle {
namespace {

constexpr float kEnoughPower = 0.8F;
constexpr float kPowerStep = 0.02F;
constexpr float kCoastingSeconds = 0.5F;
constexpr float kTiltPerSteer = 20;
constexpr float kTiltPerShift = 35;
constexpr float kMostShift = 0.85F;

}  // namespace

controlHub& controlHub::Of(const Component& part) {
    return part.object.SceneRoot().Find(kObjectName)->Require<controlHub>();
}

void controlHub::GameStart() {
    startAcceleration = acceleration;
    Run(CheckCoasting());
}

void controlHub::Accelerate() {
    isPaddling = true;
    // From the default 0.3, three pushes give 0.3, 0.58 and 0.84; a fourth adds nothing until
    // coasting brings the power under 0.8.
    if (Vertical < kEnoughPower) {
        Vertical += acceleration;
        if (acceleration > kPowerStep) acceleration -= kPowerStep;
    }
    pedalled.Raise();
}

void controlHub::Brake() {
    if (Vertical <= kPowerStep) return;
    Vertical -= kPowerStep;
    if (acceleration < startAcceleration) acceleration += kPowerStep;
}

void controlHub::SetAngle(float angle) {
    // From 0, a steady tilt of 20 gives 10, 15, 17.5, so a single stray reading counts by half.
    tempAngle = (tempAngle + angle) / 2;
    Horizontal = tempAngle / kTiltPerSteer;
    HorizontalMassShift = Clamp(tempAngle / kTiltPerShift, -kMostShift, kMostShift);
}

Sequence controlHub::CheckCoasting() {
    for (;;) {
        co_await Seconds(kCoastingSeconds);
        if (!std::exchange(isPaddling, false)) Brake();
    }
}

}  // namespace trellis::Bicycle
