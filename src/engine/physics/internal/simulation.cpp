/*
 * Keeps proxies of scene colliders and bodies up to date and runs the step around a solver that is
 * called through Solve. Changes are only marked when they happen, by flags and transform versions;
 * Sync later compares these, refreshes the colliders concerned and then rebuilds the bodies whose
 * parts changed. A step begins the bodies, syncs, glides lone colliders, solves, writes the
 * transforms, syncs again and then looks for triggers. Ray and sphere queries sync first too, so
 * they see what the game has changed since the last step.
 */
#include "engine/physics/internal/simulation.h"

#include <algorithm>

namespace trellis::physics {
namespace {

// A collider that jumps faster than this, in units a second, was put there and carries nothing along.
constexpr float kFastestGlide = 100;
constexpr float kLongestRay = 1e5F;

bool Sees(QueryFilter filter, const ColliderProxy& proxy) {
    // The shift binds tighter than the mask: layer 3 is seen when bit 3 of the filter is set.
    return (filter.layers >> proxy.layer & 1) && !(filter.ignoreTriggers && proxy.trigger);
}

bool Resembles(Vec3 a, Vec3 b) {
    constexpr float kRounding = 1e-5F;
    // Relative to the first vector, so a length of 100 allows 0.001, while a zero vector resembles
    // only zero.
    return glm::length(a - b) <= kRounding * glm::length(a);
}

// From the local transforms, so that the result does not change by rounding while the body moves.
Pose PoseWithin(const Object& part, const Object& whole) {
    Pose pose;
    // `whole` must be `part` itself or one of its ancestors, or the walk would run off the root. A
    // part at 2 under a link at 1 with scale 3 comes out at 1 + 3 * 2 = 7.
    for (const Object* link = &part; link != &whole; link = link->Parent()) {
        pose.position = link->LocalPosition() + link->LocalRotation() * (link->LocalScale() * pose.position);
        pose.rotation = link->LocalRotation() * pose.rotation;
    }
    pose.position *= whole.WorldScale();
    return pose;
}

Motion MotionBetween(const Pose& from, const Pose& to) {
    Quat turn = to.rotation * glm::inverse(from.rotation);
    // Picks the shorter way round, so that a turn of 350 degrees counts as 10 the other way.
    if (turn.w < 0) turn = -turn;
    const Vec3 axis(turn.x, turn.y, turn.z);
    const float sine = glm::length(axis);
    // The vector part holds the sine of half the angle, hence the doubling. For a quarter turn
    // sine and w are both about 0.707, which gives 45 degrees and then 90. Without a turn there is
    // no axis to divide by.
    const Vec3 angle = sine > 0 ? axis / sine * 2.F * std::atan2(sine, turn.w) : Vec3();
    return {(to.position - from.position) / Clock::kFixedStep, angle / Clock::kFixedStep};
}

template <class Proxy>
void Erase(std::vector<std::unique_ptr<Proxy>>& proxies, const Proxy& proxy) {
    // The proxy must be in the list, as erasing the end is undefined. It is destroyed here, so the
    // reference is dead afterwards.
    proxies.erase(std::ranges::find(proxies, &proxy, &std::unique_ptr<Proxy>::get));
}

}  // namespace

Simulation::Simulation() {
    // At first all layers meet each other, except the interface layer, which meets only itself.
    layerMasks_.fill(~(1u << kInterfaceLayer));
    layerMasks_[kInterfaceLayer] = 1u << kInterfaceLayer;
}

ColliderProxy& Simulation::Add(ColliderBase& collider) {
    ColliderProxy& proxy = *colliders_.emplace_back(MakeProxy(collider));
    proxy.id = nextId_++;
    return proxy;
}

BodyProxy& Simulation::Add(BodyBase& body) {
    BodyProxy& proxy = *bodies_.emplace_back(MakeProxy(body));
    bodyOn_[&proxy.object] = &proxy;
    // The new body may now be the nearest one for colliders whose own transforms have not changed,
    // so the next Sync must refresh them all.
    bodiesChanged_ = true;
    return proxy;
}

void Simulation::Remove(ColliderProxy& proxy) {
    // The body's list and the tree both hold plain pointers to the proxy, so they must let go
    // before it is destroyed.
    SetCarrier(proxy, nullptr);
    tree_.Remove(proxy);
    Erase(colliders_, proxy);
}

void Simulation::Remove(BodyProxy& proxy) {
    for (const auto& collider : colliders_) {
        if (collider->body != &proxy) continue;
        // The list of parts goes away with the body, so there is no need for SetCarrier. Marking
        // the collider as reshaped makes the next Sync look for another body further up.
        collider->body = collider->carrier = nullptr;
        collider->reshaped = true;
    }
    bodyOn_.erase(&proxy.object);
    Erase(bodies_, proxy);
}

BodyProxy* Simulation::NearestBody(const Object& object) const {
    // Starts at the object itself, so a body there comes before one on a parent.
    for (const Object* link = &object; link; link = link->Parent()) {
        if (const auto found = bodyOn_.find(link); found != bodyOn_.end()) return found->second;
    }
    return nullptr;
}

void Simulation::SetLayersMeet(int first, int second, bool meet) {
    // Sets the bit in both rows, so that LayersMeet gives the same answer whichever collider comes
    // first.
    for (const auto& [row, column] : {std::pair(first, second), std::pair(second, first)}) {
        std::uint32_t& mask = layerMasks_.at(row);
        mask = meet ? mask | 1u << column : mask & ~(1u << column);
    }
    for (const auto& collider : colliders_) collider->changed_ = true;
}

bool Simulation::LayersMeet(const ColliderProxy& a, const ColliderProxy& b) const {
    return layerMasks_[a.layer] >> b.layer & 1;
}

void Simulation::Sync() {
    for (const auto& body : bodies_) {
        if (body->kinematic == body->body.isKinematic) continue;
        body->kinematic = body->body.isKinematic;
        // Colliders have a carrier only while the body is not kinematic, so a switch affects them
        // as well as the body.
        bodiesChanged_ = body->partsChanged = true;
    }
    for (const auto& proxy : colliders_) {
        if (bodiesChanged_ || proxy->reshaped || proxy->version_ != proxy->object.TransformVersion() ||
            proxy->trigger != proxy->collider.isTrigger || proxy->layer != proxy->object.layer) {
            Refresh(*proxy);
        }
    }
    bodiesChanged_ = false;
    // Must follow the colliders, whose refresh changes the lists of parts. A body with several
    // changed parts is still rebuilt only once.
    for (const auto& body : bodies_) {
        if (std::exchange(body->partsChanged, false)) body->Rebuild();
    }
}

void Simulation::Refresh(ColliderProxy& proxy) {
    const Object& object = proxy.object;
    // A proxy gets its leaf at the end of its first refresh.
    const bool isNew = !proxy.leaf_;
    Pose pose{object.Position(), object.Rotation()};
    Vec3 scale = object.WorldScale();
    // A lost body point must not poison the solver: the collider waits where it was.
    const bool finite = IsFinite(pose.position + scale) && std::isfinite(glm::length(pose.rotation));
    if (!finite) std::tie(pose, scale) = std::pair(proxy.pose, proxy.scale);

    BodyProxy* body = NearestBody(object);
    const bool trigger = proxy.collider.isTrigger;
    // Triggers and the solid colliders of kinematic bodies get no carrier.
    BodyProxy* carrier = body && !body->kinematic && !trigger ? body : nullptr;
    const Pose onCarrier = carrier && finite ? PoseWithin(object, carrier->object) : Pose();
    const bool moved = pose != proxy.pose;
    const bool rebuild = proxy.reshaped || trigger != proxy.trigger || carrier != proxy.carrier ||
                         !Resembles(scale, proxy.scale) || onCarrier.rotation != proxy.onCarrier.rotation ||
                         !Resembles(onCarrier.position, proxy.onCarrier.position);
    // Added to what is already marked, because several refreshes can happen before a step makes
    // use of it.
    proxy.changed_ |= moved || rebuild || body != proxy.body || proxy.layer != object.layer;
    proxy.collider.hasMoved_ |= moved && !isNew;
    proxy.version_ = object.TransformVersion();
    proxy.layer = object.layer;
    proxy.body = body;
    proxy.pose = pose;
    // Keeps a new collider from seeming to glide in from elsewhere. The test still sees the old
    // carrier and trigger state, so a collider just released from a body also starts from where it
    // is now.
    if (isNew || !proxy.StandsAlone()) proxy.stepStart_ = pose;
    if (rebuild) {
        SetCarrier(proxy, carrier);
        proxy.onCarrier = onCarrier;
        proxy.scale = scale;
        proxy.trigger = trigger;
        proxy.reshaped = false;
        proxy.Rebuild();
    }
    // The geometry must be in place before the tree asks for its bounds.
    if (moved) proxy.Follow();
    if (moved || rebuild) tree_.Place(proxy);
}

void Simulation::SetCarrier(ColliderProxy& proxy, BodyProxy* carrier) {
    // Both the old and the new carrier are marked, since one loses a part and the other gains it.
    if (proxy.carrier) {
        std::erase(proxy.carrier->parts, &proxy);
        proxy.carrier->partsChanged = true;
    }
    proxy.carrier = carrier;
    if (carrier) {
        carrier->parts.push_back(&proxy);
        carrier->partsChanged = true;
    }
}

void Simulation::Step() {
    for (const auto& body : bodies_) body->BeginStep();
    Sync();
    GlideLoneColliders();
    // With no body for the solver to move, which includes having none at all, the solver and the
    // second Sync are left out.
    if (!std::ranges::all_of(bodies_, &BodyProxy::kinematic)) {
        Solve();
        WriteTransforms(1);
        Sync();
    }
    FindTriggers();
    MergeFound();
    Announce();
}

void Simulation::GlideLoneColliders() {
    for (const auto& proxy : colliders_) {
        // A collider that glided in the last step is handled once more after it stops, so that the
        // solver is told of zero motion.
        if (!(proxy->changed_ || proxy->gliding_) || !proxy->StandsAlone()) continue;
        const Motion motion = MotionBetween(proxy->stepStart_, proxy->pose);
        proxy->gliding_ = proxy->stepStart_ != proxy->pose && glm::length(motion.velocity) < kFastestGlide;
        proxy->Glide(proxy->gliding_ ? proxy->stepStart_ : proxy->pose, proxy->gliding_ ? motion : Motion());
        proxy->stepStart_ = proxy->pose;
    }
}

void Simulation::ShowPoses(float blend) {
    // Reading first keeps changes made by the game since the last step from being overwritten.
    for (const auto& body : bodies_) body->ReadTransform();
    WriteTransforms(blend);
}

// A body below another is dragged along when that one is written, and must then be put back.
void Simulation::WriteTransforms(float blend) {
    for (const auto& body : bodies_) {
        if (body->IsDriving()) body->WriteTransform(blend);
    }
    // If a child is written before its parent, writing the parent moves the child again. Passes
    // repeat until one finds nothing displaced, which lets corrections work their way down a chain
    // of bodies.
    for (bool again = true; std::exchange(again, false);) {
        for (const auto& body : bodies_) {
            if (!body->IsDriving() || !body->IsDisplaced()) continue;
            body->WriteTransform(blend);
            again = true;
        }
    }
}

std::vector<RayHit> Simulation::CastRay(Vec3 origin, Vec3 direction, float length, QueryFilter filter) {
    direction = glm::normalize(direction);
    length = std::min(length, kLongestRay);
    // A direction of zero length becomes NaN when normalized and is caught here. The negated
    // comparison also refuses a length that is NaN, while an infinite one has already been cut to
    // the longest ray.
    if (!IsFinite(origin + direction) || !(length > 0)) return {};
    Sync();
    std::vector<RayHit> hits;
    for (const ColliderProxy* proxy : tree_.Along(origin, origin + direction * length)) {
        if (!Sees(filter, *proxy)) continue;
        if (const auto hit = proxy->CastRay(origin, direction, length)) hits.push_back(*hit);
    }
    // Stable, so hits at equal distance stay in the order of their ids. WheelContact::Find relies
    // on the nearest being first.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<ColliderProxy*> Simulation::Within(Vec3 center, float radius, QueryFilter filter) {
    if (!IsFinite(center + radius)) return {};
    Sync();
    std::vector<ColliderProxy*> found = tree_.Near({center - radius, center + radius});
    // The tree compares only padded boxes, so the exact shape is tested here.
    std::erase_if(found, [&](const ColliderProxy* proxy) {
        return !Sees(filter, *proxy) || !proxy->IsWithin(center, radius);
    });
    return found;
}

}  // namespace trellis::physics
