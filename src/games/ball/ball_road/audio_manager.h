#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/render/sprite.h"

namespace trellis::BallRoad {

// The road's music and effects, each with a stored mute switch.
class AudioManager : public Component {
public:
    static inline Handle<AudioManager> Instance;

    void OnCreate() override;
    void OnStart() override;

    void PlayMusic(const AudioClip& clip);
    void StopMusic() { musicSource->Stop(); }
    void PlayEffects(const AudioClip& clip);
    // These two toggle.
    void MuteMusic();
    void MuteEfx();
    bool IsMusicMute() const { return muteMusic; }
    bool IsEfxMute() const { return muteEfx; }

    // With whether effects are muted now: at the start, and on every change.
    Event<bool> efxSwitched;

    // Scene data.
    Handle<AudioSource> efxSource;
    Handle<AudioSource> musicSource;
    AudioClip bgMusic;
    AudioClip gameMusic;
    AudioClip buttonClick;
    AudioClip crash;
    AudioClip highscore;
    AudioClip shoot;

private:
    bool muteMusic = false;
    bool muteEfx = false;
};

// The button of one mute switch.
class AudioButton : public Component {
public:
    void OnStart() override { Show(); }
    void MusicButtonClicked();
    void EfxButtonClicked();

    Sprite onSprite;
    Sprite offSprite;
    bool efx = false;
    Handle<Object> spriteObject;

private:
    void Show();
};

}  // namespace trellis::BallRoad
