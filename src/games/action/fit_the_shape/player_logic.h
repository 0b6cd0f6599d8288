#pragma once

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace trellis {
class Animator;
}

namespace trellis::ShiftTheShape {

// Shapes the block by the height of the hands and shoulders, jumps, and calls the next wall and gem.
class PlayerLogic : public Component, public ContactListener {
public:
    static constexpr float kHeightPerShape = 1.2F;  // World units of the body's mean height.

    void OnStart() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void Jump();
    void EndJump() { isJumping = false; }
    // The pointer on the block.
    void OnPress();
    void OnDrag();

    // From -1.5, wide and flat, to 1.5, tall and thin.
    float scaleDelat = 0;
    bool isJumping = false;
    float _startAverageY = 0;
    float _averageY = 0;
    float mouseYPos = 0;
    Event<> jumped;

    // Scene data.
    float mouseDragSensitivity = 7;
    Template obstaclePrefab;
    Template gemPrefab;
    Handle<Object> cube;
    Handle<Animator> anim;
    Handle<Object> showPath;
    Handle<Object> showPathEndBox;
    Handle<Object> rhand;
    Handle<Object> lhand;
    Handle<Object> rShoulder;
    Handle<Object> lShoulder;

private:
    float AverageY() const;
    void SetShape(float shape);
    void LayPath();
};

// On the block: what it touches is a right or a wrong hit.
class CubeCollisionDetection : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

    // With the collider's object, before that goes.
    Event<const Object&> touched;
};

}  // namespace trellis::ShiftTheShape
