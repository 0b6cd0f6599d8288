#pragma once

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace trellis::CarRace {

class Track : public Component {
public:
    // Its children are the waypoints, in order and facing along the road.
    Handle<Object> movePoints;
};

// The lap line.
class LoopTrigger : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

    int currentLoop = 0;
    // With the lap that begins, from 1.
    Event<int> lapBegun;
};

// On each waypoint: sends an opponent on to its next target, and becomes the player's reset point.
class MovePointTrigger : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;
};

// A zone across the road in front of an opponent, or behind it. The one that the player met last tells who
// is ahead.
class OppPlaceTrigger : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

    bool isFront = false;
};

// A bend, in which opponents brake. No two may overlap.
class TurnTrigger : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override { OnTriggerEnter(other); }
};

}  // namespace trellis::CarRace
