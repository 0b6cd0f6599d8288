/*
 * Closes a play: settles the score, turns it into stars or a versus result, stores it and reveals
 * the stars one by one. ShowEnd runs these steps in order, and HideEnd takes the screen away
 * again. The buttons on it report back by id to OnBtnComplete.
 */
#include "engine/ui/numerals.h"
#include "engine/ui/text.h"
#include "frame/game_controller.h"
#include "frame/hud/hud_canvas.h"
#include "frame/hud/point_mover.h"
#include "frame/localization/localization_manager.h"
#include "frame/menu_choice.h"
#include "frame/progress.h"
#include "online/my_nakama.h"
#include "platform/settings_store.h"
#include "tracking/motion_module_v2.h"

namespace trellis {

void HudCanvas::ShowEnd() {
    // Points still on their way and changes still waiting are settled first, since Grade and the
    // records read the score as it stands.
    for (PointMover* flying : object.SceneRoot().GetAllInChildren<PointMover>()) flying->LandNow();
    while (!announced_.empty()) ApplyOldestAnnounced();
    starScoreUI->SetActive(false);
    _end->SetActive(true);
    MotionModuleV2::isInMenu = true;
    TimerBox().SetActive(false);
    _timerCorutine.Stop();

    const int earned = Grade();
    earnedStars_ = earned;
    StoreRecords(earned);
    SendDesignEvent(fmt::format("ShowEnd:{}:{}", MenuChoice::selectedGame, earned));
    ended.Raise(earned);
    reveal_.Stop();
    reveal_ = Run(RevealStars(earned));
}

// Writes the title and result texts as well as returning the stars: 0 to 3 by thresholds, or in
// versus 1 for a loss, 2 for a draw and 3 for a win.
int HudCanvas::Grade() {
    const std::string title = LocalizationManager::GetLocalizedValue("score");
    if (!GameController::instace->winLoseGame) {
        _endScoreTitleTxt->text = title;
        _endScoreText->text = Numeral(_currentScore);
        int earned = 0;
        // The last threshold reached decides: with 10, 20 and 30, a score of 25 earns 2.
        for (int j = 0; j < 3; ++j) earned = _currentScore >= reqScores[j] ? j + 1 : earned;
        return earned;
    }
    constexpr std::array kResultKeys{"lose", "draw", "win"};
    const int result = _playerPoints > _opponentPoints ? 2 : _playerPoints == _opponentPoints ? 1 : 0;
    _endScoreTitleTxt->text = fmt::format("{} : {}", title, Numeral(_currentScore));
    _endScoreText->text = LocalizationManager::GetLocalizedValue(kResultKeys[result]);
    return result + 1;
}

void HudCanvas::StoreRecords(int earned) {
    // A disk that was full, or a file that another program held, may have room again by now.
    Settings().TryToKeepAgain();
    Progress progress(Settings(), MenuChoice::selectedGame);
    const bool newBest = progress.RecordScore(_currentScore);
    // Stars are recorded before the early return, so a play without a new best score still hands
    // in its stars.
    progress.RecordStars(MenuChoice::level, earned);
    if (!newBest) return;
    if (MyNakama::instance) return MyNakama::instance->SendScore(_currentScore, MenuChoice::selectedGame);
    // A run without the client (no server settings) would otherwise lose this best for the board for good.
    MyNakama::KeepUnsent(Settings(), MenuChoice::selectedGame, _currentScore);
}

Sequence HudCanvas::RevealStars(int earned) {
    // At most 3 may come in, one for each entry of endStars; the third also sets off the confetti.
    for (int i = 0; i < earned; ++i) {
        co_await Seconds(1);
        endStars[i]->SetActive(true);
        if (i == 2) confetti->SetActive(true);
    }
}

void HudCanvas::HideEnd() {
    earnedStars_.reset();
    // Stopped before the stars are hidden, or a reveal still running would light the next one
    // afterwards.
    reveal_.Stop();
    for (const Handle<Object>& star : endStars) star->SetActive(false);
    confetti->SetActive(false);
    _end->SetActive(false);
    starScoreUI->SetActive(!GameController::instace->winLoseGame);
    MotionModuleV2::isInMenu = false;
}

void HudCanvas::OnBtnComplete(const std::string& id) {
    btnIsFilling = false;
    if (id == "home") {
        SendDesignEvent("Btn:Home");
        ReturnToMenu(*this);
    } else if (id == "re") {
        SendDesignEvent("Btn:Replay");
        GameController::instace->Replay();
    }
}

}  // namespace trellis
