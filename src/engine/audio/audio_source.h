#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

// Sound runs in real seconds, whatever the time scale, and has no position.
namespace trellis {

struct SoundOptions {
    float volume = 1;  // 0..1
    float pitch = 1;   // the speed: 2 is an octave up and half as long
};

// Plays a clip once, to its end, whatever becomes of `player` and its scene.
void PlaySound(const Component& player, const AudioClip& clip, SoundOptions options = {});

// Plays its clip, and one-shots over it. The fields act at once on all of that, and can be tweened. It
// falls silent when hidden, switched off or removed, and starts nothing while it is.
class AudioSource : public Component {
public:
    AudioClip clip;  // changing it stops the former clip
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnStart = false;  // also whenever it is shown again

    // From the beginning, or from where it was paused.
    void Play();
    void Pause();
    // The one-shots too.
    void Stop();
    // Of `clip`; one-shots do not count.
    bool IsPlaying() const;

    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay() const;
};

// Adds a source that plays `clip` when it is told to.
AudioSource& AddSound(Object& object, const AudioClip& clip, SoundOptions options = {});
// Adds a source that loops `clip` while `object` is shown: music, an engine, the wind.
AudioSource& AddLoop(Object& object, const AudioClip& clip, SoundOptions options = {});

}  // namespace trellis
