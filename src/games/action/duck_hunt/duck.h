#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/tween.h"

namespace trellis {
class Animator;
class WorldText;
}  // namespace trellis

namespace trellis::DuckHunt {

// The name of the flying state for a heading in degrees, 0..360.
const char* FlightState(float heading);

// One duck. It makes five flights across the sky, each of which lowers its worth, and then escapes.
class Duck : public Component {
public:
    void OnStart() override;
    void Shot();

    Event<> hatched;  // Its colour and its place are known.
    Event<> hit;
    Event<> escaped;

    Handle<Object> duck;  // The picture, with its animation and its own sound.
    Handle<WorldText> scoreTxt;
    Handle<Animator> anim;
    bool escaping = false;
    int score = 0;
    int moves = 0;
    float speed = 2;
    std::string postColor;  // The suffix of its animation states.

private:
    Vec2 NextTarget() const;
    void GotoNewPlace();
    void NewMove();
    Sequence Fall();
};

}  // namespace trellis::DuckHunt
