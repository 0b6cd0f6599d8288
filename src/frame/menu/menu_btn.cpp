#include "frame/menu/menu_btn.h"

#include "engine/ui/numerals.h"
#include "engine/ui/text.h"
#include "frame/menu/game_controller_menu.h"
#include "frame/progress.h"

namespace trellis {
namespace {

constexpr int kStarsToUnlock = 3;

}  // namespace

void MenuBtn::OnCreate() {
    HoverButton::OnCreate();
    if (!isLvlBtn) return;
    lvl = LevelOfButton(btnId);
    btnTxt->text = Numeral(lvl + 1);
}

void MenuBtn::Refresh() {
    clicked = false;
    if (isLvlBtn) ShowProgress();
}

void MenuBtn::ShowProgress() {
    const Progress progress(Settings(), GameController_Menu::selectedGame);
    for (int star = 0; star < starts->ChildCount(); ++star) {
        starts->Child(star).Require<Image>().SetEnabled(star < progress.Stars(lvl));
    }
    isLocked = lvl > 0 && progress.Stars(lvl - 1) < kStarsToUnlock;
    lockImg->SetActive(isLocked);
    object.Child(1).SetActive(!isLocked);
    button.interactable = !isLocked;
}

void MenuBtn::OnCompleted() {
    GameController_Menu::_instance->OnBtnComplete(btnId);
    SendDesignEvent("Click:GameBtn");
}

bool* MenuBtn::SharedLock() const {
    return GameController_Menu::_instance ? &GameController_Menu::_instance->btnIsFilling : nullptr;
}

void MenuBtn::Play(Sound sound) {
    GameController_Menu::_instance->PlaySfx(static_cast<int>(sound));
}

}  // namespace trellis
