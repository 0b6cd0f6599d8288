/*
 * Animates objects by small steps or by tweens. The wave motions and the drift remember what they
 * added last frame and swap it for the new amount, so they can share an object with other
 * movement. Popping and shaking are left to tweens, which need no component.
 */
#include "art/motion.h"

namespace trellis::art {
namespace {

/// A scale of exactly 0 has no inverse.
constexpr float kVanished = 1e-3f;
constexpr float kShakesPerSecond = 17;

}  // namespace

void Spin::OnUpdate() {
    object.SetLocalRotation(
        glm::normalize(object.LocalRotation() * Euler(degreesPerSecond * Time().Delta())));
}

float Wave::Advance() {
    phase_ = Repeat(phase_ + Time().Delta() / period_, 1);
    return std::sin(2 * kPi * phase_);
}

void Bob::OnUpdate() {
    const Vec3 offset = reach_ * Advance();
    object.SetLocalPosition(object.LocalPosition() + offset - offset_);
    offset_ = offset;
}

void Sway::OnUpdate() {
    const Quat offset = Euler(degrees_ * Advance());
    // The old tilt comes off before the new one goes on, both on the right, because rotations do
    // not commute.
    object.SetLocalRotation(glm::normalize(object.LocalRotation() * glm::inverse(offset_) * offset));
    offset_ = offset;
}

void Pulse::OnUpdate() {
    const float factor = 1 + share_ * Advance();
    object.SetLocalScale(object.LocalScale() * (factor / factor_));
    factor_ = factor;
}

void Drift::OnUpdate() {
    Vec3 offset = offset_ + velocity * Time().Delta();
    // The overshoot is kept, so the speed stays even: with a lap of 10, an offset of 10.3 becomes
    // 0.3. The lap must be above 0.
    if (const float gone = glm::length(offset); gone >= lap_) offset *= std::fmod(gone, lap_) / gone;
    object.SetLocalPosition(object.LocalPosition() + offset - offset_);
    offset_ = offset;
}

void ShrinkWhenPassed::OnUpdate() {
    if (gone_ || !passer_) return;
    const Vec3 heading = heading_ == Vec3(0) ? passer_->Forward() : heading_;
    if (glm::dot(object.Position() - passer_->Position(), heading) > -behind_) return;
    // Never cleared, so the tween starts once and the component is then spent.
    gone_ = true;
    PopOut(object, Afterwards::Hide);
}

Tween PopIn(Object& object, float scale, float seconds) {
    // Shrunk before it is activated, or it would flash at its old size.
    object.SetLocalScale(scale * kVanished).SetActive(true);
    return tween::Scale(object, scale, seconds).SetEase(Ease::OutBack);
}

Tween PopOut(Object& object, Afterwards afterwards, float seconds) {
    return tween::Scale(object, object.LocalScale() * kVanished, seconds)
        .SetEase(Ease::InBack)
        .OnComplete(object, [&object, afterwards] {
            object.SetActive(false);
            if (afterwards == Afterwards::Remove) object.Destroy();
        });
}

void Shake(Object& object, float reach, float seconds) {
    tween::Custom(object, seconds,
                  [&object, reach, seconds, last = Vec3(0)](float t) mutable {
                      const float angle = 2 * kPi * kShakesPerSecond * seconds * t;
                      const Vec3 offset = object.LocalRotation() *
                                          Vec3(std::sin(angle), std::sin(angle * 0.73f), 0) * reach * (1 - t);
                      // The offset fades to zero by t = 1, so this last step takes off what
                      // remains.
                      object.SetLocalPosition(object.LocalPosition() + offset - last);
                      last = offset;
                  })
        .SetEase(Ease::Linear)
        .InRealTime();
}

}  // namespace trellis::art
