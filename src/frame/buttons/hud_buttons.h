#pragma once

#include "frame/buttons/hover_button.h"

namespace trellis {

// A hover button of the end screen. It reports to the scene's HUD, and shares its lock and its sounds.
class EndMenuBtn : public HoverButton {
public:
    explicit EndMenuBtn(std::string id) : btnId(std::move(id)) {}

    // An end screen that opens a second time takes the hand again.
    void OnEnable() override { clicked = false; }

    std::string btnId;

private:
    void OnCompleted() override;
    bool* SharedLock() const override;
    void Play(Sound sound) override;
};

// Leaves a running game for the menu.
class HomeBtn : public HoverButton {
private:
    void OnCompleted() override;
    void ShowCompletion() override { fill.fillAmount = 1; }
};

// `id` is "home" or "re"; it names the object and chooses its look.
EndMenuBtn& AddEndMenuBtn(Object& parent, const std::string& id, Vec2 position);

// The button "quit" in a top corner of `canvas`, with a hand marker that shows only near it. Returns the
// object that holds both.
Object& AddHomeBtn(Object& canvas, Vec2 corner = anchor::kTopLeft);

}  // namespace trellis
