/*
 * Builds the tweens that move, turn, scale and shake objects. Each pairs a getter and setter of
 * the object with a path function, and Drive wraps them in a callback for Custom, which calls it
 * with the eased progress. Paths work from the value found at the first step, so small errors do
 * not add up over steps or loops. The world-space tweens convert through the parent's current pose
 * on each step, so their goal stays fixed in the world while the parent moves.
 */
#include "engine/scene/tween.h"

namespace trellis::tween {
namespace {

// One of an object's transform values.
template <class T>
struct Property {
    T (Object::*get)() const;
    Object& (Object::*set)(T);
};

constexpr Property<Vec3> kPosition{&Object::Position, &Object::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property<Vec3> kLocalScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Property<Vec3> kLocalEuler{&Object::LocalEuler, &Object::SetLocalEuler};
constexpr Property<Quat> kRotation{&Object::Rotation, &Object::SetRotation};
constexpr Property<Quat> kLocalRotation{&Object::LocalRotation, &Object::SetLocalRotation};

// `path` gives the value from the starting value and the progress.
template <class T, class Path>
Tween Drive(Object& target, Property<T> property, float seconds, Path path) {
    // `from` lives in the callback and is read once, after any delay. The target is held by
    // reference, which works because a tween is not stepped once its target has gone.
    return Custom(target, seconds, [&target, property, path, from = std::optional<T>()](float t) mutable {
        if (!from) from = (target.*property.get)();
        (target.*property.set)(path(*from, t));
    });
}

Tween Straight(Object& target, Property<Vec3> property, Vec3 to, float seconds) {
    return Drive(target, property, seconds, [to](Vec3 from, float t) { return glm::mix(from, to, t); });
}

Tween AlongAxis(Object& target, Property<Vec3> property, Axis axis, float to, float seconds) {
    const auto index = static_cast<int>(axis);
    return Drive(target, property, seconds, [&target, property, index, to](Vec3 from, float t) {
        // Read anew on each step, so that an X tween and a Y tween on one object do not overwrite
        // each other's axis.
        Vec3 value = (target.*property.get)();
        value[index] = glm::mix(from[index], to, t);
        return value;
    });
}

Tween Turn(Object& target, Property<Quat> property, Vec3 degrees, float seconds) {
    return Drive(target, property, seconds,
                 [to = Euler(degrees)](Quat from, float t) { return glm::slerp(from, to, t); });
}

Tween Punch(Object& target, Property<Vec3> property, Vec3 punch, float seconds, int vibrato,
            float elasticity) {
    // A vibrato of 10 over 0.5 s gives 5 half waves. The sine first peaks at t = 0.1, where the
    // fade has left 0.9; dividing by that makes the first swing reach the full punch.
    const float swings = std::max(2.F, std::floor(static_cast<float>(vibrato) * seconds));
    const float firstPeak = 1 - 0.5F / swings;
    const auto vibration = [=](Vec3 from, float t) {
        const float wave = std::sin(t * swings * kPi) * (1 - t) / firstPeak;
        return from + punch * (wave < 0 ? wave * elasticity : wave);
    };
    // The default ease would bend time and make the swings uneven.
    return Drive(target, property, seconds, vibration).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(Object& target, Vec3 to, float seconds) {
    return Straight(target, kPosition, to, seconds);
}

Tween LocalMove(Object& target, Vec3 to, float seconds) {
    return Straight(target, kLocalPosition, to, seconds);
}

Tween Move(Object& target, Axis axis, float to, float seconds) {
    return AlongAxis(target, kPosition, axis, to, seconds);
}

Tween LocalMove(Object& target, Axis axis, float to, float seconds) {
    return AlongAxis(target, kLocalPosition, axis, to, seconds);
}

Tween LocalJump(Object& target, Vec3 to, float power, int jumps, float seconds) {
    const auto arcs = [=](Vec3 from, float t) {
        // With 2 jumps, t = 0.25 lies at 0.5 in the first arc, where the height is 4 * power *
        // 0.25, the full power. Both ends of an arc give height 0, so the last one lands on `to`.
        const float inArc = Repeat(t * static_cast<float>(std::max(jumps, 1)), 1);
        return glm::mix(from, to, t) + kUp * (4 * power * inArc * (1 - inArc));
    };
    return Drive(target, kLocalPosition, seconds, arcs).SetEase(Ease::Linear);
}

Tween Scale(Object& target, Vec3 to, float seconds) {
    return Straight(target, kLocalScale, to, seconds);
}

Tween Scale(Object& target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

Tween Rotate(Object& target, Vec3 degrees, float seconds) {
    return Turn(target, kRotation, degrees, seconds);
}

Tween LocalRotate(Object& target, Vec3 degrees, float seconds) {
    return Turn(target, kLocalRotation, degrees, seconds);
}

Tween LocalRotateBy(Object& target, Vec3 degrees, float seconds) {
    // Scales the angles before building the rotation: 720 degrees pass through a whole turn at
    // half way, where a slerp to the end rotation would see no turn at all.
    return Drive(target, kLocalRotation, seconds,
                 [degrees](Quat from, float t) { return from * Euler(degrees * t); });
}

Tween PunchScale(Object& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, kLocalScale, punch, seconds, vibrato, elasticity);
}

Tween PunchPosition(Object& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, kLocalPosition, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Object& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, kLocalEuler, punch, seconds, vibrato, elasticity);
}

}  // namespace trellis::tween
