/*
 * Gives a collider its proxy while it is enabled, and passes changes of centre or shape on to it
 * as a flag.
 */
#include "engine/physics/collider_base.h"

#include "engine/physics/body_base.h"
#include "engine/physics/internal/simulation.h"

namespace trellis {

Bounds ColliderBase::WorldBounds() const {
    if (!proxy_) return {object.Position(), object.Position()};
    // Brings the simulation up to date first, so that the bounds do not lag behind recent changes.
    Space().Sync();
    return proxy_->WorldBounds();
}

void ColliderBase::OnEnable() {
    proxy_ = &Space().Add(*this);
}

void ColliderBase::OnDisable() {
    Space().Remove(*std::exchange(proxy_, nullptr));
}

void ColliderBase::SetLocalCenter(Vec3 center) {
    center_ = center;
    MarkReshaped();
}

void ColliderBase::MarkReshaped() {
    if (proxy_) proxy_->reshaped = true;
}

// Typed as Component so that the 3D and 2D colliders can each cast to their own body class.
Component* ColliderBase::NearestBody() const {
    physics::BodyProxy* body = Space().NearestBody(object);
    return body ? &body->body : nullptr;
}

}  // namespace trellis
