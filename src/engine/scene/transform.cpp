/*
 * Keeps an object's pose relative to its parent and derives the world pose from it on demand.
 * Setters store local values and mark the object and everything below it stale; a later read
 * recomputes the cached pose, parents first. The world setters convert into the parent's space and
 * then use the local ones.
 */
#include "engine/scene/object.h"

namespace trellis {

Object& Object::SetLocalPosition(Vec3 position) {
    position_ = position;
    MarkStale();
    return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
    rotation_ = glm::normalize(rotation);
    MarkStale();
    return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
    scale_ = scale;
    MarkStale();
    return *this;
}

Quat Object::Rotation() const {
    if (stale_) UpdateWorldPose();
    return worldRotation_;
}

Vec3 Object::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

Object& Object::SetPosition(Vec3 position) {
    return SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Object& Object::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's rotation only because SetLocalRotation keeps rotations at
    // unit length.
    return SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Object& Object::LookAt(Vec3 point, Vec3 up) {
    return SetRotation(LookRotation(point - Position(), up));
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    // Undoes position, then rotation, then scale: at position 1 and scale 2, unrotated, world x 5
    // becomes 4, then 2.
    const Vec3 unscaled = glm::conjugate(rotation_) * (inParent - position_);
    // An object that is scaled to nothing, as in the first frame of popping in, has no inside.
    const auto divide = [](float value, float by) { return by == 0 ? 0 : value / by; };
    return {divide(unscaled.x, scale_.x), divide(unscaled.y, scale_.y), divide(unscaled.z, scale_.z)};
}

// Everything below a stale object is stale already.
void Object::MarkStale() {
    if (stale_) return;
    stale_ = true;
    for (Object* child : children_) child->MarkStale();
}

void Object::UpdateWorldPose() const {
    worldMatrix_ = ComposeMatrix(position_, rotation_, scale_);
    worldRotation_ = rotation_;
    if (parent_) {
        worldMatrix_ = parent_->WorldMatrix() * worldMatrix_;
        // Reads the parent's cache directly, so it relies on the WorldMatrix call above having
        // refreshed it.
        worldRotation_ = parent_->worldRotation_ * rotation_;
    }
    stale_ = false;
    ++version_;
}

}  // namespace trellis
