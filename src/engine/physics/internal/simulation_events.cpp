/*
 * Turns the solid contacts and trigger overlaps of a step into enter, stay and exit events. Report
 * and FindTriggers both append to found_ in no particular order. MergeFound then sorts that list
 * and leaves one touch a pair, and Announce compares it with touches_, the result of the step
 * before, and swaps the two. Both lists must be sorted by ids before Announce, because Holds looks
 * pairs up by bisection.
 */
#include <algorithm>

#include "engine/physics/internal/simulation.h"

namespace trellis::physics {
namespace {

constexpr float kLeastStride = 0.01F;
constexpr float kMostStrides = 32;

bool CanTrigger(const ColliderProxy& a, const ColliderProxy& b) {
    // Two colliders without a body are not of one body, hence the test for null.
    if (&a.object == &b.object || (a.body && a.body == b.body)) return false;
    if (a.trigger && b.trigger) return true;
    // Two triggers meet even if both are scenery, but a trigger and a solid need at least one that
    // is not.
    return (a.trigger || b.trigger) && !(a.IsScenery() && b.IsScenery());
}

Touch MakeTouch(const ColliderProxy& a, const ColliderProxy& b, const ContactPoint& contact) {
    // The contact turns round with the pair: ids 7 and 3 are stored as 3 and 7, with the normal
    // negated, so it is still seen from the first.
    if (a.id > b.id) return MakeTouch(b, a, contact.Reversed());
    return {{a.id, b.id}, &a.collider, &b.collider, a.trigger || b.trigger, contact};
}

bool Holds(const std::vector<Touch>& touches, const Touch& touch) {
    const auto found = std::ranges::lower_bound(touches, touch.ids, {}, &Touch::ids);
    // A pair that changes between solid and trigger counts as another touch, so the old kind exits
    // and the new one enters.
    return found != touches.end() && found->ids == touch.ids && found->trigger == touch.trigger;
}

}  // namespace

void Simulation::Report(const ColliderProxy& a, const ColliderProxy& b, const ContactPoint& contact) {
    found_.push_back(MakeTouch(a, b, contact));
}

const ColliderProxy* Simulation::LiveProxy(const Handle<ColliderBase>& collider, std::uint64_t id) {
    // The id must match too, or a collider that now has a different proxy would pass for the one
    // in the touch.
    return collider && collider->proxy_ && collider->proxy_->id == id ? collider->proxy_ : nullptr;
}

// Only colliders that changed are tested; what held between the others still holds.
void Simulation::FindTriggers() {
    for (const Touch& touch : touches_) {
        if (!touch.trigger) continue;
        const ColliderProxy* first = LiveProxy(touch.first, touch.ids.first);
        const ColliderProxy* second = LiveProxy(touch.second, touch.ids.second);
        if (first && second && !first->changed_ && !second->changed_) found_.push_back(touch);
    }
    const bool anyTrigger = std::ranges::any_of(colliders_, &ColliderProxy::trigger);
    for (const auto& proxy : colliders_) {
        if (anyTrigger && proxy->changed_) FindTriggersOf(*proxy);
        // Cleared right after its own turn. If A and B both changed, A skips B, then B finds A
        // unchanged and tests the pair, so it is found once.
        proxy->changed_ = false;
    }
    // The sweeps need a loop of their own, when all flags are clear, since FindTriggersOf skips
    // changed neighbours. For the same reason the swept are marked only after the loop.
    std::vector<ColliderProxy*> swept;
    for (const auto& proxy : colliders_) {
        if (anyTrigger && proxy->body && FindTriggersPassedBy(*proxy)) swept.push_back(proxy.get());
    }
    // What they only passed must be tested again even if they now stand still.
    for (ColliderProxy* proxy : swept) proxy->changed_ = true;
}

void Simulation::FindTriggersOf(const ColliderProxy& proxy) {
    for (const ColliderProxy* other : tree_.Near(proxy.WorldBounds())) {
        // A neighbour that has changed too tests the pair in its own turn.
        if (other->changed_ || !CanTrigger(proxy, *other) || !LayersMeet(proxy, *other)) continue;
        if (proxy.Overlaps(*other)) found_.push_back(MakeTouch(proxy, *other, {}));
    }
}

// A body that goes further in a step than it is thick is also tested along its way; tells whether it was.
bool Simulation::FindTriggersPassedBy(ColliderProxy& proxy) {
    const Vec3 travel = proxy.body->Travel();
    if (travel == Vec3()) return false;
    // The floor keeps a flat box from dividing by zero below.
    const Vec3 size = glm::max(proxy.WorldBounds().Size(), kLeastStride);
    // Travel is measured in box sizes, axis by axis. Moving 3 along x with a size of 1 gives 3
    // strides, so the places 1 and 2 short of the end are tested.
    const int strides = static_cast<int>(std::min(std::ceil(glm::length(travel / size)), kMostStrides));
    if (strides < 2) return false;
    const Vec3 end = proxy.pose.position;
    for (int i = 1; i < strides; ++i) {
        proxy.pose.position = end - travel * (static_cast<float>(i) / strides);
        proxy.Follow();
        FindTriggersOf(proxy);
    }
    // The pose was only borrowed for the tests; without this the collider would stay at its last
    // sample.
    proxy.pose.position = end;
    proxy.Follow();
    return true;
}

// Leaves one touch a pair: the point that pushed hardest, with the impulse of all.
void Simulation::MergeFound() {
    std::erase_if(found_,
                  [&](const Touch& touch) { return touch.contact.nearMiss && !Holds(touches_, touch); });
    // The strongest comes first within a pair, so the loop below keeps its point: impulses 5, 2
    // and 1 become one touch with 8.
    std::ranges::stable_sort(found_, [](const Touch& a, const Touch& b) {
        return a.ids != b.ids ? a.ids < b.ids : a.contact.impulse > b.contact.impulse;
    });
    std::size_t count = 0;
    for (const Touch& touch : found_) {
        if (count > 0 && found_[count - 1].ids == touch.ids) {
            found_[count - 1].contact.impulse += touch.contact.impulse;
        } else {
            found_[count++] = touch;
        }
    }
    found_.resize(count);
}

void Simulation::Announce() {
    for (const Touch& touch : touches_) {
        if (!Holds(found_, touch)) Announce(touch, TouchPhase::Exit);
    }
    // A touch that could not begin is forgotten, so that no exit comes without an entry.
    std::erase_if(found_, [&](const Touch& touch) {
        // A refused pair is missing from touches_ in the next step, so its entry is tried again if
        // it is still found.
        if (!Holds(touches_, touch)) return !Announce(touch, TouchPhase::Enter);
        Announce(touch, TouchPhase::Stay);
        return false;
    });
    touches_.swap(found_);
    found_.clear();
}

bool Simulation::Announce(const Touch& touch, TouchPhase phase) {
    if (!touch.first || !touch.second) return false;
    ColliderBase& first = *touch.first;
    ColliderBase& second = *touch.second;
    const bool live = LiveProxy(touch.first, touch.ids.first) && LiveProxy(touch.second, touch.ids.second) &&
                      !first.object.IsDestroyPending() && !second.object.IsDestroyPending();
    // An exit still goes out for a collider that is disabled or about to be destroyed, provided
    // both still exist.
    if (phase != TouchPhase::Exit && !live) return false;

    for (const ContactEvent& event : {ContactEvent{first, second, touch.trigger, phase, touch.contact},
                                      {second, first, touch.trigger, phase, touch.contact.Reversed()}}) {
        Object& object = event.own.object;
        const BodyProxy* body = NearestBody(object);
        Object& bodyObject = body ? body->object : object;
        Deliver(object, event);
        // A body on the collider's own object has already been told.
        if (&bodyObject != &object) Deliver(bodyObject, event);
    }
    return true;
}

}  // namespace trellis::physics
