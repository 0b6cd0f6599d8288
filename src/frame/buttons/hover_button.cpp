/*
 * Completes a button by a tap or by a hand that rests on it. Entering the trigger starts a timed
 * fill; leaving, disabling the button or losing the hand stops it, and a finished fill is checked
 * once more before it counts. Both ways end in Complete, which calls the subclass.
 */
#include "frame/buttons/hover_button.h"

#include "art/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "frame/buttons/hand_marker.h"

namespace trellis {
namespace {

constexpr float kRimWidth = 22;

class CallbackButton : public HoverButton {
public:
    explicit CallbackButton(std::function<void()> onComplete) : onComplete_(std::move(onComplete)) {}

private:
    void OnCompleted() override {
        // Reset before the callback, which then finds a button that can be used again.
        clicked = false;
        onComplete_();
    }
    void Play(Sound sound) override {
        PlaySound(*this, sound == Sound::Filling ? art::sound::kHoverFill : art::sound::kConfirm);
    }

    std::function<void()> onComplete_;
};

}  // namespace

HoverButton::HoverButton() {
    object.Add<BoxCollider2D>(button.rect.Size()).isTrigger = true;
    // Round the face rather than on it, so that it shows beside a picture and from across the room.
    fill.rect.Stretch(Vec2(-kRimWidth + 2));
    // The radius grows by the rim's width to keep the rim even round the corners: a face with a
    // radius of 30 gets 52.
    fill.shape = {.radius = object.Require<Image>().shape.radius + kRimWidth,
                  .border = 4,
                  .borderColor = art::kInk,
                  .ring = kRimWidth};
    fill.color = art::kAccent;
    fill.fillMethod = FillMethod::Radial;
}

// A tap goes straight to Complete, past the checks on `clicked` and the shared lock that hold back
// the hand.
void HoverButton::OnCreate() {
    button.onClick.Connect(*this, [this] { Complete(); });
}

void HoverButton::OnDisable() {
    StopFilling();
}

void HoverButton::OnUpdate() {
    if (isFilling && !hand_) StopFilling();
}

// Filling starts nowhere else, so a hand that is refused here must leave and enter again.
void HoverButton::OnTriggerEnter(Collider2D& other) {
    const bool* lock = SharedLock();
    if (other.object.tag != kHandTag || isFilling || clicked || (lock && *lock)) return;
    if (&other.object.SceneRoot() != &object.SceneRoot()) return;
    if (!TakesHand() || !IsWithinReach()) return;
    hand_ = other;
    StartFilling();
}

void HoverButton::OnTriggerExit(Collider2D& other) {
    // Another hand that leaves does not disturb the one that is filling.
    if (&other == hand_.Get()) StopFilling();
}

void HoverButton::ShowCompletion() {
    anim.Press();
    fill.fillAmount = 0;
}

bool HoverButton::IsWithinReach() const {
    const Vec2 centre = button.rect.WorldCenter();
    const Vec2 corner = CanvasSize(GetWorld()) / 2.0f;
    // A hand that hangs down points below the screen, where a button may be waiting to slide in.
    if (!Rect{-corner, corner}.Contains(centre)) return false;
    // Asking for the front-most target at the centre rules out a button that is covered by another
    // target or lies in a group that takes no taps.
    return button.interactable && GetWorld().Use<UiSystem>().TargetAt(centre) == &button;
}

void HoverButton::SetSharedLock(bool locked) const {
    if (bool* lock = SharedLock()) *lock = locked;
}

void HoverButton::StartFilling() {
    isFilling = true;
    anim.highlighted = true;
    fill.fillAmount = 0;
    // In real time, so that a game that has sped up or stopped its clock changes nothing.
    filling_ = tween::Fill(fill, 1, kFillSeconds).SetEase(Ease::Linear).InRealTime();
    filling_.OnComplete(*this, [this] { OnFilled(); });
    Play(Sound::Filling);
    SetSharedLock(true);
}

void HoverButton::StopFilling() {
    // Without this return, a button that is not filling would release the shared lock while
    // another one holds it.
    if (!isFilling) return;
    isFilling = false;
    filling_.Kill();
    anim.highlighted = false;
    fill.fillAmount = 0;
    SetSharedLock(false);
}

void HoverButton::OnFilled() {
    // Something may have covered or disabled the button since the fill began.
    if (hand_ && IsWithinReach()) {
        Complete();
    } else {
        StopFilling();
    }
}

void HoverButton::Complete() {
    // A tap can arrive in the middle of a fill, which must not complete a second time.
    filling_.Kill();
    // Cleared directly and not through StopFilling, which would empty the rim and drop the
    // highlight and the shared lock.
    isFilling = false;
    clicked = true;
    ShowCompletion();
    Play(Sound::Completed);
    OnCompleted();
}

// The callback is kept as long as the button's component, so whatever it captures must remain
// valid for that time.
HoverButton& OnHoverOrTap(Button& button, std::function<void()> onComplete) {
    return button.object.Add<CallbackButton>(std::move(onComplete));
}

}  // namespace trellis
