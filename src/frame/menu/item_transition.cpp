#include "frame/menu/item_transition.h"

#include <stdexcept>

#include "frame/menu/menu_btn.h"

namespace trellis {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr int kHideAfterMs = 650;

}  // namespace

void ItemTransition::Arrange(int count, Object* turner) {
    if (!turner && count > kPerPage) {
        throw std::invalid_argument(fmt::format("The list \"{}\" holds {} buttons and has room for {}",
                                                object.Parent() ? object.Parent()->name : object.name, count,
                                                kPerPage));
    }
    count_ = count;
    turner_ = turner;
    page_ = 0;
    LayOutPage();
}

int ItemTransition::PageCount() const {
    if (count_ <= kPerPage) return 1;
    return (count_ + kPerPage - 2) / (kPerPage - 1);
}

void ItemTransition::LayOutPage() {
    const bool paged = PageCount() > 1;
    const int perPage = paged ? kPerPage - 1 : kPerPage;
    const int first = page_ * perPage;
    const int end = std::min(count_, first + perPage);
    const int shown = end - first + (paged ? 1 : 0);
    int slot = 0;
    for (int i = 0; i < object.ChildCount(); ++i) {
        Object& item = object.Child(i);
        const bool on = &item == turner_.Get() ? paged : first <= i && i < end;
        item.SetActive(on);
        if (!on) continue;
        const int inRow = std::min(kPerRow, shown - slot / kPerRow * kPerRow);
        const float column = static_cast<float>(slot % kPerRow) - static_cast<float>(inRow - 1) / 2;
        RectTransform::Of(item).SetAnchoredPosition({column * pitch_, kAwayY});
        ++slot;
    }
    const float middle = shown > kPerRow ? (kFirstRowY + kSecondRowY) / 2 : kFirstRowY;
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
    hiding_.Stop();
    DropIn();
}

void ItemTransition::GoOutTop() {
    hiding_.Stop();
    SendUp();
    hiding_ = RunAsync(HideLater());
}

void ItemTransition::TurnPage() {
    if (PageCount() < 2) return;
    hiding_.Stop();
    SendUp();
    hiding_ = RunAsync(TurnLater());
}

void ItemTransition::FirstPage() {
    if (page_ == 0) return;
    page_ = 0;
    LayOutPage();
}

void ItemTransition::DropIn() {
    StopTweens();
    group_.takesTaps = true;
    group_.alpha = 0;
    tween::Fade(group_, 1, kFadeSeconds);
    int slot = 0;
    for (Object* item : object.Children()) {
        if (!item->IsActive()) continue;
        item->Require<MenuBtn>().Refresh();
        RectTransform& rect = RectTransform::Of(*item);
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, kAwayY});
        const float rowY = slot++ < kPerRow ? kFirstRowY : kSecondRowY;
        tween::AnchoredMove(rect, tween::Axis::Y, rowY, durations_.Range(0.4f, 0.8f)).SetEase(Ease::OutBack);
    }
}

void ItemTransition::SendUp() {
    StopTweens();
    group_.takesTaps = false;
    tween::Fade(group_, 0, kFadeSeconds).SetEase(Ease::InQuad);
    for (Object* item : object.Children()) {
        tween::AnchoredMove(RectTransform::Of(*item), tween::Axis::Y, kAwayY, durations_.Range(0.2f, 0.5f));
    }
}

Sequence ItemTransition::HideLater() {
    co_await Milliseconds(kHideAfterMs);
    object.SetActive(false);
}

Sequence ItemTransition::TurnLater() {
    co_await Milliseconds(kHideAfterMs);
    page_ = (page_ + 1) % PageCount();
    LayOutPage();
    DropIn();
}

void ItemTransition::StopTweens() {
    tween::KillAll(object);
    for (Object* item : object.Children()) tween::KillAll(*item);
}

void ShownWithList::OnLateUpdate() {
    alpha = list_->Opacity();
    takesTaps = alpha == 1;
}

}  // namespace trellis
