#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace trellis::bake {

// A mistake in a notes file. Lines count from 1; 0 means the file as a whole.
struct NotesError : std::runtime_error {
    template <class... Args>
    NotesError(int line, fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)), line(line) {}

    int line;
};

// Times are seconds, keys MIDI numbers (60 is c4), levels decibels against the other layers.
struct Note {
    int line = 0;
    double start = 0;
    double length = 0;
    int key = 60;
    int velocity = 96;
    int glide = 0;  // semitones that the pitch has moved by the note's end
};

// One instrument of the sound font and all that it plays.
struct Voice {
    int line = 0;
    std::string instrument;
    double level = 0;
    double pan = 0;        // -1 left to 1 right
    double reverb = 0.25;  // 0 to 1
    double gate = 0.92;    // the share of its written length that a note is held
    double octave = 4;     // where tones taken from the chords lie
    std::vector<Note> notes;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// A synthesised tone or band of noise, which may be repeated.
struct Sweep {
    Wave wave = Wave::Sine;
    std::vector<double> hertz;  // passed through at even intervals
    double start = 0;
    double length = 0.2;
    double level = 0;
    double attack = 0.002;
    double release = 0.005;
    double fade = 2;       // exponent of the decay after the attack; 0 sustains
    double q = 1;          // how narrow the band of noise is
    double cutoff = 6000;  // of a low-pass, in hertz
    double wobble = 0;     // hertz of the tremolo and the vibrato
    double tremolo = 0;    // 0 to 1
    double vibrato = 0;    // semitones
    double times = 1;
    double every = 0.05;
    double scatter = 0;  // octaves by which repeats differ at random; they then come unevenly too
    double dying = 0;    // decibels that the last repeat is softer than the first
};

// A notes file, with its sections, repeats and chords written out.
struct Score {
    bool loop = false;
    double length = 0;      // of the bars played
    double loudness = -17;  // decibels below full scale
    std::vector<Voice> voices;
    std::vector<Sweep> sweeps;
};

// Reads the format of docs/sound.md. Throws NotesError.
Score ParseNotes(const std::string& text);

}  // namespace trellis::bake
