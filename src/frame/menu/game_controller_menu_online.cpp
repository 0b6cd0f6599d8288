#include "art/widgets/effects.h"
#include "engine/ui/text_input.h"
#include "frame/localization/localize_text.h"
#include "frame/menu/game_controller_menu.h"
#include "frame/menu/leaderboard_list.h"
#include "online/game_constants.h"
#include "online/my_nakama.h"
#include "platform/settings_store.h"

namespace trellis {
namespace {

constexpr int kShortestName = 4;

}  // namespace

void GameController_Menu::OnLB_Btn() {
    if (const auto cached = LBcache.find(selectedGame); cached != LBcache.end()) {
        ShowLb(cached->second, Settings().GetString(GameConstants::UsernameKey));
    } else if (Settings().HasKey(GameConstants::UsernameKey)) {
        AskForLeaderboard();
    } else {
        popUsername->SetActive(true);
    }
}

void GameController_Menu::AskForLeaderboard() {
    if (!MyNakama::instance) return ShowInfo("InternetError");
    MyNakama::instance->GetLB(selectedGame);
}

void GameController_Menu::OnSetUsername() {
    if (usernameInput->Length() < kShortestName) return ShowInfo("MoreThan3Letters");
    if (!MyNakama::instance) return ShowInfo("InternetError");
    MyNakama::instance->UpdateUserName(usernameInput->text);
}

void GameController_Menu::SuccessSetUsername() {
    art::Dismiss(*popUsername);
    if (!selectedGame.empty()) AskForLeaderboard();
}

// Here and below: once a level is chosen, a late answer must not come between the player and the game.
void GameController_Menu::ShowLb(const Leaderboard& result, const std::string& me) {
    LBcache.try_emplace(result.gameId, result);
    if (gotoGame) return;
    lbList->Show(result, me);
    lbPanel->SetActive(true);
}

void GameController_Menu::ShowInfo(const std::string& txtKey) {
    if (gotoGame) return;
    infoTxt->object.Require<TextLocalizer>().SetKey(txtKey);
    // Hidden first, in case it is still fading out.
    popInfo->SetActive(false).SetActive(true);
}

void GameController_Menu::ShowWaitPop(bool shown) {
    waitPop->SetActive(shown && !gotoGame);
}

}  // namespace trellis
