/*
 * Turns the list of playing sounds into OpenAL sources, one per playback id, over buffers shared
 * by clip name. Open and OpenLoopback both build a Mixer through Start, and each Update compares
 * the new list with what the Mixer holds: it drops, adjusts and starts sources, then frees long
 * clips. That order matters, since OpenAL refuses to delete a buffer that a source still uses.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <future>
#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/wav_file.h"
#include "platform/log.h"

namespace trellis {
namespace {

// Longer clips are music: read in the background, and let go when nothing plays them.
constexpr float kLongClipSeconds = 10;

// The reading thread holds `this`, so a Buffer must stay where it was built; the map's
// `try_emplace` makes it in place. OpenAL copies the samples, and its current context serves the
// whole process, so Fill works on either thread.
class Buffer {
public:
    explicit Buffer(const AudioClip& clip) : file_(clip) {
        alGenBuffers(1, &name_);
        if (IsLong()) {
            filling_ = std::async(std::launch::async, [this] { Fill(); });
        } else {
            Fill();
        }
    }
    Buffer(const Buffer&) = delete;

    ~Buffer() {
        // Fill may still be using the members and the buffer name.
        if (filling_.valid()) filling_.wait();
        alDeleteBuffers(1, &name_);
    }

    ALuint Name() const { return name_; }
    bool IsLong() const { return file_.Seconds() > kLongClipSeconds; }
    bool IsReady() const {
        return !filling_.valid() || filling_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

private:
    void Fill() const {
        const std::vector<std::int16_t> samples = file_.ReadSamples();
        const auto bytes = static_cast<ALsizei>(std::span(samples).size_bytes());
        alBufferData(name_, AL_FORMAT_STEREO16, samples.data(), bytes, file_.SampleRate());
    }

    WavFile file_;
    ALuint name_ = 0;
    std::future<void> filling_;
};

class Source {
public:
    Source(const Buffer& buffer, const Playback& playback) {
        alGenSources(1, &name_);
        alSourcei(name_, AL_BUFFER, static_cast<ALint>(buffer.Name()));
        // Set before playing, so that a long clip joins where its playback has got to: one that
        // took 0.3 s to read comes in 0.3 s along at pitch 1.
        alSourcef(name_, AL_SEC_OFFSET, playback.position);
        Adjust(playback);
        alSourcePlay(name_);
    }
    Source(const Source&) = delete;

    ~Source() { alDeleteSources(1, &name_); }

    // Leaves the position alone: once started, the source keeps its own time.
    void Adjust(const Playback& playback) const {
        alSourcef(name_, AL_GAIN, playback.volume);
        alSourcef(name_, AL_PITCH, playback.pitch);
        alSourcei(name_, AL_LOOPING, playback.loop);
    }

private:
    ALuint name_ = 0;
};

void CloseContext(ALCcontext* context) {
    // A context cannot be destroyed while it is current.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

}  // namespace

class AudioDevice::Mixer {
public:
    // Takes `device`, which may be null; gives null when it cannot be played on.
    static std::unique_ptr<AudioDevice> Start(ALCdevice* device, std::vector<ALCint> attributes) {
        auto mixer = std::make_unique<Mixer>();
        // Ownership is taken first, so that the early return closes the device too.
        mixer->device_.reset(device);
        // The list is pairs of name and value, and the 0 ends it.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        if (device) mixer->context_.reset(alcCreateContext(device, attributes.data()));
        if (!mixer->context_ || !alcMakeContextCurrent(mixer->context_.get())) {
            LogWarning("There is no sound device; playing silently");
            return nullptr;
        }
        // `make_unique` could not reach the private constructor.
        return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(mixer)));
    }

    ALCdevice* Device() const { return device_.get(); }

    void Update(std::span<const Playback> playing) {
        std::erase_if(sources_, [&](const auto& entry) {
            return std::ranges::find(playing, entry.first, &Playback::id) == playing.end();
        });
        for (const Playback& playback : playing) Follow(playback);
        std::erase_if(buffers_, [&](const auto& entry) {
            const auto plays = [&](const Playback& playback) { return playback.clip.name == entry.first; };
            // A buffer still being read is left for a later call, because its destructor would
            // hold this one up until the file was done.
            return entry.second.IsLong() && entry.second.IsReady() && std::ranges::none_of(playing, plays);
        });
    }

private:
    void Follow(const Playback& playback) {
        if (const auto source = sources_.find(playback.id); source != sources_.end()) {
            source->second.Adjust(playback);
            return;
        }
        const Buffer& buffer = buffers_.try_emplace(playback.clip.name, playback.clip).first->second;
        // Until the buffer is filled no source is made, and the next Update tries again with the
        // position of that time.
        if (buffer.IsReady()) sources_.try_emplace(playback.id, buffer, playback);
    }

    // Destroyed in reverse order: sources, buffers, context, device, each before what it depends
    // on.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device_{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&CloseContext)> context_{nullptr, CloseContext};
    std::map<std::string, Buffer> buffers_;
    std::map<int, Source> sources_;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    return Mixer::Start(alcOpenDevice(nullptr), {});
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    return Mixer::Start(alcLoopbackOpenDeviceSOFT(nullptr),
                        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                         ALC_FREQUENCY, kLoopbackRate});
}

AudioDevice::AudioDevice(std::unique_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

AudioDevice::~AudioDevice() = default;

void AudioDevice::Update(std::span<const Playback> playing) {
    mixer_->Update(playing);
}

std::vector<float> AudioDevice::Render(float seconds) {
    // Half a second is 22050 frames and so 44100 floats. The layout has to match the stereo float
    // format that OpenLoopback asks for.
    const auto frames = static_cast<ALCsizei>(seconds * kLoopbackRate);
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(mixer_->Device(), samples.data(), frames);
    return samples;
}

}  // namespace trellis
