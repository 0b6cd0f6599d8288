/*
 * Wraps Bullet's dynamic bounding volume tree. Each proxy holds its own leaf, which tells Place
 * whether to insert or update. Queries compare padded boxes, so they return candidates that the
 * caller must still test against the real shape.
 */
#include "engine/physics/internal/collider_tree.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/internal/bullet_math.h"

namespace trellis::physics {
namespace {

// Room to move in before the tree has to change.
constexpr btScalar kSlack = 0.1;

btDbvtVolume Volume(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

struct Gatherer : btDbvt::ICollide {
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        found.push_back(static_cast<ColliderProxy*>(leaf->data));
    }

    std::vector<ColliderProxy*> Sorted() {
        // The tree's own order depends on its history of inserts and updates; sorting makes
        // results repeatable.
        std::ranges::sort(found, {}, &ColliderProxy::id);
        // Leaves the gatherer without its finds, so this serves one call.
        return std::move(found);
    }

    std::vector<ColliderProxy*> found;
};

}  // namespace

ColliderTree::ColliderTree() : tree_(std::make_unique<btDbvt>()) {}

ColliderTree::~ColliderTree() = default;

void ColliderTree::Place(ColliderProxy& proxy) {
    btDbvtVolume volume = Volume(proxy.WorldBounds());
    if (proxy.leaf_) {
        // Does nothing while the new box fits the stored one. A box from 0 to 1 stored as -0.1 to
        // 1.1 stays put after a move of 0.05, but not after one of 0.2.
        tree_->update(proxy.leaf_, volume, kSlack);
    } else {
        // Also gives a 2D collider the depth without which lines in its plane would miss it.
        volume.Expand({kSlack, kSlack, kSlack});
        proxy.leaf_ = tree_->insert(volume, &proxy);
    }
}

void ColliderTree::Remove(ColliderProxy& proxy) {
    // Clearing the leaf makes a second removal harmless and lets Place insert the proxy again.
    if (proxy.leaf_) tree_->remove(std::exchange(proxy.leaf_, nullptr));
}

std::vector<ColliderProxy*> ColliderTree::Near(const Bounds& bounds) const {
    Gatherer gatherer;
    tree_->collideTV(tree_->m_root, Volume(bounds), gatherer);
    return gatherer.Sorted();
}

std::vector<ColliderProxy*> ColliderTree::Along(Vec3 from, Vec3 to) const {
    Gatherer gatherer;
    btDbvt::rayTest(tree_->m_root, ToBullet(from), ToBullet(to), gatherer);
    return gatherer.Sorted();
}

}  // namespace trellis::physics
