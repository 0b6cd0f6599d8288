/*
 * Runs the settings and exit panels, the switches for sound and music, and the stored scores.
 * MenuController takes the clicks and the Escape key, and passes sounds and switches on to the
 * SoundManager that it publishes in TheGlobals::sManager when enabled. SoundManager flips a stored
 * preference, then sets the matching picture on MenuController and mutes its sources from the
 * stored value. The two find each other through the scene root, so both belong under the same one.
 */
#include "games/action/circular_dodge/menu.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/numerals.h"
#include "engine/ui/text.h"
#include "frame/localization/localize_text.h"
#include "frame/menu_choice.h"
#include "games/action/circular_dodge/globals.h"
#include "games/action/circular_dodge/helpers.h"
#include "platform/input.h"
#include "platform/settings_store.h"

namespace trellis::CircularDodge {
namespace {

constexpr const char* kSetUpKey = "Game1";

void Flip(const GamePreferences::Property& preference) {
    preference.Set(preference.Get() == 0 ? 1 : 0);
}

// A stored value other than 0 or 1 leaves the source as it was.
void ApplyMute(AudioSource& source, int preference) {
    if (preference == 0 || preference == 1) source.mute = preference == 0;
}

}  // namespace

void MenuController::OnCreate() {
    // The key marks that the defaults have been written. Without this check each start would put
    // the scores back to 0 and both sounds back on.
    if (Settings().HasKey(kSetUpKey)) return;
    const GamePreferences preferences(Settings());
    preferences.Sound.Set(1);
    preferences.Music.Set(1);
    preferences.HighScore.Set(0);
    preferences.LastScore.Set(0);
    Settings().SetInt(kSetUpKey, 1);
}

void MenuController::OnEnable() {
    Time().SetScale(1);
    if (auto* manager = object.SceneRoot().GetInChildren<SoundManager>()) TheGlobals::sManager = manager;
}

void MenuController::OnUpdate() {
    if (Input()[platform::Key::Escape].pressed && !TheGlobals::playingMode) OnBackClick();
}

void MenuController::OnBackClick() {
    PlayClickAudio(SoundManager::kClick);
    if (SettingsPanel->IsActive()) {
        CloseSettingsPanel();
    } else if (ExitPanel->IsActive()) {
        CloseExitPanel();
    } else {
        OpenExitPanel();
    }
}

void MenuController::Close(Object& panel, Animator& animator) {
    // A second click while the panel is leaving would restart the state and queue another hiding.
    // The wait runs on this component in real seconds, so it ends even while a Sheet holds the
    // time scale at 0.
    if (animator.CurrentState() == "PanelOut") return;
    animator.Play("PanelOut");
    ExtendedBehavior::Wait(*this, kPanelOutSeconds, [&panel] { panel.SetActive(false); });
}

void MenuController::DisplayScore() {
    const GamePreferences preferences(Settings());
    LastScoreText->text = Localized("circulardodge.last", {Numeral(preferences.LastScore.Get())});
    HighScoreText->text = Localized("circulardodge.best", {Numeral(preferences.HighScore.Get())});
}

void MenuController::PlayClickAudio(int index) {
    TheGlobals::sManager->Play(index);
}

void MenuController::ChangeSoundPref() {
    TheGlobals::sManager->ChangeSoundPreference();
}

void MenuController::ChangeMusicPref() {
    TheGlobals::sManager->ChangeMusicPreference();
}

void MenuController::ExitApplication() {
    ReturnToMenu(*this);
}

void SoundManager::OnEnable() {
    menuController = object.SceneRoot().GetInChildren<MenuController>();
}

// The pictures are reached through `menuController`, which OnEnable has found by now.
void SoundManager::OnStart() {
    SetSoundSprites();
    ManageAudioVolume();
    SetMusicSprites();
    ManageBGVolume();
}

// `allAudio` has to follow the order of Effect and then ExtraEffect; `at` throws for an index
// beyond its end.
void SoundManager::Play(int effect) const {
    allAudio.at(effect)->Play();
}

void SoundManager::ChangeSoundPreference() {
    Flip(GamePreferences(Settings()).Sound);
    SetSoundSprites();
    ManageAudioVolume();
}

void SoundManager::ChangeMusicPreference() {
    Flip(GamePreferences(Settings()).Music);
    SetMusicSprites();
    ManageBGVolume();
}

void SoundManager::SetSoundSprites() {
    menuController->Sound->sprite = SoundSprite[GamePreferences(Settings()).Sound.Get() != 0];
}

void SoundManager::SetMusicSprites() {
    menuController->Music->sprite = MusicSprite[GamePreferences(Settings()).Music.Get() != 0];
}

void SoundManager::ManageAudioVolume() {
    for (const Handle<AudioSource>& source : allAudio)
        ApplyMute(*source, GamePreferences(Settings()).Sound.Get());
}

void SoundManager::ManageBGVolume() {
    ApplyMute(*bgMusic, GamePreferences(Settings()).Music.Get());
}

}  // namespace trellis::CircularDodge
