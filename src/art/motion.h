#pragma once

#include "engine/scene/component.h"
#include "engine/scene/tween.h"

/// Small motions for looks, in scaled time. Put them on a model, not on an object that rules or physics move.
namespace trellis::art {

/// Turns about the object's own axes.
class Spin : public Component {
public:
    explicit Spin(Vec3 rate = {0, 120, 0}) : degreesPerSecond(rate) {}
    void OnUpdate() override;

    Vec3 degreesPerSecond;
};

/// A sine wave of `period` seconds, starting `phase` periods in.
class Wave : public Component {
protected:
    Wave(float period, float phase) : period_(period), phase_(phase) {}
    /// Moves on by one frame and returns -1..1.
    float Advance();

private:
    float period_;
    float phase_;
};

/// Floats to and fro by `reach`, on top of whatever else moves the object.
class Bob : public Wave {
public:
    explicit Bob(Vec3 reach, float period = 2, float phase = 0) : Wave(period, phase), reach_(reach) {}
    void OnUpdate() override;

private:
    Vec3 reach_;
    Vec3 offset_{0};
};

/// Rocks about the object's own axes.
class Sway : public Wave {
public:
    explicit Sway(Vec3 degrees, float period = 3, float phase = 0) : Wave(period, phase), degrees_(degrees) {}
    void OnUpdate() override;

private:
    Vec3 degrees_;
    Quat offset_ = kNoRotation;
};

/// Swells and shrinks by a share (below 1) of its size.
class Pulse : public Wave {
public:
    explicit Pulse(float share = 0.08f, float period = 1, float phase = 0)
        : Wave(period, phase), share_(share) {}
    void OnUpdate() override;

private:
    float share_;
    float factor_ = 1;
};

/// Moves steadily, and jumps back by `lap` each time it has gone that far: endless scenery.
class Drift : public Component {
public:
    Drift(Vec3 unitsPerSecond, float lap) : velocity(unitsPerSecond), lap_(lap) {}
    void OnUpdate() override;

    Vec3 velocity;

private:
    float lap_;
    Vec3 offset_{0};
};

/// Shrinks the object away, hiding it, once `passer` has gone `behind` units past it along `heading` (the
/// passer's own forward when zero): a pickup that was missed then never sweeps past a following camera, drawn
/// huge in a corner of the screen.
class ShrinkWhenPassed : public Component {
public:
    ShrinkWhenPassed(Handle<Object> passer, float behind, Vec3 heading = Vec3(0))
        : passer_(passer), behind_(behind), heading_(heading) {}
    void OnUpdate() override;

private:
    Handle<Object> passer_;
    float behind_;
    Vec3 heading_;
    bool gone_ = false;
};

/// Shows the object and springs it from nothing to `scale`.
Tween PopIn(Object& object, float scale = 1, float seconds = 0.35f);

enum class Afterwards { Remove, Hide };
/// Shrinks the object to nothing.
Tween PopOut(Object& object, Afterwards afterwards = Afterwards::Remove, float seconds = 0.25f);

/// Shakes a camera, or anything else, by up to `reach` units. It runs in real time, adds to whatever else
/// moves the object, and leaves it where it would have been.
void Shake(Object& object, float reach, float seconds = 0.3f);

}  // namespace trellis::art
