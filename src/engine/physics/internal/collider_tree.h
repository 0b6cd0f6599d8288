#pragma once

#include <memory>
#include <vector>

#include "engine/physics/internal/proxies.h"

struct btDbvt;

namespace trellis::physics {

// Finds the colliders whose bounds may meet a box or a line, in the order of their ids.
class ColliderTree {
public:
    ColliderTree();
    ~ColliderTree();

    // Adds the collider or brings its bounds up to date.
    void Place(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);

    std::vector<ColliderProxy*> Near(const Bounds& bounds) const;
    std::vector<ColliderProxy*> Along(Vec3 from, Vec3 to) const;

private:
    std::unique_ptr<btDbvt> tree_;
};

}  // namespace trellis::physics
