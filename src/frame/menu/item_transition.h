#pragma once

#include "engine/ui/canvas.h"

namespace trellis {

// A list of menu buttons, its object's children, five a row. They drop in from the top whenever the list
// is shown and leave the same way.
class ItemTransition : public Component {
public:
    static constexpr int kPerRow = 5;
    // Anchored y.
    static constexpr float kAwayY = 580;
    static constexpr float kFirstRowY = 210;
    static constexpr float kSecondRowY = -90;

    // `pitch` is the distance between neighbours in a row; a negative one runs from right to left.
    explicit ItemTransition(float pitch) : pitch_(pitch) {}

    void OnEnable() override { ComeInFromTop(); }

    // Keeps the first `count` buttons and centres them: each row, and the rows together.
    void Arrange(int count);
    // Also turns back a list that is on its way out.
    void Show();
    void ComeInFromTop();
    // The list takes no more taps, and is hidden 650 ms later.
    void GoOutTop();

    // 0 while it is hidden.
    float Opacity() const { return object.IsActive() ? group_.alpha : 0; }

private:
    Sequence HideLater();
    void StopMoving();

    float pitch_;
    CanvasGroup& group_ = object.Add<CanvasGroup>();
    SequenceHandle hiding_;
    Rng durations_;
};

// Fades its object with a list: the headings and other things that belong to that list's page.
class ShownWithList : public CanvasGroup {
public:
    explicit ShownWithList(ItemTransition& list) : list_(list) {}

    void OnLateUpdate() override;

private:
    Handle<ItemTransition> list_;
};

}  // namespace trellis
