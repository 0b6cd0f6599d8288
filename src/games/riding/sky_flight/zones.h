#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

// Triggers that bring the scenery which the bird has left behind round to the front again.
namespace trellis::SkyFlight {

class EnviromentTrigger : public Component, public ContactListener {
public:
    static constexpr float kLap = 240;

    void OnTriggerExit(Collider& other) override;
};

class Clouds : public Component, public ContactListener {
public:
    static constexpr float kLap = 540;

    void OnTriggerExit(Collider& other) override;

    Handle<Object> player;
};

}  // namespace trellis::SkyFlight
