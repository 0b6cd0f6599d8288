#include "frame/menu/item_transition.h"

#include "frame/menu/menu_btn.h"

namespace trellis {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr int kHideAfterMs = 650;

}  // namespace

void ItemTransition::Arrange(int count) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        const int inRow = std::min(kPerRow, count - i / kPerRow * kPerRow);
        const float column = static_cast<float>(i % kPerRow) - static_cast<float>(inRow - 1) / 2;
        RectTransform::Of(object.Child(i).SetActive(i < count))
            .SetAnchoredPosition({column * pitch_, kAwayY});
    }
    const float middle = count > kPerRow ? (kFirstRowY + kSecondRowY) / 2 : kFirstRowY;
    object.SetLocalPosition({0, -middle, 0});
}

void ItemTransition::Show() {
    if (object.IsActive()) {
        ComeInFromTop();
    } else {
        object.SetActive(true);
    }
}

void ItemTransition::ComeInFromTop() {
    StopMoving();
    group_.takesTaps = true;
    group_.alpha = 0;
    tween::Fade(group_, 1, kFadeSeconds);
    for (int i = 0; i < object.ChildCount(); ++i) {
        Object& item = object.Child(i);
        item.Require<MenuBtn>().Refresh();
        RectTransform& rect = RectTransform::Of(item);
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, kAwayY});
        const float rowY = i < kPerRow ? kFirstRowY : kSecondRowY;
        tween::AnchoredMove(rect, tween::Axis::Y, rowY, durations_.Range(0.4f, 0.8f)).SetEase(Ease::OutBack);
    }
}

void ItemTransition::GoOutTop() {
    StopMoving();
    group_.takesTaps = false;
    tween::Fade(group_, 0, kFadeSeconds).SetEase(Ease::InQuad);
    for (Object* item : object.Children()) {
        tween::AnchoredMove(RectTransform::Of(*item), tween::Axis::Y, kAwayY, durations_.Range(0.2f, 0.5f));
    }
    hiding_ = RunAsync(HideLater());
}

Sequence ItemTransition::HideLater() {
    co_await Milliseconds(kHideAfterMs);
    object.SetActive(false);
}

void ItemTransition::StopMoving() {
    hiding_.Stop();
    tween::KillAll(object);
    for (Object* item : object.Children()) tween::KillAll(*item);
}

void ShownWithList::OnLateUpdate() {
    alpha = list_->Opacity();
    takesTaps = alpha == 1;
}

}  // namespace trellis
