#pragma once

#include <functional>

#include "art/widgets/widgets.h"
#include "engine/physics/contact.h"

namespace trellis {

// A button that completes when it is tapped, or when a collider tagged "Hand" has stayed on it for a
// second. The hand works only while a tap would: not under a pop-up, nor on a disabled Button; and only
// the buttons of its own scene, since the scene that it leaves stays loaded for a frame under the next one.
// A hand that is removed says nothing on leaving, so the fill watches that it is still there. Add it to a
// button of the art kit, which it gives a trigger and a rim that fills.
class HoverButton : public Component, public ContactListener2D {
public:
    static constexpr float kFillSeconds = 1;

    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

    Button& button = object.Require<Button>();
    art::ButtonFeedback& anim = object.Require<art::ButtonFeedback>();
    Image& fill = object.Child(0).Require<Image>();
    bool isFilling = false;
    // Set by a completion. Stops the hand, not taps.
    bool clicked = false;

protected:
    enum class Sound { Filling = 1, Completed = 2 };

    HoverButton();

    virtual void OnCompleted() = 0;
    virtual bool TakesHand() const { return true; }
    // The flag of a group in which one button fills at a time, if there is one.
    virtual bool* SharedLock() const { return nullptr; }
    virtual void Play(Sound /*sound*/) {}
    virtual void ShowCompletion();

private:
    bool IsWithinReach() const;
    void SetSharedLock(bool locked) const;
    void StartFilling();
    void StopFilling();
    void OnFilled();
    void Complete();

    Tween filling_;
    Handle<Collider2D> hand_;
};

// For a game's own panels, which also need AddHandMarker. The button can be used again and again:
//
//     OnHoverOrTap(art::PillButton(card, "Next"), [controller] { controller->Next(); });
HoverButton& OnHoverOrTap(Button& button, std::function<void()> onComplete);

}  // namespace trellis
