/*
 * Turns the written steps of a section into timed notes. WriteOut expands a track and the
 * section's chords into lists of steps measured in bars, reads each step as a drum stroke or as
 * pitches, looking up the chord that sounds at that moment where needed, and scales the result to
 * seconds for the given placement. Errors carry the line of the step or bar at fault.
 */
#include "bake/notation.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "bake/pitch.h"

namespace trellis::bake {
namespace {

constexpr int kAccent = 120;
constexpr int kNormal = 96;
constexpr int kSoft = 68;
constexpr int kOffBeatDrop = 7;
constexpr size_t kBeatsInBar = 4;
constexpr size_t kFewestSwungSteps = 8;

// One step of a track, `position` bars into its section.
struct Step {
    std::string text;
    int line = 0;
    double position = 0;
    double end = 0;
    bool onBeat = false;
};

std::vector<Step> StepsOf(const Track& track, size_t bars, double swing) {
    std::vector<Step> steps;
    for (size_t b = 0; b < bars && !track.empty(); ++b) {
        // A track shorter than the section starts again from its first bar.
        const Bar& bar = track[b % track.size()];
        const size_t count = bar.steps.size();
        // Counts divisible by three are triplets and stay even, as do bars of fewer than eight
        // steps.
        const double late = count >= kFewestSwungSteps && count % 3 != 0 ? swing : 0;
        // With 8 steps and a swing of 0.25, step 1 starts at 1.25 / 8 = 0.156 of the bar instead
        // of 0.125. The step before it ends there too, so swing leaves no gap.
        const auto at = [&](size_t i) { return b + (i + (i % 2) * late) / count; };
        for (size_t i = 0; i < count; ++i) {
            if (bar.steps[i] != "-") {
                // On the beat are steps 0, 2, 4 and 6 of 8, or 0, 3, 6 and 9 of 12.
                steps.push_back({bar.steps[i], bar.line, at(i), at(i + 1), i * kBeatsInBar % count == 0});
            } else if (steps.empty()) {
                throw NotesError(bar.line, "'-' has nothing to hold");
            } else {
                // Works across bar lines as well, since the list runs through the whole section.
                // After a '.' it lengthens the rest.
                steps.back().end = at(i + 1);
            }
        }
    }
    return steps;
}

Chord ChordAt(const std::vector<Step>& chords, const Step& step) {
    // Finds the first chord that ends after the step starts; the ends ascend, so a binary search
    // works. The small margin absorbs rounding: a step at 1 must get the chord from 1 to 2, not
    // the one that ends at 1.
    const auto sounding = std::ranges::upper_bound(chords, step.position + 1e-9, {}, &Step::end);
    if (sounding == chords.end()) throw NotesError(step.line, "'{}' needs a 'chords' line", step.text);
    const auto chord = Chord::Parse(sounding->text);
    if (!chord) throw NotesError(sounding->line, "'{}' is not a chord", sounding->text);
    return *chord;
}

int KeyOf(const std::string& name, const Step& step) {
    const auto key = ParseKey(name);
    if (!key) throw NotesError(step.line, "'{}' is not a note", name);
    return *key;
}

std::vector<Note> NotesOf(const std::string& name, const Step& step, const std::vector<Step>& chords,
                          int octave) {
    std::vector<Note> notes;
    if (name == "x") {
        // "x" plays the whole chord, digits play one tone of it, and the remaining names are
        // notes, with '>' for a glide. The glide is a difference in keys, so transposing the note
        // moves its target along.
        for (int key : ChordAt(chords, step).Voicing(octave)) notes.push_back({.key = key});
    } else if (name.find_first_not_of("0123456789") == name.npos) {
        const auto key = ChordAt(chords, step).Tone(std::atoi(name.c_str()), octave);
        if (!key) throw NotesError(step.line, "'{}' is not one of the chord tones 1 3 5 7 8 10 12", name);
        notes.push_back({.key = *key});
    } else {
        const size_t arrow = name.find('>');
        const int key = KeyOf(name.substr(0, arrow), step);
        const int target = arrow == name.npos ? key : KeyOf(name.substr(arrow + 1), step);
        notes.push_back({.key = key, .glide = target - key});
    }
    return notes;
}

std::vector<Note> PitchedNotes(const Step& step, const std::vector<Step>& chords, int octave) {
    std::string text = step.text;
    // The mark at the end counts for the whole step: "1+5!" accents both notes.
    const int velocity = text.ends_with('!') ? kAccent : text.ends_with('?') ? kSoft : kNormal;
    if (velocity != kNormal) text.pop_back();
    std::vector<Note> notes;
    for (const std::string& name : Split(text, '+')) {
        for (Note note : NotesOf(name, step, chords, octave)) {
            note.velocity = velocity;
            notes.push_back(note);
        }
    }
    return notes;
}

Note DrumNote(const Step& step, int key) {
    if (step.text == "X") return {.key = key, .velocity = kAccent};
    if (step.text == "x") return {.key = key, .velocity = kNormal};
    if (step.text == "o") return {.key = key, .velocity = kSoft};
    throw NotesError(step.line, "'{}' is not one of the drum steps X x o .", step.text);
}

}  // namespace

size_t Section::Bars() const {
    // The longest track sets the section's length, chords included.
    size_t bars = chords.size();
    for (const auto& [name, track] : tracks) bars = std::max(bars, track.size());
    return bars;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        // Dropping empty pieces lets several separators in a row count as one.
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

void WriteOut(const Section& section, const std::string& name, const Placement& placement, Voice& voice) {
    const Track& track = section.tracks.at(name);
    const size_t bars = section.Bars();
    // Two bars fit a section of four by playing twice; three do not. Chords are not held to this:
    // four bars of them in a section of six play 1 2 3 4 1 2.
    if (bars % track.size() != 0) {
        throw NotesError(track.back().line, "{} bars of '{}' do not fit a section of {}", track.size(), name,
                         bars);
    }
    // Chords are never swung. A swung step only comes later, so it still finds the chord of its
    // own place in the bar.
    const auto chords = StepsOf(section.chords, bars, 0);
    const auto drum = DrumKey(name);
    for (const Step& step : StepsOf(track, bars, placement.swing)) {
        // A rest adds no note, but as a step of its own it has already ended the one before.
        if (step.text == ".") continue;
        const int octave = static_cast<int>(voice.octave);
        for (Note note : drum ? std::vector{DrumNote(step, *drum)} : PitchedNotes(step, chords, octave)) {
            note.line = step.line;
            note.start = placement.start + step.position * placement.barSeconds;
            // The gate changes the length alone, not the start; above 1, notes ring on into the
            // following ones.
            note.length = (step.end - step.position) * placement.barSeconds * voice.gate;
            // A normal note drops from 96 to 89 off the beat.
            if (!step.onBeat) note.velocity -= kOffBeatDrop;
            // For drums the key picks the instrument, so transposing would swap one drum for
            // another.
            if (!drum) note.key += placement.transpose;
            voice.notes.push_back(note);
        }
    }
}

}  // namespace trellis::bake
