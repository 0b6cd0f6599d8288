/*
 * Plays a voice's notes through FluidSynth and returns the sound as stereo frames. Perform builds
 * a fresh Synth, selects the instrument and turns each note into timed events: a press, the steps
 * of a glide and a release. It then goes through the events in time order, rendering up to each
 * one before running it, so that a change is heard from its own moment on. Everything plays on
 * channel 0, so a pitch bend moves all notes that sound at that time.
 */
#include "bake/instruments.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>

#include <fluidsynth.h>

namespace trellis::bake {
namespace {

constexpr double kRingOutSeconds = 3;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
constexpr int kBendSemitones = 48;
constexpr int kBendCentre = 8192;
constexpr int kGlideSteps = 64;

// "Steel Drums" becomes "steel_drums".
std::string PlainName(const std::string& name) {
    std::string plain;
    // The unsigned type matters: std::isalnum is undefined for negative values. Runs of other
    // characters give one underscore, and none at either end: " Grand--Piano (1)" becomes
    // "grand_piano_1".
    for (unsigned char c : name) {
        if (std::isalnum(c)) {
            plain += static_cast<char>(std::tolower(c));
        } else if (!plain.empty() && plain.back() != '_') {
            plain += '_';
        }
    }
    if (plain.ends_with('_')) plain.pop_back();
    return plain;
}

class Synth {
public:
    Synth() {
        // Silences warnings and information; errors are still printed.
        for (int level : {FLUID_WARN, FLUID_INFO}) fluid_set_log_function(level, nullptr, nullptr);
        fluid_settings_t* settings = settings_.get();
        fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
        // Press recognises a sounding key by a growing count of active voices. At the polyphony
        // limit old voices would make way for new ones and the count could stand still, so the
        // limit is set high.
        fluid_settings_setint(settings, "synth.polyphony", 1024);
        // Decoding all of the font's samples would take seconds.
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        fluid_settings_setnum(settings, "synth.reverb.room-size", 0.55);
        fluid_settings_setnum(settings, "synth.reverb.damp", 0.35);
        fluid_settings_setnum(settings, "synth.reverb.width", 1);
        // The synth takes its settings over when it is created, so those above have to come first.
        synth_.reset(new_fluid_synth(settings));
        font_ = fluid_synth_sfload(synth_.get(), SOUND_FONT, 0);
        if (font_ == FLUID_FAILED) throw NotesError(0, "cannot load {}", SOUND_FONT);
    }

    std::map<std::string, fluid_preset_t*> Presets() const {
        std::map<std::string, fluid_preset_t*> presets;
        fluid_sfont_t* font = fluid_synth_get_sfont_by_id(synth_.get(), font_);
        fluid_sfont_iteration_start(font);
        while (fluid_preset_t* preset = fluid_sfont_iteration_next(font)) {
            // When two presets share a plain name, the first one stays. The pointers belong to the
            // font and last no longer than this Synth.
            presets.try_emplace(PlainName(fluid_preset_get_name(preset)), preset);
        }
        return presets;
    }

    void Select(const Voice& voice) {
        // For an unknown name, operator[] adds a null pointer to the temporary map, which the
        // check below catches.
        fluid_preset_t* preset = Presets()[voice.instrument];
        if (!preset) {
            throw NotesError(voice.line, "there is no instrument '{}'; 'bake_notes --instruments' lists them",
                             voice.instrument);
        }
        fluid_synth_t* synth = synth_.get();
        fluid_synth_program_select(synth, 0, font_, fluid_preset_get_banknum(preset),
                                   fluid_preset_get_num(preset));
        // Pan from -1 to 1 becomes 1 to 127, with 64 in the middle.
        fluid_synth_cc(synth, 0, kPanControl, static_cast<int>(64 + 63 * voice.pan));
        fluid_synth_cc(synth, 0, kReverbControl, static_cast<int>(127 * voice.reverb));
        fluid_synth_pitch_wheel_sens(synth, 0, kBendSemitones);
    }

    // False when the instrument does not reach that key.
    bool Press(int key, int velocity) {
        ++held_[key];
        const int before = fluid_synth_get_active_voice_count(synth_.get());
        fluid_synth_noteon(synth_.get(), 0, key, velocity);
        return fluid_synth_get_active_voice_count(synth_.get()) > before;
    }

    // A key that was struck again while it was held sounds until the last of its notes ends.
    void Release(int key) {
        if (--held_[key] == 0) fluid_synth_noteoff(synth_.get(), 0, key);
    }

    void Bend(double semitones) {
        // The wheel runs from 0 to 16383 and spans 48 semitones either way: 12 semitones up give
        // 8192 * (1 + 12 / 48) = 10240. A full 48 up would give 16384, hence the clamp.
        const int wheel = static_cast<int>(kBendCentre * (1 + semitones / kBendSemitones));
        fluid_synth_pitch_bend(synth_.get(), 0, std::clamp(wheel, 0, 2 * kBendCentre - 1));
    }

    void RenderUntil(double seconds, Signal& signal) {
        const size_t done = signal.size();
        // Events that fall into the same frame render nothing between them.
        if (FramesIn(seconds) <= done) return;
        signal.resize(FramesIn(seconds));
        // Both channels go into the same buffer: left from float 0 and right from float 1, each in
        // strides of two.
        fluid_synth_write_float(synth_.get(), static_cast<int>(signal.size() - done), &signal[done], 0, 2,
                                &signal[done], 1, 2);
    }

private:
    // Declared before synth_ so that it is destroyed after it; the synth still needs its settings
    // while it is being deleted.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{new_fluid_settings(),
                                                                             delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
    int font_ = 0;
    // How many notes hold each key down.
    std::map<int, int> held_;
};

// Events of the same time keep the order in which they were added.
using Events = std::multimap<double, std::function<void(Synth&)>>;

void AddEvents(const Note& note, Events& events) {
    events.emplace(note.start, [=](Synth& synth) {
        synth.Bend(0);
        if (!synth.Press(note.key, note.velocity)) {
            throw NotesError(note.line, "a note lies outside its instrument's range");
        }
    });
    // Step 63 already divides by 63, so a glide reaches its target at 63/64 of the note's length,
    // just before the release. The next press sets the wheel back to the centre.
    for (int step = 1; note.glide != 0 && step < kGlideSteps; ++step) {
        events.emplace(note.start + note.length * step / kGlideSteps,
                       [=](Synth& synth) { synth.Bend(note.glide * step / (kGlideSteps - 1.0)); });
    }
    events.emplace(note.start + note.length, [=](Synth& synth) { synth.Release(note.key); });
}

}  // namespace

std::vector<std::string> InstrumentNames() {
    std::vector<std::string> names;
    // Only the names may be used here, as the temporary Synth, and the presets with it, can be
    // gone once the loop runs.
    for (const auto& [name, preset] : Synth().Presets()) names.push_back(name);
    return names;
}

Signal Perform(const Voice& voice) {
    Synth synth;
    synth.Select(voice);
    Events events;
    for (const Note& note : voice.notes) AddEvents(note, events);

    Signal signal;
    for (const auto& [time, event] : events) {
        synth.RenderUntil(time, signal);
        event(synth);
    }
    // Needs at least one event, so the voice must have a note; the parser passes on no voice
    // without one.
    synth.RenderUntil(events.rbegin()->first + kRingOutSeconds, signal);
    return signal;
}

}  // namespace trellis::bake
