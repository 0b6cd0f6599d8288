#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/physics/contact.h"

namespace trellis::Bicycle {

inline constexpr const char* kPlayerTag = "Player";

// A point for the bike to ride through.
class Star3D : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

    Handle<AudioSource> sfx;  // Outlives the star.
    Event<> taken;
};

}  // namespace trellis::Bicycle
