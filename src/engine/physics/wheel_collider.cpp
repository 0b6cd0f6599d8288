/*
 * Lists a wheel with the body above it for as long as the wheel is enabled.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/rigidbody.h"

namespace trellis {

void WheelCollider::OnEnable() {
    body_ = object.GetInParents<Rigidbody>();
    if (!body_) return LogError("The wheel {} has no body above it", object.Path());
    body_->wheels_.push_back(this);
}

void WheelCollider::OnDisable() {
    grounded_ = false;
    // Empty if no body was found.
    if (body_) std::erase(body_->wheels_, this);
}

}  // namespace trellis
