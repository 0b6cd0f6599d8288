/*
 * Turns the names of keys, drums and chords into MIDI key numbers. Key and chord names share one
 * reader that consumes a letter and accidental from the front of the text, so whatever is left
 * must be exactly an octave digit, a chord kind or a slash bass. A parsed chord holds pitch
 * classes and intervals, and Voicing and Tone place them near a given octave.
 */
#include "bake/pitch.h"

#include <cctype>
#include <map>

namespace trellis::bake {
namespace {

constexpr int kOctave = 12;

const std::map<std::string_view, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"dim", {0, 3, 6}},      {"aug", {0, 4, 8}},
    {"sus2", {0, 2, 7}},  {"sus4", {0, 5, 7}},   {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},
    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"dim7", {0, 3, 6, 9}},
};

const std::map<std::string_view, int> kDrums = {
    {"kick", 36},     {"rim", 37},      {"snare", 38},       {"clap", 39},     {"hat", 42},
    {"pedalhat", 44}, {"openhat", 46},  {"floortom", 41},    {"lowtom", 45},   {"midtom", 47},
    {"hightom", 50},  {"crash", 49},    {"ride", 51},        {"splash", 55},   {"tambourine", 54},
    {"cowbell", 56},  {"bongo", 60},    {"lowbongo", 61},    {"conga", 63},    {"lowconga", 64},
    {"shaker", 82},   {"whistle", 71},  {"longwhistle", 72}, {"claves", 75},   {"block", 76},
    {"lowblock", 77}, {"triangle", 81}, {"jingle", 83},      {"belltree", 84},
};

// Takes a letter and its accidental off the front; gives semitones above C.
std::optional<int> TakePitchClass(std::string_view& text, std::string_view scale) {
    // The index in the scale string is the semitone, as in "C D EF G A B" where F is at 5. A space
    // marks a missing letter, so it must be refused as input.
    const size_t letter = text.empty() || text[0] == ' ' ? scale.npos : scale.find(text[0]);
    if (letter == scale.npos) return std::nullopt;
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

std::optional<int> TakeRoot(std::string_view& text) {
    return TakePitchClass(text, "C D EF G A B");
}

int FirstKeyFrom(int lowest, int pitchClass) {
    // The second modulo is needed because % keeps the sign: from 55 with class 0, -55 % 12 is -7,
    // which becomes 5 and gives 60.
    return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave;
}

// The G below the C of that octave.
int LowestKey(int octave) {
    return (octave + 1) * kOctave - 5;
}

}  // namespace

std::optional<int> ParseKey(std::string_view name) {
    const auto pitchClass = TakePitchClass(name, "c d ef g a b");
    if (!pitchClass || name.size() != 1 || name[0] < '0' || name[0] > '8') return std::nullopt;
    return (name[0] - '0' + 1) * kOctave + *pitchClass;
}

std::optional<int> DrumKey(std::string_view name) {
    const auto drum = kDrums.find(name);
    return drum == kDrums.end() ? std::nullopt : std::optional(drum->second);
}

std::optional<Chord> Chord::Parse(std::string_view name) {
    const auto root = TakeRoot(name);
    const auto kind = kChordKinds.find(name.substr(0, name.find('/')));
    if (!root || kind == kChordKinds.end()) return std::nullopt;
    name.remove_prefix(kind->first.size());
    auto bass = root;
    // The assignment yields name itself, so TakeRoot consumes the bass from it and the next line
    // can refuse leftovers, as in "G/Bm".
    if (!name.empty()) bass = TakeRoot(name = name.substr(1));
    if (!bass || !name.empty()) return std::nullopt;

    Chord chord;
    chord.root_ = *root;
    chord.bass_ = *bass;
    chord.intervals_ = kind->second;
    return chord;
}

std::vector<int> Chord::Voicing(int octave) const {
    std::vector<int> keys;
    for (int interval : intervals_) keys.push_back(FirstKeyFrom(LowestKey(octave), root_ + interval));
    return keys;
}

std::optional<int> Chord::Tone(int degree, int octave) const {
    const int bass = FirstKeyFrom(LowestKey(octave), bass_);
    // Starting one key above the bass keeps the tones strictly over it. For G/B at octave 4 the
    // bass is 59, the third 71 and the fifth 62.
    const auto above = [&](size_t tone) { return FirstKeyFrom(bass + 1, root_ + intervals_[tone]); };
    switch (degree) {
        case 1: return bass;
        case 3: return above(1);
        case 5: return above(2);
        // A triad has no fourth tone, so 3 % 3 falls back to the root.
        case 7: return above(3 % intervals_.size());
        case 8: return bass + kOctave;
        case 10: return above(1) + kOctave;
        case 12: return above(2) + kOctave;
        default: return std::nullopt;
    }
}

}  // namespace trellis::bake
