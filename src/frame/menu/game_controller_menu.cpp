/*
 * Leads from the categories to a loaded game and back. Button ids arrive in OnBtnComplete, which
 * opens a category, a game's panel or another page, and a level's id goes on to StartModule. A
 * player who is already recognised goes straight to GoToGame; otherwise the camera permission and
 * the tracking module come first, and StartGame continues from there. ShowList and ClearPage share
 * prevMenu to replace one page by the next. The flag gotoGame says that a level is chosen,
 * isGoingToGame that the loading has begun.
 */
#include "frame/menu/game_controller_menu.h"

#include <charconv>
#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "frame/game_entry.h"
#include "frame/localization/localize_text.h"
#include "frame/menu/game_panel.h"
#include "frame/menu/item_transition.h"
#include "frame/menu/menu_btn.h"
#include "online/my_nakama.h"
#include "platform/services.h"
#include "tracking/motion_module_v2.h"

namespace trellis {
namespace {

// Lies between kBackShownY (-294) and kBackAwayY (-586), close to the latter, so the button counts
// as away just before its slide out ends.
constexpr float kBackIsAwayBelow = -580;
constexpr float kBackSlideSeconds = 0.5f;
constexpr float kPermissionAnswerSeconds = 1;
constexpr float kCameraGraceSeconds = 1;
constexpr float kLeaveSeconds = 1;
constexpr int kOkSound = 1;

std::string_view AfterColon(std::string_view id) {
    // Without a colon, find gives npos, and npos + 1 wraps to 0, so the whole id comes back.
    return id.substr(id.find(':') + 1);
}

bool IsPlayerRecognised() {
    return MotionModuleV2::Instance && MotionModuleV2::Instance->IsRecognised();
}

}  // namespace

int LevelOfButton(std::string_view btnId) {
    const std::string_view digits = AfterColon(btnId);
    int level = 0;
    // Reading stops at the first character that is not a digit: "lvl:12" gives 12, while "lvl:" or
    // a number too large for an int throws.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), level).ec != std::errc()) {
        throw std::invalid_argument(fmt::format("The button \"{}\" names no level", btnId));
    }
    return level;
}

void GameController_Menu::OnStart() {
    _instance = this;
    if (MyNakama::instance) MyNakama::instance->ConnectMenu(*this, *this);
    Time().SetScale(1);
    audioS = object.Require<AudioSource>();
    MotionModuleV2::isInMenu = true;
    ShowList(*menuCats);
    if (const std::string notice = Platform().settings.TakeNotice(); !notice.empty()) ShowInfo(notice);
    if (isReturnFromGame) {
        ReceivePlayer();
    } else {
        SendDesignEvent("Scene:Menu");
    }
}

void GameController_Menu::OnUpdate() {
    // A pop-up covers the back button, and once a level is chosen it has gone.
    if (!Input()[platform::Key::Escape].pressed || isGoingToGame || AnyPopupShown()) return;
    if (backBtn && backBtn->object.IsActiveInHierarchy() && backBtn->button.interactable)
        OnBtnComplete("back");
}

bool GameController_Menu::AnyPopupShown() const {
    // A handle that is not set counts as not shown. A new pop-up has to join this list, or Esc
    // would work the back button beneath it.
    for (const Handle<Object>& popup : {popPermission, popDecs1, waitPop, popUsername, popInfo, lbPanel,
                                        gamePanel ? gamePanel->helpPop : nullptr}) {
        if (popup && popup->IsActiveInHierarchy()) return true;
    }
    return false;
}

void GameController_Menu::ReceivePlayer() {
    // The game's id is also its scene's name, and selectedGame still holds it from before the game
    // was loaded.
    Scenes().Unload(selectedGame);
    ResetModoulePos(true);
    if (!MotionModuleV2::Instance) return;
    MotionModuleV2::Instance->ReStartModuel(true);
    MotionModuleV2::Instance->ShowHideHand(false);
}

void GameController_Menu::OnBtnComplete(const std::string& id) {
    if (isGoingToGame) return;
    btnIsFilling = false;
    if (id.starts_with("load")) {
        OpenGame(std::string(AfterColon(id)));
    } else if (id.starts_with("lvl")) {
        // The level must be stored before StartModule, which may start the loading at once.
        level = LevelOfButton(id);
        StartModule();
    } else if (id == "sport") {
        OpenCategory(*menuSport, "catSport", "SelectCat:Sport");
    } else if (id == "casual") {
        OpenCategory(*menuCasual, "catCasual", "SelectCat:Casual");
    } else if (id == "music") {
        OpenCategory(*menuMusic, "catBody", "SelectCat:Music");
    } else if (id == "more") {
        if (prevMenu) prevMenu->TurnPage();
    } else if (id == "back") {
        Back();
    }
}

void GameController_Menu::OpenCategory(ItemTransition& list, const std::string& titleKey,
                                       const std::string& event) {
    prevCatName = Localized(titleKey);
    menuName->text = prevCatName;
    // Kept for Back, which returns from a game's panel to this list. Back does not call FirstPage,
    // unlike the opening of a category here.
    prevSelectedCat = list;
    list.FirstPage();
    ShowList(list);
    MoveBackBtn(kBackShownY);
    SendDesignEvent(event);
}

void GameController_Menu::OpenGame(std::string id) {
    // Must be set before the panel opens, because the panel reads its game from selectedGame.
    selectedGame = std::move(id);
    ClearPage();
    gamePanel->Open();
}

