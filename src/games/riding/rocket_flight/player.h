#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace trellis {
class ParticleSystem;
class Text;
}  // namespace trellis

namespace trellis::RocketFly {

// The rocket; its object is named "Player".
class Player : public Component, public ContactListener2D {
public:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Collider2D& other) override;

    bool IsFlying() const;

    float speed = 0;  // Units a second.
    bool isMoveForward = true;
    Handle<Object> skinToShowNow;
    // With the place of the enemy or bullet.
    Event<Vec3> struck;

    // Scene data.
    std::vector<Template> skins;
    Handle<Object> _cam;
    Handle<ParticleSystem> particleExplosion;
};

// Counts diamonds, and adds them to the stored number.
class DiamondScore : public Component {
public:
    void IncreaseDiamonds();
    void SaveDiamonds() const;

    bool gameIsPlayNow = true;
    Handle<Text> text;

private:
    int diamonds_ = 0;
};

}  // namespace trellis::RocketFly
