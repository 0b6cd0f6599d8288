/*
 * Feeds each enabled hand's position to that hand's own detector, so the two paths never mix, and
 * raises the same two events for either hand.
 */
#include "tracking/circle_gesture.h"

#include "tracking/motion_module_v2.h"

namespace trellis {

void HandCircles::DetectCircles() {
    if (_handCircleGestureR && _rightHand) Detect(right_, *_rightHand);
    if (_handCircleGestureL && _leftHand) Detect(left_, *_leftHand);
}

void HandCircles::Detect(CircleDetector& detector, const Object& hand) {
    const Circle circle = detector.Step(hand.Position());
    if (circle == Circle::Clockwise) onCircleClockwise.Raise();
    if (circle == Circle::Counterclockwise) onCircleCounterclockwise.Raise();
}

// The handles are taken once, so the module must already have its body points.
void CircleGesture::OnStart() {
    _leftHand = MotionModuleV2::Instance->_bodyPoints[BodyPointIndex::LeftWrist];
    _rightHand = MotionModuleV2::Instance->_bodyPoints[BodyPointIndex::RightWrist];
}

}  // namespace trellis
