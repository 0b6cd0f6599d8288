#pragma once

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/tween.h"

namespace trellis {
class AudioSource;
class ParticleSystem;
}  // namespace trellis

namespace trellis::DualCar {

struct ObstacleTags {
    const char* circle;
    const char* cube;
};
inline constexpr ObstacleTags kBlueTags{"bluecircle", "bluecube"};
inline constexpr ObstacleTags kRedTags{"redcircle", "redcube"};

// Catches the circles and hits the cubes of its own colour.
class CarScript : public Component, public ContactListener2D {
public:
    // With the obstacle's place, and true for a circle.
    Event<Vec3, bool> met;

protected:
    void Meet(Object& obstacle, const ObstacleTags& tags, AudioSource& catchSound, ParticleSystem& explosion);
};

class BlueCarScript : public CarScript {
public:
    void OnTriggerEnter(Collider2D& other) override;

    Handle<ParticleSystem> blueExplosion;
};

class RedCarScript : public CarScript {
public:
    void OnTriggerEnter(Collider2D& other) override;

    Handle<ParticleSystem> redExplosion;
};

// Lies just behind the cars, and makes the circles that got past them wobble.
class SensorMissedCircle : public Component, public ContactListener2D {
public:
    void OnTriggerEnter(Collider2D& other) override;
};

// Lies below the picture, and returns obstacles to their pools.
class BottomGroundScript : public Component, public ContactListener2D {
public:
    void OnTriggerEnter(Collider2D& other) override;
};

// Swells by `share` in x and y and springs back, in half a second.
Tween Wobble(Object& object, float share);

}  // namespace trellis::DualCar
