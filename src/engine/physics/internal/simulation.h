#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/internal/collider_tree.h"
#include "engine/physics/internal/touch.h"
#include "engine/physics/physics_base.h"

namespace trellis::physics {

// Keeps a solver in step with the scene, and does all that is the same in 2D and 3D: ownership of
// colliders, layers, triggers, queries and events. Changes are noticed lazily, at a step or a query.
class Simulation {
public:
    Simulation();
    virtual ~Simulation() = default;

    ColliderProxy& Add(ColliderBase& collider);
    BodyProxy& Add(BodyBase& body);
    void Remove(ColliderProxy& proxy);
    void Remove(BodyProxy& proxy);
    BodyProxy* NearestBody(const Object& object) const;

    void SetLayersMeet(int first, int second, bool meet);
    bool LayersMeet(const ColliderProxy& a, const ColliderProxy& b) const;

    // Brings every proxy up to date with its component and its transform.
    void Sync();
    void Step();
    // Sets the bodies' transforms `blend` (0..1) of the way through the last step.
    void ShowPoses(float blend);

    // Nearest first.
    std::vector<RayHit> CastRay(Vec3 origin, Vec3 direction, float length, QueryFilter filter);
    std::vector<ColliderProxy*> Within(Vec3 center, float radius, QueryFilter filter);

    // Notes a solid contact during Solve. Several reports of one pair add up.
    void Report(const ColliderProxy& a, const ColliderProxy& b, const ContactPoint& contact);

protected:
    virtual std::unique_ptr<ColliderProxy> MakeProxy(ColliderBase& collider) = 0;
    virtual std::unique_ptr<BodyProxy> MakeProxy(BodyBase& body) = 0;
    // Moves the bodies that are not kinematic through one step.
    virtual void Solve() = 0;
    virtual void Deliver(Object& receiver, const ContactEvent& event) = 0;

    const std::vector<std::unique_ptr<BodyProxy>>& Bodies() const { return bodies_; }

private:
    void Refresh(ColliderProxy& proxy);
    void SetCarrier(ColliderProxy& proxy, BodyProxy* carrier);
    void GlideLoneColliders();
    void WriteTransforms(float blend);

    void FindTriggers();
    void FindTriggersOf(const ColliderProxy& proxy);
    bool FindTriggersPassedBy(ColliderProxy& proxy);
    void MergeFound();
    void Announce();
    bool Announce(const Touch& touch, TouchPhase phase);
    static const ColliderProxy* LiveProxy(const Handle<ColliderBase>& collider, std::uint64_t id);

    std::vector<std::unique_ptr<ColliderProxy>> colliders_;
    std::vector<std::unique_ptr<BodyProxy>> bodies_;
    std::unordered_map<const Object*, BodyProxy*> bodyOn_;
    ColliderTree tree_;
    std::array<std::uint32_t, 32> layerMasks_;
    std::uint64_t nextId_ = 0;
    bool bodiesChanged_ = false;
    // The last step's touches and this step's, each in the order of its ids.
    std::vector<Touch> touches_;
    std::vector<Touch> found_;
};

}  // namespace trellis::physics
