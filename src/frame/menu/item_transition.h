#pragma once

#include "engine/ui/canvas.h"

namespace trellis {

// A list of menu buttons, its object's children, five a row and two rows a page. They drop in from the top
// whenever the list is shown and leave the same way. A list longer than a page shows one page at a time,
// each ending in a button that turns to the next page, and from the last back to the first.
class ItemTransition : public Component {
public:
    static constexpr int kPerRow = 5;
    static constexpr int kPerPage = 2 * kPerRow;
    // Anchored y.
    static constexpr float kAwayY = 580;
    static constexpr float kFirstRowY = 210;
    static constexpr float kSecondRowY = -90;

    // `pitch` is the distance between neighbours in a row; a negative one runs from right to left.
    explicit ItemTransition(float pitch) : pitch_(pitch) {}

    void OnEnable() override { ComeInFromTop(); }

    // Keeps the first `count` buttons, from the first page, and centres them: each row, and the rows
    // together. `turner`, a child after them, ends each page when they fill more than one; without it they
    // must fit on one.
    void Arrange(int count, Object* turner = nullptr);
    // Also turns back a list that is on its way out.
    void Show();
    void ComeInFromTop();
    // The list takes no more taps, and is hidden 650 ms later.
    void GoOutTop();
    // Sends this page out as GoOutTop does, and brings the next one in from the top 650 ms later.
    void TurnPage();
    // Back to the first page, the next time the list comes in.
    void FirstPage();
    int Page() const { return page_; }
    int PageCount() const;

    // 0 while it is hidden.
    float Opacity() const { return object.IsActive() ? group_.alpha : 0; }

private:
    void LayOutPage();
    void DropIn();
    void SendUp();
    Sequence HideLater();
    Sequence TurnLater();
    void StopTweens();

    float pitch_;
    CanvasGroup& group_ = object.Add<CanvasGroup>();
    SequenceHandle hiding_;
    Rng durations_;
    int count_ = 0;
    Handle<Object> turner_;
    int page_ = 0;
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
