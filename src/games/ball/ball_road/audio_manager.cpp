/*
 * One shared manager plays music and effects, each behind a mute switch that is stored as 1 when
 * muted. The buttons toggle through the shared instance and then redraw from its state.
 */
#include "games/ball/ball_road/audio_manager.h"

#include "engine/ui/image.h"
#include "platform/settings_store.h"

namespace trellis::BallRoad {
namespace {

constexpr const char* kMusicKey = "MuteMusic";
constexpr const char* kEfxKey = "MuteEfx";

}  // namespace

void AudioManager::OnCreate() {
    // The first manager stays; a later one removes itself before it touches Instance or reads the
    // settings.
    if (Instance) return object.Destroy();
    Instance = this;
    muteMusic = Settings().GetInt(kMusicKey) == 1;
    muteEfx = Settings().GetInt(kEfxKey) == 1;
}

void AudioManager::OnStart() {
    // Listeners have to be connected by now to hear the stored state.
    efxSwitched.Raise(muteEfx);
    PlayMusic(bgMusic);
}

void AudioManager::PlayMusic(const AudioClip& clip) {
    if (muteMusic) return;
    musicSource->clip = clip;
    if (!musicSource->IsPlaying()) musicSource->Play();
}

void AudioManager::PlayEffects(const AudioClip& clip) {
    if (!muteEfx) efxSource->PlayOneShot(clip);
}

void AudioManager::MuteMusic() {
    // Flipped first, because PlayMusic does nothing while muteMusic is set.
    muteMusic = !muteMusic;
    muteMusic ? StopMusic() : PlayMusic(bgMusic);
    Settings().SetInt(kMusicKey, muteMusic);
}

void AudioManager::MuteEfx() {
    muteEfx = !muteEfx;
    Settings().SetInt(kEfxKey, muteEfx);
    efxSwitched.Raise(muteEfx);
}

void AudioButton::MusicButtonClicked() {
    AudioManager::Instance->MuteMusic();
    Show();
}

void AudioButton::EfxButtonClicked() {
    AudioManager::Instance->MuteEfx();
    Show();
}

void AudioButton::Show() {
    const bool muted = efx ? AudioManager::Instance->IsEfxMute() : AudioManager::Instance->IsMusicMute();
    spriteObject->Require<Image>().sprite = muted ? offSprite : onSprite;
}

}  // namespace trellis::BallRoad
