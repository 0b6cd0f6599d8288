#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "tracking/circle_detector.h"

namespace trellis {

// The part of a component that watches two hands for circles.
class HandCircles {
public:
    Handle<Object> _rightHand;
    Handle<Object> _leftHand;
    bool _handCircleGestureR = true;
    bool _handCircleGestureL = true;

    // As seen on the picture.
    Event<> onCircleClockwise;
    Event<> onCircleCounterclockwise;

protected:
    // Once a fixed step.
    void DetectCircles();

private:
    void Detect(CircleDetector& detector, const Object& hand);

    CircleDetector right_;
    CircleDetector left_;
};

// Raises events for the circles that the tracking module's wrists draw while this component is live.
class CircleGesture : public Component, public HandCircles {
public:
    void OnStart() override;
    void OnFixedUpdate() override { DetectCircles(); }
};

}  // namespace trellis
