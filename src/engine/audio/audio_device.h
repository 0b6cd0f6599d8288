#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace trellis {

// One sound that is playing.
struct Playback {
    int id = 0;
    AudioClip clip;
    float position = 0;  // seconds into the clip
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

// Mixes sounds, through a limiter so that no number of them clips. Only one may exist at a time.
class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    // The system's output; null, with one warning, when there is none.
    static std::unique_ptr<AudioDevice> Open();
    // A device that plays only into Render.
    static std::unique_ptr<AudioDevice> OpenLoopback();
    ~AudioDevice();

    // Starts, adjusts and stops sounds until they match `playing`. A long clip is read on another thread
    // and joins in at a later call.
    void Update(std::span<const Playback> playing);

    // The next stretch of a loopback device's output: left and right in turn, full scale 1.
    std::vector<float> Render(float seconds);

private:
    class Mixer;

    explicit AudioDevice(std::unique_ptr<Mixer> mixer);

    std::unique_ptr<Mixer> mixer_;
};

}  // namespace trellis
