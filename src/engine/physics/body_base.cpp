/*
 * Ties a body to its proxy in the simulation, which it holds from OnEnable to OnDisable; a null
 * proxy_ tells the other methods that the body takes no part, and positions then come from the
 * object.
 */
#include "engine/physics/body_base.h"

#include "engine/physics/internal/simulation.h"

namespace trellis {

void BodyBase::OnEnable() {
    proxy_ = &Space().Add(*this);
}

void BodyBase::OnDisable() {
    Space().Remove(*std::exchange(proxy_, nullptr));
    // Pushes and moves still waiting would otherwise act after the body is enabled again.
    pushes_.clear();
    nextPosition_.reset();
    nextRotation_.reset();
}

Vec3 BodyBase::SimulatedPosition() const {
    if (!proxy_) return object.Position();
    proxy_->ReadTransform();
    return proxy_->pose.position;
}

Quat BodyBase::SimulatedRotation() const {
    if (!proxy_) return object.Rotation();
    proxy_->ReadTransform();
    return proxy_->pose.rotation;
}

physics::BodyProxy* BodyBase::SyncedProxy() const {
    if (proxy_) Space().Sync();
    return proxy_;
}

}  // namespace trellis
