/*
 * Fills the page of the chosen game with its texts, body parts and record. Both GamePanel::Open
 * and ChosenGameTile::OnEnable take the id from GameController_Menu::selectedGame, which therefore
 * has to be set before either runs. Nothing here follows a later change of it until the next
 * opening.
 */
#include "frame/menu/game_panel.h"

#include "art/widgets/effects.h"
#include "engine/scene/world.h"
#include "engine/ui/numerals.h"
#include "frame/localization/localize_text.h"
#include "frame/menu/game_controller_menu.h"
#include "frame/progress.h"

namespace trellis {
namespace {

constexpr float kLightSeconds = 1;
constexpr int kSecondsPerMinute = 60;

}  // namespace

void GamePanel::Open() {
    const std::string& id = GameController_Menu::selectedGame;
    gameNameTxt->text = Localized(id);
    // Hidden first, in case it is still fading out.
    object.SetActive(false).SetActive(true);
    LightBodyParts(id);
    ShowRecord(id);
    infoTxt->text = Localized(id + ".info");
    helpTxt->text = Localized(id + ".help");
    SendDesignEvent("GamePanel:Open");
}

void GamePanel::Close() {
    art::Dismiss(object);
}

void GamePanel::LightBodyParts(const std::string& id) {
    for (const auto& [part, image] : bodyParts) {
        // Stops fades left from the last game before clearing the images, or they would go on
        // lighting parts this game does not use.
        tween::KillAll(image->object);
        image->color = Color().WithAlpha(0);
    }
    const GameEntry* game = GetWorld().Use<GameCatalog>().Find(id);
    if (!game) return;
    // Each part a game names needs an image in bodyParts, since at() throws for a missing one.
    for (const BodyPart part : game->bodyParts) tween::Fade(*bodyParts.at(part), 1, kLightSeconds);
}

void GamePanel::ShowRecord(const std::string& id) {
    const Progress progress(Settings(), id);
    // Whole minutes, rounded down: 119 seconds show as 1 and 59 as 0.
    const int minutes = progress.PlaySeconds() / kSecondsPerMinute;
    playtimeTxt->text =
        fmt::format("{} : {} {}", Localized("PlayTime"), Numeral(minutes), Localized("Minute"));
    highScoreTxt->text = fmt::format("{} : {}", Localized("HighScore"), Numeral(progress.HighScore()));
}

void GamePanel::OnStartGameBtn() {
    // Needs a menu that has started, as its OnStart sets _instance.
    GameController_Menu::_instance->OpenLevelsMenu();
    SendDesignEvent("GamePanel:OnStartGameBtn");
}

void GamePanel::OnHelpBtn() {
    helpPop->SetActive(true);
}

void ChosenGameTile::OnEnable() {
    picture->sprite = "tiles/" + GameController_Menu::selectedGame;
    if (title) title->text = Localized(GameController_Menu::selectedGame);
}

}  // namespace trellis
