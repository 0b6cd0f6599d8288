/*
 * Animates the alpha and zoom of a DrawEffect in real time, leaving the object's own transform
 * alone. Appear runs an age forwards to show and backwards to close, ButtonFeedback follows a
 * spring, and Throb a sine.
 */
#include "art/widgets/effects.h"

namespace trellis::art {
namespace {

constexpr float kAppearSeconds = 0.36f;
constexpr float kFadeShare = 0.4f;
constexpr float kCloseSpeed = 1.4f;

constexpr float kHoverZoom = 1.07f;
constexpr float kPressedZoom = 0.92f;
constexpr float kStiffness = 520;
constexpr float kDamping = 24;
constexpr float kLongestSpringStep = 1.0f / 30;

}  // namespace

void Appear::OnEnable() {
    age_ = -delay_;
    closing_ = false;
    Show();
}

void Appear::OnUpdate() {
    if (closing_) {
        // Skips the part of the way where alpha stays at 1: closing starts at 0.144 at the latest
        // and takes about 0.1 seconds.
        age_ = std::min(age_, kFadeShare * kAppearSeconds) - kCloseSpeed * Time().RealDelta();
    } else {
        age_ = std::min(age_ + Time().RealDelta(), kAppearSeconds);
    }
    Show();
    if (closing_ && age_ <= 0) object.SetActive(false);
}

void Appear::Show() {
    // During a delay the age is negative and clamps to 0, which keeps the object invisible.
    const float progress = Clamp01(age_ / kAppearSeconds);
    alpha = Clamp01(progress / kFadeShare);
    zoom = progress == 1 ? 1 : LerpUnclamped(fromZoom_, 1.0f, Evaluate(Ease::OutBack, progress));
}

void Dismiss(Object& object) {
    auto* appear = object.Get<Appear>();
    // An Appear that is not live gets no updates to finish closing, so the object is hidden at
    // once.
    if (appear && appear->IsLive()) return appear->Close();
    object.SetActive(false);
}

void ButtonFeedback::OnEnable() {
    zoom = 1;
    speed_ = 0;
}

void ButtonFeedback::OnUpdate() {
    float target = highlighted ? kHoverZoom : 1;
    if (button_.interactable && button_.IsHovered()) target = button_.IsPressed() ? kPressedZoom : kHoverZoom;
    // The cap keeps the spring from blowing up after a long frame.
    const float seconds = std::min(Time().RealDelta(), kLongestSpringStep);
    speed_ += (kStiffness * (target - zoom) - kDamping * speed_) * seconds;
    zoom += speed_ * seconds;
}

void ButtonFeedback::Press() {
    highlighted = false;
    zoom = kPressedZoom;
    speed_ = 0;
}

void Throb::OnUpdate() {
    zoom = 1 + amount_ * static_cast<float>(std::sin(2 * kPi * Time().RealNow() / seconds_));
}

}  // namespace trellis::art
