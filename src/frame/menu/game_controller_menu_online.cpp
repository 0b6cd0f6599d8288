#include "art/widgets/effects.h"
#include "engine/ui/text_input.h"
#include "engine/ui/utf8.h"
#include "frame/localization/localize_text.h"
#include "frame/menu/game_controller_menu.h"
#include "frame/menu/leaderboard_list.h"
#include "online/game_constants.h"
#include "online/my_nakama.h"
#include "platform/settings_store.h"

namespace trellis {
namespace {

constexpr int kShortestName = 4;

// Spaces at the ends would show as nothing on the board, or a name of spaces as an empty row.
std::string WithoutEndSpaces(const std::string& typed) {
    std::u32string letters = DecodeUtf8(typed);
    const auto isSpace = [](char32_t letter) {
        return letter == U' ' || letter == U'\t' || letter == U'\n' || letter == U'\r' ||
               letter == U'\u00a0' || letter == U'\u200c' || letter == U'\u3000' ||
               (letter >= U'\u2000' && letter <= U'\u200b');
    };
    const auto first = std::find_if_not(letters.begin(), letters.end(), isSpace);
    const auto last = std::find_if_not(letters.rbegin(), letters.rend(), isSpace).base();
    return first < last ? EncodeUtf8(std::u32string(first, last)) : "";
}

// What the player can mend in the name pop-up itself; any other failure closes it.
bool IsAboutTheName(const std::string& txtKey) {
    return txtKey == "MoreThan3Letters" || txtKey == "UsernameTaken" || txtKey == "UsernameInvalid";
}

}  // namespace

void GameController_Menu::OnLB_Btn() {
    waitLeft_ = false;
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
    waitLeft_ = false;
    const std::string name = WithoutEndSpaces(usernameInput->text);
    if (Utf8Length(name) < kShortestName) return ShowInfo("MoreThan3Letters");
    if (!MyNakama::instance) return ShowInfo("InternetError");
    MyNakama::instance->UpdateUserName(name);
}

void GameController_Menu::LeaveWait() {
    waitLeft_ = true;
    art::Dismiss(*waitPop);
}

void GameController_Menu::SuccessSetUsername() {
    if (waitLeft_) return;
    art::Dismiss(*popUsername);
    if (!selectedGame.empty()) AskForLeaderboard();
}

// Here and below: once a level is chosen, a late answer must not come between the player and the game.
void GameController_Menu::ShowLb(const Leaderboard& result, const std::string& me) {
    LBcache.try_emplace(result.gameId, result);
    if (gotoGame || waitLeft_) return;
    lbList->Show(result, me);
    lbPanel->SetActive(true);
}

void GameController_Menu::ShowInfo(const std::string& txtKey) {
    if (gotoGame || waitLeft_) return;
    // Else the pop-up would come back after the message, as if another try could go otherwise.
    if (!IsAboutTheName(txtKey) && popUsername->IsActive()) art::Dismiss(*popUsername);
    infoTxt->object.Require<TextLocalizer>().SetKey(txtKey);
    // Hidden first, in case it is still fading out.
    popInfo->SetActive(false).SetActive(true);
}

void GameController_Menu::ShowWaitPop(bool shown) {
    waitPop->SetActive(shown && !gotoGame && !waitLeft_);
}

}  // namespace trellis
