#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace trellis::BallPack {

struct CubeCut {
    // Replaces `block`, a unit box stretched by its scale, with the two boxes before and behind the z of
    // `cutter`. False, and nothing changes, if that z misses it.
    static bool Cut(Object& block, const Object& cutter);
};

// Cuts the first block that it collides with, and goes.
class Cut : public Component, public ContactListener {
public:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace trellis::BallPack
