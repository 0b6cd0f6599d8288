#pragma once

#include "frame/buttons/hover_button.h"

namespace trellis {

// A hover button of the menu. It reports to the menu's controller, and shares its lock and its sounds.
class MenuBtn : public HoverButton {
public:
    explicit MenuBtn(std::string id) : btnId(std::move(id)) {}

    void OnCreate() override;
    void OnEnable() override { Refresh(); }

    // Makes it take the hand again; a level button also reads the chosen game's stars.
    void Refresh();

    std::string btnId;
    bool isGameBtn = false;  // Taps only.

    // A level button's second child is its unlocked face.
    bool isLvlBtn = false;
    Handle<Object> lockImg;
    Handle<Object> starts;  // Its three children are the stars.
    Handle<Text> btnTxt;
    int lvl = 0;
    bool isLocked = false;

private:
    void OnCompleted() override;
    bool TakesHand() const override { return !isGameBtn; }
    bool* SharedLock() const override;
    void Play(Sound sound) override;
    void ShowProgress();
};

}  // namespace trellis
