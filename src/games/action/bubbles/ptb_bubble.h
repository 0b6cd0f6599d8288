#pragma once

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace trellis {
class SpriteRenderer;
}

namespace trellis::PopTheBubble {

// A foot turns it green and sends it up; then a hand pops it for a point. Its object has a Rigidbody2D.
class PTBBubble : public Component, public ContactListener2D {
public:
    static constexpr float kLostBelow = -6;

    void OnUpdate() override;
    void OnCollisionEnter(const Collision2D& collision) override;

    Template popEffect;
    Handle<SpriteRenderer> baseSprite;
    bool isGreen = false;

    Event<> kicked;

private:
    void Kick();
    void Pop();
};

// Bursts when a bubble bounces off it, and is back three scaled seconds later.
class PTBBlock : public Component, public ContactListener2D {
public:
    void OnCollisionEnter(const Collision2D& collision) override;

    Template breakEffect;

private:
    Sequence HideForAWhile();
};

}  // namespace trellis::PopTheBubble