void GameController_Menu::OpenLevelsMenu() {
    const GameEntry* game = GetWorld().Use<GameCatalog>().Find(selectedGame);
    // A game that is not in the catalog counts as having no levels. The lock hint needs at least
    // two.
    const int levels = game ? game->levels : 0;
    menuLevels->Arrange(levels);
    levelHint->text = Localized(levels > 1 ? "menu.lockHint" : "menu.chooseLevel");
    menuName->text = Localized(selectedGame);
    ShowList(*menuLevels);
}

void GameController_Menu::Back() {
    backBtn->clicked = false;
    // Ignores a press while the button is out of sight, where there is nothing to go back to.
    if (RectTransform::Of(backBtn->object).AnchoredPosition().y < kBackIsAwayBelow) return;
    if (selectedGame.empty()) return ShowCategories();

    LogInfo(">>>>>>>>>>>>. back {}", selectedGame);
    selectedGame.clear();
    // After a return from a game, prevSelectedCat may not have been set yet, so this way back ends
    // at the categories. The exchange makes that happen once; later calls go to the chosen
    // category's list.
    if (std::exchange(isReturnFromGame, false)) return ShowCategories();
    ShowList(*prevSelectedCat);
    menuName->text = prevCatName;
}

void GameController_Menu::ShowCategories() {
    ShowList(*menuCats);
    MoveBackBtn(kBackAwayY);
    menuName->text.clear();
}

void GameController_Menu::ClearPage() {
    if (prevMenu) prevMenu->GoOutTop();
    // Forgotten here, so that a second ClearPage does not send the same list out again.
    prevMenu = nullptr;
    gamePanel->Close();
}

void GameController_Menu::ShowList(ItemTransition& list) {
    ClearPage();
    prevMenu = list;
    list.Show();
}

void GameController_Menu::MoveBackBtn(float y) {
    // Two slides running at once would both set the button's y.
    backSlide_.Kill();
    backSlide_ =
        tween::AnchoredMove(RectTransform::Of(backBtn->object), tween::Axis::Y, y, kBackSlideSeconds);
}

void GameController_Menu::StartModule() {
    menuCats->object.SetActive(false);
    // From here the choice stands: nothing is left that a tap or the newly tracked hand could change it by.
    ClearPage();
    backBtn->button.interactable = false;
    art::Dismiss(backBtn->object);
    menuName->text.clear();

    // Set before the tracking is asked for: StartGame loads nothing without it, and late online
    // answers stay hidden because of it.
    gotoGame = true;
    if (IsPlayerRecognised()) {
        Run(GoToGame());
    } else {
        CheckPermission();
    }
}

void GameController_Menu::CheckPermission() {
    if (Platform().body->HasCameraPermission()) return OpenModule();
    popPermission->SetActive(true);
    SendDesignEvent("Permission:Pop");
}

void GameController_Menu::OnOKPermissionPop() {
    PlaySfx(kOkSound);
    popPermission->SetActive(false);
    Platform().body->RequestCameraPermission();
    // The answer is not reported back, so the permission is looked up again after a second; if it
    // is still lacking, the pop-up returns.
    Run(ReCheckPermission());
    SendDesignEvent("Permission:PopOk");
}

Sequence GameController_Menu::ReCheckPermission() {
    co_await Seconds(kPermissionAnswerSeconds);
    if (Platform().body->HasCameraPermission()) {
        OpenModule();
        SendDesignEvent("Permission:Accept");
    } else {
        popPermission->SetActive(true);
        SendDesignEvent("Permission:Decline");
    }
}

void GameController_Menu::OpenModule() {
    popDecs1->SetActive(true);
    stableModule->SetActive(true);
    Run(GiveUpIfCameraFails());
}

// The module says what is wrong; the menu must not wait for a player whom nobody can see.
Sequence GameController_Menu::GiveUpIfCameraFails() {
    // Gives the camera a moment before a reported problem counts.
    co_await Seconds(kCameraGraceSeconds);
    co_await Until([this] { return IsPlayerRecognised() || !Platform().body->Problem().empty(); });
    // Recognition wins even if a problem is reported too.
    if (IsPlayerRecognised()) co_return;
    // Undoes what StartModule did. With gotoGame off, a module that gets ready later does not load
    // a game, and the emptied selectedGame sends Back to the categories.
    gotoGame = false;
    popDecs1->SetActive(false);
    backBtn->button.interactable = true;
    backBtn->object.SetActive(true);
    selectedGame.clear();
    ShowCategories();
}

void GameController_Menu::OnOKDecs1() {
    popDecs1->SetActive(false);
    PlaySfx(kOkSound);
    stableModule->SetActive(true);
    SendDesignEvent("Module1:Open");
}

void GameController_Menu::StartGame() {
    popDecs1->SetActive(false);
    if (gotoGame) Run(GoToGame());
    SendDesignEvent("Module1:Confirmed");
}

Sequence GameController_Menu::GoToGame() {
    // The restart that follows a return can end after the next level has been chosen.
    if (std::exchange(isGoingToGame, true)) co_return;
    canvasGraphicRaycaster->raycaster = false;
    rHand->SetActive(false);
    loadingPage->SetActive(true);
    // The fade lasts as long as the wait below, so the music is silent when the loading begins.
    tween::Field(*bgMusic, bgMusic->volume, 0, kLeaveSeconds);
    co_await Seconds(kLeaveSeconds);
    Scenes().Load(selectedGame, LoadMode::Additive);
}

void GameController_Menu::PlaySfx(int index) {
    // Throws for an index without a clip; kOkSound needs at least two clips.
    audioS->PlayOneShot(sfxClips.at(index));
}

}  // namespace trellis
