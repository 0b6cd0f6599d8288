#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace trellis {
class Animator;
}

namespace trellis::DrumsGame {

// Lights up, and waits for a collider tagged "Hand" or "Foot" to enter its trigger. Its object carries the
// sound of a strike.
class Drum : public Component, public ContactListener2D {
public:
    // Lights it for `interval` scaled seconds of play, in place of any earlier lighting.
    void Activate(int level, float interval);
    void OnTriggerEnter(Collider2D& other) override;

    bool _canBeHit = false;
    bool _isPlaying = false;

    Event<float> lit;  // With the interval.
    Event<> struck;
    Event<> missed;

    // Scene data.
    Handle<Animator> _anim;
    std::string _animName;
    Handle<Object> _pulse;

private:
    Sequence Light(float interval);
    Sequence Play();

    SequenceHandle lighting_;
};

}  // namespace trellis::DrumsGame
