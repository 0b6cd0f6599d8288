/*
 * Takes one game from its start to its end and tells the HUD, the tracking module and the clock at
 * each step. TakeOverModule places the module and restarts it, and StartGame then opens the play.
 * The two flags set there and in EndGame decide whether PlayDelta and PlaySeconds move on. Pausing
 * works only through an override on the shared clock, which must be lifted whenever a controller
 * ends or goes.
 */
#include "frame/game_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_manager.h"
#include "frame/hud/hud_canvas.h"
#include "frame/init.h"
#include "frame/menu_choice.h"
#include "tracking/motion_module_v2.h"

namespace trellis {
namespace {

void CopyLocalPose(const Object& from, Object& to) {
    to.SetLocalPosition(from.LocalPosition())
        .SetLocalRotation(from.LocalRotation())
        .SetLocalScale(from.LocalScale());
}

}  // namespace

void GameEnvironment::Activate() const {
    for (const Handle<Object>& object : objects) object->SetActive(true);
}

void GameController::OnCreate() {
    // paused_ belongs to one controller but the override to the shared clock, so the earlier
    // controller must lift its own before it is replaced.
    if (instace) instace->EndPause();
    instace = this;
    lvl = MenuChoice::level;
}

void GameController::OnDestroy() {
    EndPause();
}

void GameController::StartGame() {
    _gameStarted = true;
    _gameEnded = false;
    const Handle<HudCanvas> hud = HudCanvas::Instance;
    if (hud && !winLoseGame) hud->starScoreUI->SetActive(true);
    // Levels count from 0, so the voice plays by itself only on the first one.
    if (!dontPlayTutorVoiceAtStart && tutorVoice && lvl == 0) PlayTutorVoice();
    if (bgMusic) bgMusic->Play();
    if (MotionModuleV2::Instance) MotionModuleV2::Instance->ShowHideHand(false);
    if (hud) hud->ShowBackBtn();
    if (isMenu) return;
    LogInfo(">>>>>>>>>>>>>>> {}", MenuChoice::selectedGame);
    SendDesignEvent("StartGame:" + MenuChoice::selectedGame);
}

void GameController::PauseGame() {
    paused_ = true;
    // At 0.01 scaled time creeps on rather than stops: one scaled second takes 100 real ones.
    Time().OverrideScale(kPausedTimeScale);
}

void GameController::ResumeGame() {
    EndPause();
}

void GameController::EndPause() {
    // Clears the flag as it reads it, so a second call leaves the clock alone.
    if (std::exchange(paused_, false)) Time().OverrideScale(std::nullopt);
}

void GameController::EndGame() {
    if (_gameEnded) return;
    EndPause();
    Time().SetScale(1);
    _gameEnded = true;
    if (HudCanvas::Instance) HudCanvas::Instance->ShowEnd();
    if (MotionModuleV2::Instance) MotionModuleV2::Instance->EndGame();
}

void GameController::EndTime() {
    EndGame();
}

void GameController::Replay() {
    const std::string& scene = object.SceneRoot().name;
    // A second press, or one after the way home was chosen, must not queue another load.
    if (Scenes().IsLoadPending(scene) || Scenes().IsLoadPending(kMenuScene)) return;
    Time().SetScale(1);
    Scenes().Unload(scene);
    Scenes().Load(scene, LoadMode::Additive);
}

// Waits at least one frame, even for 0 seconds, and cannot finish outside play. With frames of
// 0.25, a wait of 1 ends after four playing frames.
Sequence GameController::PlaySeconds(float seconds) const {
    do {
        co_await NextFrame();
        seconds -= PlayDelta();
    } while (seconds > 0 || !IsPlaying());
}

void GameController::PlayTutorVoice() {
    if (Init::english || !tutorVoice) return;
    auto& voice = tutorVoice->SetActive(true).Require<AudioSource>();
    voice.Stop();
    voice.Play();
}

void GameController::ResetModoulePos(bool inMenu) {
    MotionModuleV2::isInMenu = inMenu;
    if (!stableModule || !MotionModuleV2::Instance) return;
    Object& module = MotionModuleV2::Instance->object;
    CopyLocalPose(*stableModule, module);
    // The pose is copied level by level in local terms, so the module's first child must match the
    // placeholder's.
    if (stableModule->ChildCount() > 0) CopyLocalPose(stableModule->Child(0), module.Child(0));
}

void GameController::TakeOverModule(bool doNotCountDown) {
    tookOverModule_ = true;
    ResetModoulePos(false);
    Scenes().Unload(kMenuSceneIndex);
    if (MotionModuleV2::Instance) MotionModuleV2::Instance->ReStartModuel(doNotCountDown);
}

}  // namespace trellis
