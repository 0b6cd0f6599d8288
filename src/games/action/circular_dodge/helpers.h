#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace trellis {
class Camera;
}

namespace trellis::CircularDodge {

namespace ExtendedBehavior {

// Calls `action` after so many real seconds, unless `i_behaviour` goes first.
inline SequenceHandle Wait(Component& i_behaviour, float seconds, std::function<void()> action) {
    return i_behaviour.After(RealSeconds(seconds), std::move(action));
}

}  // namespace ExtendedBehavior

namespace AndroidToast {
void showAndroidToast(const std::string& message);
}

// Takes an object's local scale evenly from one value to another in `time` / `speed` scaled seconds.
class ScaleLerper : public Component {
public:
    Sequence LerpScale(Handle<Object> target, Vec3 from, Vec3 to, float time);
    void LerpTheObject(Object& target, Vec3 from, Vec3 to, float time) {
        Run(LerpScale(target, from, to, time));
    }

    float speed = 2;
};

// Hides or removes its object when its particle system has played for its duration.
class ParticleDeactivator : public Component {
public:
    void OnEnable() override;

    bool onlyDeactivate = false;
    float waitTime = 0;
};

// Blends the main camera's background from one random colour to the next.
class ColorLerp : public Component {
public:
    void OnEnable() override;

    float transitionTimeInSec = 2;
    bool changingColor = false;
    Color color1, color2;
    Handle<Camera> cam;

private:
    Sequence Cycle();
    Sequence Blend();
    Color RandomColor() const;
};

// Takes the main camera's background along a gradient in `strobeDuration` scaled seconds, and back.
class ColorLerpGradiant : public Component {
public:
    void OnEnable() override;
    void OnUpdate() override;

    std::vector<Color> myGradient;  // Evenly spaced.
    float strobeDuration = 2;
    Handle<Camera> _cam;
};

class ConstantRotation : public Component {
public:
    explicit ConstantRotation(float degreesPerSecond) : rotationSpeed(degreesPerSecond) {}
    void OnUpdate() override { object.Rotate({0, 0, rotationSpeed * Time().Delta()}); }

    float rotationSpeed;
};

// Climbs during a run, ever faster, up to 0.1 units a fixed step.
class TranslatePlayer : public Component {
public:
    void OnEnable() override { StartFromHere(); }
    void OnFixedUpdate() override;

    Vec3 pointA{0}, pointB{0};
    float speed = 1;
    float t = 0;

private:
    void StartFromHere();
};

// Moves the object's Rigidbody2D along its own down axis, for one fixed step.
void DriftDown(Object& object, float speed);

// Drifts down at 2 units a second during a run.
class demo : public Component {
public:
    void OnFixedUpdate() override;
};

}  // namespace trellis::CircularDodge
