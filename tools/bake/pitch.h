#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace trellis::bake {

// "c4" is 60; "f#3" and "bb5" take accidentals.
std::optional<int> ParseKey(std::string_view name);

// The General MIDI key of a drum such as "kick".
std::optional<int> DrumKey(std::string_view name);

class Chord {
public:
    // "C", "F#m7", "Bbsus4", "G/B".
    static std::optional<Chord> Parse(std::string_view name);

    // The whole chord, inverted to lie within half an octave of the C of `octave`, so that changes
    // move each part by small steps.
    std::vector<int> Voicing(int octave) const;

    // 1 is the bass note, within half an octave of the C of `octave`; 3, 5, 7, 8, 10 and 12 are the
    // chord's own tones above it.
    std::optional<int> Tone(int degree, int octave) const;

private:
    int root_ = 0;
    int bass_ = 0;
    std::vector<int> intervals_;
};

}  // namespace trellis::bake
