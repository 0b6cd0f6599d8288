#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace trellis {
class Animator;
class AudioSource;
class Image;
class Text;
}  // namespace trellis

namespace trellis::CircularDodge {

// The real seconds that a panel's state "PanelOut" is given.
inline constexpr float kPanelOutSeconds = 1.1F;

// The game's own settings and exit panels.
class MenuController : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void OnBackClick();
    void OpenExitPanel() { ExitPanel->SetActive(true); }
    void CloseExitPanel() { Close(*ExitPanel, *exitAnimator); }
    void OpenSettingsPanel() { SettingsPanel->SetActive(true); }
    void CloseSettingsPanel() { Close(*SettingsPanel, *settingsAnimator); }
    void DisplayScore();
    void PlayClickAudio(int index);
    void ChangeSoundPref();
    void ChangeMusicPref();
    // Leaves this game for the collection's menu.
    void ExitApplication();

    Handle<Object> ExitPanel, SettingsPanel;
    Handle<Animator> settingsAnimator, exitAnimator;
    Handle<Image> Sound, Music;
    Handle<Text> LastScoreText, HighScoreText;

private:
    void Close(Object& panel, Animator& animator);
};

// Mutes the game's effects and its music as the stored preferences say.
class SoundManager : public Component {
public:
    // Indexes of `allAudio`.
    enum Effect { kClick, kCrash };

    void OnEnable() override;
    void OnStart() override;

    void Play(int effect) const;
    void ChangeSoundPreference();
    void ChangeMusicPreference();
    void SetSoundSprites();
    void SetMusicSprites();
    void ManageAudioVolume();
    void ManageBGVolume();

    std::array<Sprite, 2> SoundSprite, MusicSprite;  // Off and on.
    std::vector<Handle<AudioSource>> allAudio;
    Handle<AudioSource> bgMusic;
    Handle<MenuController> menuController;
};

}  // namespace trellis::CircularDodge
