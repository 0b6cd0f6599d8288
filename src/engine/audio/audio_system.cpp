/*
 * Keeps a list of voices, oldest first, and moves them on by real time, with or without a device.
 * Start looks up the clip's length, makes room and appends; EndFrame shows the list to the device,
 * advances the voices that are not paused and removes those that are over. The device reports
 * nothing back, so the positions here decide when a sound ends.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/wav_file.h"
#include "engine/scene/world.h"

namespace trellis {
namespace {

constexpr float kLowestPitch = 0.05F;
constexpr float kHighestPitch = 8;

// Volumes and pitches are often worked out from the body, so NaN has to come out as `least`.
float Bounded(float value, float least, float most) {
    return value > least ? std::min(value, most) : least;
}

}  // namespace

// A source's voices end when the source is gone, and its main voice also when `clip` is changed.
// Free voices run to their length.
bool AudioSystem::Voice::IsOver() const {
    if (position >= length) return true;
    if (role == Role::Free) return false;
    return !source || (role == Role::Main && source->clip != clip);
}

void AudioSystem::Play(const AudioClip& clip, SoundOptions options) {
    Start({.clip = clip, .options = options});
}

float AudioSystem::Length(const AudioClip& clip) {
    return clip ? Record(clip).length : 0;
}

std::vector<Playback> AudioSystem::Playing() const {
    std::vector<Playback> playing;
    for (const Voice& voice : voices_) {
        if (!voice.paused && !voice.IsOver()) playing.push_back(Describe(voice));
    }
    return playing;
}

int AudioSystem::PlayCount(const AudioClip& clip) const {
    const auto record = clips_.find(clip.name);
    return record == clips_.end() ? 0 : record->second.plays;
}

void AudioSystem::EndFrame() {
    // Comes before the positions move, so a new voice reaches the device at 0.
    if (device_) device_->Update(Playing());
    for (Voice& voice : voices_) {
        if (voice.paused) continue;
        const Playback playback = Describe(voice);
        voice.position += world_.Time().RealDelta() * playback.pitch;
        // The length is above zero, as Start turns away the rest. A 2 s loop that gets to 2.1 goes
        // on from 0.1.
        if (playback.loop) voice.position = std::fmod(voice.position, voice.length);
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.IsOver(); });
}

void AudioSystem::Start(Voice voice) {
    voice.length = Length(voice.clip);
    // Checked before making room, so that an empty or missing clip ends no other sound.
    if (voice.length == 0) return;
    MakeRoomFor(voice);
    voice.id = ++started_;
    ++Record(voice.clip).plays;
    voices_.push_back(std::move(voice));
}

void AudioSystem::Stop(const AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& voice) { return voice.source.Get() == &source; });
}

// The pointer holds until a voice is next added or removed.
AudioSystem::Voice* AudioSystem::MainVoice(const AudioSource& source) {
    const auto found = std::ranges::find_if(voices_, [&](const Voice& voice) {
        return voice.role == Role::Main && voice.source.Get() == &source && !voice.IsOver();
    });
    return found == voices_.end() ? nullptr : &*found;
}

void AudioSystem::MakeRoomFor(const Voice& voice) {
    const auto limit = [this](int most, auto isRival) {
        if (std::ranges::count_if(voices_, isRival) >= most) {
            voices_.erase(std::ranges::find_if(voices_, isRival));
        }
    };
    if (voice.role == Role::Main) {
        limit(1,
              [&](const Voice& other) { return other.role == Role::Main && other.source == voice.source; });
    } else {
        // The clip's own limit goes first: with 32 voices, 4 of them of this clip, dropping one of
        // those leaves 31, and the overall limit drops none.
        limit(kMostOfOneClip,
              [&](const Voice& other) { return other.role != Role::Main && other.clip == voice.clip; });
        limit(kMostOneShots, [](const Voice& other) { return other.role != Role::Main; });
    }
}

AudioSystem::ClipRecord& AudioSystem::Record(const AudioClip& clip) {
    const auto [record, isNew] = clips_.try_emplace(clip.name);
    // The header is read once per name. A missing file leaves a length of 0 on record, so its
    // error is not repeated.
    if (isNew) record->second.length = WavFile(clip).Seconds();
    return record->second;
}

Playback AudioSystem::Describe(const Voice& voice) const {
    const AudioSource* source = voice.source.Get();
    SoundOptions options = voice.options;
    if (source) {
        options.volume *= source->mute ? 0 : source->volume;
        options.pitch *= source->pitch;
    }
    return {.id = voice.id,
            .clip = voice.clip,
            .position = voice.position,
            .volume = Bounded(options.volume, 0, 1) * Bounded(listenerVolume, 0, 1),
            .pitch = Bounded(options.pitch, kLowestPitch, kHighestPitch),
            .loop = source && source->loop && voice.role == Role::Main};
}

}  // namespace trellis
