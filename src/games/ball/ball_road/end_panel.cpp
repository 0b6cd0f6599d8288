/*
 * The texts are filled in when the panel is enabled, so gameStatus and fillAmount must be settled
 * before that. After a finish it is the click that moves the stored stage on, so until then the
 * panel names the stage just played.
 */
#include "games/ball/ball_road/end_panel.h"

#include "engine/ui/numerals.h"
#include "frame/localization/localize_text.h"
#include "games/ball/ball_road/audio_manager.h"
#include "games/ball/ball_road/game_controller_ball_road.h"
#include "games/ball/ball_road/obstacle_manager.h"

namespace trellis::BallRoad {
namespace {

constexpr Color kCompletedColor{1, 0.843F, 0, 1};

int PercentOfFailedStage(float share) {
    // Less than 5 per cent shows as 0, and 99 is the cap, so that a failed stage never reads as
    // complete: 0.996 rounds to 100 and shows 99.
    return share < 0.05F ? 0 : std::min(static_cast<int>(std::nearbyint(share * 100)), 99);
}

}  // namespace

void EndPanel::OnEnable() {
    textStage->text = Localized("ballroad.stage", {Numeral(StoredStage(Settings()))});
    if (gameManager->gameStatus == GameStatus::FINISHED) {
        percentCompleted->text = Localized("ballroad.completed");
        percentCompleted->color = kCompletedColor;
        buttonText->text = Localized("ballroad.next");
    } else if (gameManager->gameStatus == GameStatus::GAMEOVER) {
        percent = PercentOfFailedStage(gameManager->fillAmount);
        percentCompleted->text = Localized("ballroad.percent", {Numeral(percent)});
        buttonText->text = Localized("ballroad.again");
    }
}

void EndPanel::ButtonClicked() {
    AudioManager::Instance->PlayEffects(AudioManager::Instance->buttonClick);
    const GameStatus status = gameManager->gameStatus;
    // Stored before Reload, which starts the scene with the stored stage.
    if (status == GameStatus::FINISHED) StoreStage(Settings(), StoredStage(Settings()) + 1);
    if (status == GameStatus::FINISHED || status == GameStatus::GAMEOVER) gameManager->Reload();
}

}  // namespace trellis::BallRoad
