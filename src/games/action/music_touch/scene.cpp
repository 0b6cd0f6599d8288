/*
 * Sets up the musical game for the frame: `Entry` hands over `BuildScene`, which makes the
 * controller first, because the HUD and the conductor are both built from it. The instruments come
 * before the garden, whose garland answers to them. The game is not graded, so the end screen
 * shows its name in place of a score.
 */
#include "art/sounds.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "frame/game_entry.h"
#include "frame/localization/localization_manager.h"
#include "frame/opening_hint.h"
#include "games/action/music_touch/game_controller_musical.h"
#include "games/action/music_touch/layout.h"

namespace trellis::Musical {
namespace {

void BuildScene(Object& scene) {
    auto& game = scene.AddChild("Controller").Add<GameController_Musical>();
    HudCanvas& hud = BuildGameFrame(
        game, {.music = art::music::kCalm, .musicVolume = 0.5F, .bodyScale = 100 / kBodyUnitsPerMetre});
    AddOpeningHint(hud, "musical.hint", {.icon = "icons/musical-notes", .at = {0, -388}, .width = 660}, 0.3F);
    // There is no score to announce.
    hud.ended.Connect(hud, [&hud](int) {
        // Looked up when the game ends, not while the scene is being built.
        hud._endScoreTitleTxt->text = LocalizationManager::GetLocalizedValue("musical");
    });

    Object& camera = scene.AddChild("Camera", {0, 1.45F, -5.3F}).LookAt({0, 1.04F, 0});
    camera.Add<Camera>(CameraOptions{.fieldOfView = 30, .minAspect = 4 / 3.F});
    BuildConductor(scene, game);
    BuildInstruments(scene);
    BuildGarden(scene);
}

}  // namespace

GameEntry Entry() {
    return {.graded = false,
            .bodyParts = {BodyPart::LeftArm, BodyPart::RightArm, BodyPart::LeftHand, BodyPart::RightHand},
            .buildScene = BuildScene};
}

}  // namespace trellis::Musical
