#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace trellis {

// The file of a clip as the baker writes it: 16-bit stereo. Safe on any thread.
class WavFile {
public:
    // Reads the header only. A missing or damaged file is named in a logged error, and is empty.
    explicit WavFile(const AudioClip& clip);

    int SampleRate() const { return sampleRate_; }
    float Seconds() const;
    // Left and right in turn.
    std::vector<std::int16_t> ReadSamples() const;

private:
    std::filesystem::path path_;
    int sampleRate_ = 1;
    std::size_t frames_ = 0;
};

}  // namespace trellis
