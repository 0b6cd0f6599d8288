/*
 * Runs a timed round that creates bubbles and counts points. StartGame starts the HUD's timer and
 * an endless sequence; once EndTime clears _gameStarted, CreateBubble returns without making one.
 * Bubbles reach ChangeScore through _instance, so OnStart must run before the first pop.
 */
#include "games/action/bubbles/ptb_game_controller.h"

#include "engine/scene/world.h"
#include "engine/ui/numerals.h"
#include "engine/ui/text.h"
#include "frame/hud/hud_canvas.h"
#include "frame/localization/localize_text.h"

namespace trellis::PopTheBubble {
namespace {

constexpr int kPlaySeconds = 120;
constexpr float kSecondsToFirstBubble = 1;
constexpr float kSecondsBetweenBubbles = 4;
constexpr float kNearestShift = 2.1F;
constexpr float kFarthestShift = 4.3F;

}  // namespace

void PTBGameController::OnStart() {
    _instance = this;
    soundSource = GetWorld().FindWithTag(soundSourceTag);
}

void PTBGameController::StartGame() {
    GameController::StartGame();
    HudCanvas::Instance->ShowStartTexts();
    HudCanvas::Instance->StartTimer(kPlaySeconds);
    Run(CreateBubbles());
}

void PTBGameController::EndTime() {
    GameController::EndTime();
    _gameStarted = false;
}

Sequence PTBGameController::CreateBubbles() {
    co_await Seconds(kSecondsToFirstBubble);
    // Attempts fall 1, 5, 9 and so on seconds after the start.
    while (true) {
        CreateBubble();
        co_await Seconds(kSecondsBetweenBubbles);
    }
}

void PTBGameController::CreateBubble() {
    if (!_gameStarted) return;
    float shift = Random().Range(kNearestShift, kFarthestShift);
    // The draw is 0 or 1, so about half of the bubbles go left. Either way they start at least 2.1
    // from the middle.
    if (Random().Range(0, 2) == 1) shift = Random().Range(-kFarthestShift, -kNearestShift);
    Instantiate(bubble, spawnArea->Position()).Translate({shift, 0, 0});
}

void PTBGameController::ChangeScore(int changeValue) {
    if (_gameEnded) return;
    HudCanvas& hud = *HudCanvas::Instance;
    score += changeValue;
    // The score has already risen, but its text waits for the announcement and shows the total of
    // that moment. The change is copied, so each announcement passes on its own amount.
    hud.AnnounceScore(changeValue, [this, &hud, changeValue] {
        hud._scoreText->text = Localized("score") + ": " + Numeral(score);
        hud._scorePlus->SetActive(false);
        // The HUD's score too, with the label, which the end screen grades: without it every play would
        // earn no star and the later levels, which open with three stars, would stay shut.
        hud.GetScore(changeValue);
    });
}

}  // namespace trellis::PopTheBubble
