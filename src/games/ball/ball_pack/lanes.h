#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace trellis::BallPack {

class AudioManager;

// Sends obstacles down the lanes, one at a time. Times are scaled seconds.
class Spawner : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<Template> obstacle;
    float timeBetweenSpawns = 0;
    float distance = 0;  // Ahead of a ball.

    float timeToSpawn = 0;
    float timePassed = 0;
    std::vector<Handle<Object>> players;
};

// An obstacle on its way. It is a right hit once it is behind the balls.
class Obst : public Component {
public:
    void OnStart() override;
    void OnLateUpdate() override;

    float speed = 0;
    bool crossed = false;
    Event<> passed;
};

// Makes all four balls jump at once.
class Jump : public Component {
public:
    void Jump1() { JumpAll(); }

    Handle<Object> player1;
    Handle<Object> player2;
    Handle<Object> player3;
    Handle<Object> player4;
    Handle<AudioManager> aud;
    bool isJumping = false;

private:
    void JumpAll();
};

// On each ball's trigger: an obstacle that enters it is a wrong hit, and goes.
class PlayerCollision : public Component, public ContactListener {
public:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Template fallOff;
    Handle<AudioManager> aud;
    Event<> struck;
};

}  // namespace trellis::BallPack
