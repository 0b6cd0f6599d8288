/*
 * Renders a sweep into stereo frames by mixing its repeats into one growing signal. Each repeat
 * runs an oscillator or filtered noise through a low-pass and an envelope, frame by frame. One
 * random generator serves the scatter and the noise in turn, so the order of the draws decides
 * what a seed sounds like.
 */
#include "bake/sweep.h"

#include <algorithm>
#include <random>

namespace trellis::bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// 19845 Hz, short of half the sample rate, so that Filter::Tune stays finite and a step stays
// under half a cycle.
constexpr double kHighestHertz = 0.45 * kSampleRate;
constexpr double kScatterWidth = 0.6;

// From -1 to 1; the standard distributions differ between libraries.
double Draw(std::mt19937& random) {
    return 2.0 * random() / random.max() - 1;
}

// Glides by ratio, not by difference: halfway from 200 to 800 Hz is 400. Needs at least one
// frequency; with just one, both ends are the same and the ratio is 1.
double HertzAt(const Sweep& sweep, double time) {
    const double position = time / sweep.length * (sweep.hertz.size() - 1);
    const size_t from = static_cast<size_t>(position);
    const size_t to = std::min(from + 1, sweep.hertz.size() - 1);
    const double vibrato = std::exp2(sweep.vibrato / 12 * std::sin(kTurn * sweep.wobble * time));
    return sweep.hertz[from] * std::pow(sweep.hertz[to] / sweep.hertz[from], position - from) * vibrato;
}

// Rises in a line, then decays as a power of the time left: with a fade of 2, a quarter remains
// halfway through the decay. The release ramp brings even a sustained tone down to silence.
double EnvelopeAt(const Sweep& sweep, double time) {
    const double left = sweep.length - time;
    const double body = time < sweep.attack ? time / sweep.attack
                                            : std::pow(left / (sweep.length - sweep.attack), sweep.fade);
    const double tremolo = 1 - sweep.tremolo * (1 - std::cos(kTurn * sweep.wobble * time)) / 2;
    return body * tremolo * std::min(1.0, left / sweep.release);
}

// A saw whose drop is rounded off over one sample on either side, which keeps it from aliasing.
double Saw(double phase, double step) {
    const double saw = 2 * phase - 1;
    if (phase < step) return saw + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return saw - std::pow(1 - (1 - phase) / step, 2);
    return saw;
}

double Tone(Wave wave, double phase, double step) {
    switch (wave) {
        case Wave::Triangle: return 4 * std::abs(phase - 0.5) - 1;
        // Subtracting a saw half a cycle away cancels the slopes and leaves -1, then 1, with both
        // edges rounded.
        case Wave::Square: return Saw(phase, step) - Saw(std::fmod(phase + 0.5, 1), step);
        case Wave::Saw: return Saw(phase, step);
        default: return std::sin(kTurn * phase);
    }
}

struct Repeat {
    double start = 0;
    double gain = 1;
    double pitch = 1;
    double pan = 0;
};

void AddRepeat(const Sweep& sweep, const Repeat& repeat, std::mt19937& random, Signal& signal) {
    const size_t first = FramesIn(repeat.start);
    const size_t count = FramesIn(sweep.length);
    signal.resize(std::max(signal.size(), first + count));
    Filter band(sweep.hertz[0], sweep.q);
    Filter soften(sweep.cutoff);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double hertz = std::min(HertzAt(sweep, time) * repeat.pitch, kHighestHertz);
        const double step = hertz / kSampleRate;
        band.Tune(hertz);
        const double raw =
            sweep.wave == Wave::Noise ? band.Run(Draw(random)).band : Tone(sweep.wave, phase, step);
        const double value = soften.Run(raw).low * EnvelopeAt(sweep, time) * repeat.gain;
        signal[first + i][0] += static_cast<float>(value * (1 - repeat.pan));
        signal[first + i][1] += static_cast<float>(value * (1 + repeat.pan));
        // Adding up steps, rather than multiplying time by hertz, keeps the wave continuous while
        // the pitch moves.
        phase = std::fmod(phase + step, 1);
    }
}

}  // namespace

Signal Synthesise(const Sweep& sweep, unsigned seed) {
    std::mt19937 random(seed);
    Signal signal;
    for (int i = 0; i < sweep.times; ++i) {
        Repeat repeat{.start = sweep.start + i * sweep.every};
        // Spreads the decibels evenly: with 5 repeats and a dying of 12, the third is 6 dB down.
        // Skipping the first also avoids dividing by zero when there is just one.
        if (i > 0) repeat.gain = GainOf(-sweep.dying * i / (sweep.times - 1));
        if (i > 0 && sweep.scatter > 0) {
            // A draw is at least -1, so a repeat moves back by one interval at most and cannot
            // start before the sweep does.
            repeat.start += sweep.every * Draw(random);
            repeat.pitch = std::exp2(sweep.scatter * Draw(random));
            repeat.pan = kScatterWidth * Draw(random);
        }
        AddRepeat(sweep, repeat, random, signal);
    }
    return signal;
}

}  // namespace trellis::bake
