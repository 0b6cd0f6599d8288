/*
 * Passes the calls of sources on to the world's AudioSystem, which owns the voices; the component
 * holds no playing state of its own. Starting a sound needs the source enabled and its object
 * active, while pausing, stopping and asking do not.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace trellis {
namespace {

AudioSystem& Audio(const Component& component) {
    return component.GetWorld().Use<AudioSystem>();
}

}  // namespace

// `player` serves just to find the world. The voice keeps no link to it, which is how the sound
// outlives it.
void PlaySound(const Component& player, const AudioClip& clip, SoundOptions options) {
    Audio(player).Play(clip, options);
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    AudioSystem::Voice* voice = Audio(*this).MainVoice(*this);
    // A paused voice resumes, and that is all. One that is playing falls through to Start, which
    // ends it and begins the clip again.
    if (voice && std::exchange(voice->paused, false)) return;
    Audio(*this).Start({.clip = clip, .role = AudioSystem::Role::Main, .source = this});
}

void AudioSource::Pause() {
    if (AudioSystem::Voice* voice = Audio(*this).MainVoice(*this)) voice->paused = true;
}

void AudioSource::Stop() {
    Audio(*this).Stop(*this);
}

bool AudioSource::IsPlaying() const {
    const AudioSystem::Voice* voice = Audio(*this).MainVoice(*this);
    return voice && !voice->paused;
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!CanPlay()) return;
    Audio(*this).Start({.clip = oneShot,
                        .role = AudioSystem::Role::OneShot,
                        .source = this,
                        .options = {.volume = volumeScale}});
}

void AudioSource::OnEnable() {
    // Play on a source that is already playing would restart its clip.
    if (playOnStart && !IsPlaying()) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

bool AudioSource::CanPlay() const {
    return IsEnabled() && object.IsActiveInHierarchy();
}

AudioSource& AddSound(Object& object, const AudioClip& clip, SoundOptions options) {
    auto& source = object.Add<AudioSource>();
    source.clip = clip;
    source.volume = options.volume;
    source.pitch = options.pitch;
    return source;
}

AudioSource& AddLoop(Object& object, const AudioClip& clip, SoundOptions options) {
    AudioSource& source = AddSound(object, clip, options);
    source.loop = true;
    source.playOnStart = true;
    return source;
}

}  // namespace trellis
