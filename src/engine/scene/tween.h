#pragma once

#include <functional>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/ease.h"
#include "engine/scene/component.h"

// A tween starts from the value that it finds at its first step, runs in scaled seconds with the ease
// out-quad, goes on while its target is hidden and dies with it:
//
//     tween::Scale(star, 1, 0.3F).SetEase(Ease::OutBack).OnComplete(*this, [this] { Chime(); });
namespace trellis {

struct TweenState;

enum class LoopType { Restart, Yoyo };

// Names a tween. Once that has ended, every call does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(Handle<TweenState> state) : state_(state) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // Plays it `count` times in all.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween InRealTime() const;
    // The call is dropped when the tween is killed or `owner` has gone.
    Tween OnComplete(const Trackable& owner, std::function<void()> call) const;

    bool IsPlaying() const;
    // Leaves the value where it is.
    void Kill() const;

private:
    Handle<TweenState> state_;
};

namespace tween {

// Calls `apply` every frame with the eased progress.
Tween Custom(Object& target, float seconds, std::function<void(float)> apply);

// Kills the tweens of the object and of its components.
void KillAll(Object& target);

template <class Get, class Set, class T>
Tween To(Object& target, Get get, Set set, T to, float seconds) {
    return Custom(target, seconds, [get, set, to, from = std::optional<T>()](float t) mutable {
        if (!from) from = get();
        set(t == 1 ? to : LerpUnclamped(*from, to, t));
    });
}

// `field` is a member of `owner`.
template <class T>
Tween Field(Component& owner, T& field, std::type_identity_t<T> to, float seconds) {
    return To(
        owner.object, [&field] { return field; }, [&field](const T& value) { field = value; }, to, seconds);
}

// For components with a `color` or a `fillAmount`.
template <class Visual>
Tween Tint(Visual& visual, Color to, float seconds) {
    return Field(visual, visual.color, to, seconds);
}
template <class Visual>
Tween Fade(Visual& visual, float alpha, float seconds) {
    return Field(visual, visual.color.a, alpha, seconds);
}
template <class Visual>
Tween Fill(Visual& visual, float amount, float seconds) {
    return Field(visual, visual.fillAmount, amount, seconds);
}

enum class Axis { X, Y, Z };

Tween Move(Object& target, Vec3 to, float seconds);
Tween LocalMove(Object& target, Vec3 to, float seconds);
// Along one axis, leaving the others to whoever else moves the object.
Tween Move(Object& target, Axis axis, float to, float seconds);
Tween LocalMove(Object& target, Axis axis, float to, float seconds);
// To `to` in `jumps` arcs, each `power` high.
Tween LocalJump(Object& target, Vec3 to, float power, int jumps, float seconds);

Tween Scale(Object& target, Vec3 to, float seconds);
Tween Scale(Object& target, float to, float seconds);

// To Euler angles, the shorter way.
Tween Rotate(Object& target, Vec3 degrees, float seconds);
Tween LocalRotate(Object& target, Vec3 degrees, float seconds);
// By Euler angles about the object's own axes; whole turns count.
Tween LocalRotateBy(Object& target, Vec3 degrees, float seconds);

// Out by `punch` and back in a dying vibration: `vibrato` swings a second, each swing past the start
// reaching `elasticity` (0..1) of the full way.
Tween PunchScale(Object& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Object& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Object& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

}  // namespace tween
}  // namespace trellis
