/*
 * Records physics callbacks for tests to read back: beginnings and ends become text lines in the
 * order they arrive, and stays are only counted. One template serves both the 3D and the 2D engine
 * types.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"

namespace trellis {

// Writes down the contacts of its object, such as "enter Hand" and "hit Floor".
template <class ColliderType, class Vector>
class BasicContactLog : public Component, public BasicContactListener<ColliderType, Vector> {
public:
    using Hit = BasicCollision<ColliderType, Vector>;

    void OnTriggerEnter(ColliderType& other) override {
        lines.push_back("enter " + other.object.name);
        // Runs after the line is written, and for triggers only. The check matters, as calling an
        // empty std::function throws.
        if (onEnter) onEnter(other.object);
    }
    void OnTriggerStay(ColliderType&) override { ++stays; }
    void OnTriggerExit(ColliderType& other) override { lines.push_back("exit " + other.object.name); }
    void OnCollisionEnter(const Hit& hit) override {
        lines.push_back("hit " + hit.other.object.name);
        hits.push_back(hit);
    }
    void OnCollisionStay(const Hit&) override { ++stays; }
    void OnCollisionExit(const Hit& hit) override { lines.push_back("leave " + hit.other.object.name); }

    std::vector<std::string> lines;
    // One for each "hit" line, in the same order.
    std::vector<Hit> hits;
    // Trigger and collision stays together.
    int stays = 0;
    std::function<void(Object& other)> onEnter;
};

using ContactLog = BasicContactLog<Collider, Vec3>;
using ContactLog2D = BasicContactLog<Collider2D, Vec2>;

}  // namespace trellis
