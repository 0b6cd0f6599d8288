/*
 * Checks the header of a clip's WAV file once and remembers its rate and frame count; ReadSamples
 * opens the file again for the sound itself. A failed check leaves 0 frames at rate 1, so Seconds
 * gives 0 without dividing by zero.
 */
#include "engine/audio/wav_file.h"

#include <bit>
#include <fstream>

#include "platform/files.h"
#include "platform/log.h"

namespace trellis {
namespace {

constexpr int kChannels = 2;
constexpr int kFrameBytes = kChannels * sizeof(std::int16_t);

// Filled straight from the file's bytes, so the layout must have no padding and the machine must
// be little-endian, as the assertion checks.
struct Header {
    char riff[4];
    std::uint32_t riffBytes;
    char waveFormat[8];
    std::uint32_t formatBytes;
    std::uint16_t encoding, channels;
    std::uint32_t sampleRate, bytesPerSecond;
    std::uint16_t frameBytes, sampleBits;
    char data[4];
    std::uint32_t dataBytes;

    bool IsPlayable() const {
        return std::string_view(waveFormat, sizeof waveFormat) == "WAVEfmt " &&
               std::string_view(data, sizeof data) == "data" && channels == kChannels &&
               frameBytes == kFrameBytes && sampleRate > 0;
    }
};
static_assert(sizeof(Header) == 44 && std::endian::native == std::endian::little);

}  // namespace

WavFile::WavFile(const AudioClip& clip) : path_(platform::DataPath("sounds/" + clip.name + ".wav")) {
    std::ifstream file;
    if (platform::IsRegularFile(path_)) file.open(path_, std::ios::binary);
    if (!file.is_open()) {
        LogError("Missing data file: {}", path_.string());
        return;
    }
    Header header{};
    file.read(reinterpret_cast<char*>(&header), sizeof header).seekg(0, std::ios::end);
    // A header cut short fails the stream. With 176400 data bytes the file must be at least 176444
    // long, and holds 44100 frames of 4 bytes.
    if (!file || !header.IsPlayable() || file.tellg() < std::streamoff(sizeof header + header.dataBytes)) {
        LogError("Damaged sound file: {}", path_.string());
        return;
    }
    sampleRate_ = static_cast<int>(header.sampleRate);
    frames_ = header.dataBytes / kFrameBytes;
}

float WavFile::Seconds() const {
    return static_cast<float>(frames_) / static_cast<float>(sampleRate_);
}

std::vector<std::int16_t> WavFile::ReadSamples() const {
    std::vector<std::int16_t> samples(frames_ * kChannels);
    // Each call has its own stream, so threads share no file position. Samples that cannot be read
    // stay zero, which is silence.
    std::ifstream(path_, std::ios::binary)
        .seekg(sizeof(Header))
        .read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(frames_ * kFrameBytes));
    return samples;
}

}  // namespace trellis
