#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/system.h"

namespace trellis {

// Keeps track of what sounds, by the world's clock alone, so that a play is the same with or without a
// device. To be heard: `world.Use<AudioSystem>().Attach(AudioDevice::Open())`.
class AudioSystem : public System {
public:
    // Beyond these, a new one-shot ends the oldest.
    static constexpr int kMostOneShots = 32;
    static constexpr int kMostOfOneClip = 4;

    explicit AudioSystem(World& world) : world_(world) {}

    // Null plays silently.
    void Attach(std::unique_ptr<AudioDevice> device) { device_ = std::move(device); }

    // Belongs to no source.
    void Play(const AudioClip& clip, SoundOptions options = {});

    // Seconds at pitch 1; 0 for an empty or missing clip.
    float Length(const AudioClip& clip);

    // What plays now, oldest first, as the device is told.
    std::vector<Playback> Playing() const;
    // How often a clip, or any clip, has been started.
    int PlayCount(const AudioClip& clip) const;
    int PlayCount() const { return started_; }

    void EndFrame() override;

    float listenerVolume = 1;  // 0..1, on everything

private:
    friend class AudioSource;

    enum class Role { Main, OneShot, Free };

    struct Voice {
        AudioClip clip;
        Role role = Role::Free;
        Handle<AudioSource> source;
        SoundOptions options;
        int id = 0;
        float length = 0;
        float position = 0;
        bool paused = false;

        bool IsOver() const;
    };

    struct ClipRecord {
        float length = 0;
        int plays = 0;
    };

    void Start(Voice voice);
    void Stop(const AudioSource& source);
    Voice* MainVoice(const AudioSource& source);
    void MakeRoomFor(const Voice& voice);
    ClipRecord& Record(const AudioClip& clip);
    Playback Describe(const Voice& voice) const;

    World& world_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<Voice> voices_;
    std::unordered_map<std::string, ClipRecord> clips_;
    int started_ = 0;
};

}  // namespace trellis
