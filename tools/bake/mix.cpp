/*
 * Mixes a score's voices and sweeps into the finished sound. Mix scales each layer by its measured
 * loudness and sums them, filters out rumble, folds or trims the ends, and only then sets the
 * final gain, since each of those steps can change loudness and peak.
 */
#include "bake/mix.h"

#include <algorithm>

#include "bake/instruments.h"
#include "bake/sweep.h"

namespace trellis::bake {
namespace {

constexpr double kBlockSeconds = 0.1;
constexpr double kGateDecibels = -12;
constexpr double kCeilingDecibels = -1.5;
constexpr double kSilenceDecibels = -48;
constexpr double kFadeOutSeconds = 0.02;
constexpr double kRumbleHertz = 25;

// The ear, and a small loudspeaker, make little of deep bass and much of treble.
constexpr double kBassHertz = 70;
constexpr double kTrebleHertz = 1500;
constexpr double kTreblePower = 1.5;

std::vector<double> BlockPowers(const Signal& signal) {
    const size_t block = FramesIn(kBlockSeconds);
    // The extra block takes the incomplete end, and leaves one block of zero power even for an
    // empty signal.
    std::vector<double> powers(signal.size() / block + 1);
    for (size_t channel : {0, 1}) {
        Filter bass(kBassHertz), treble(kTrebleHertz);
        for (size_t i = 0; i < signal.size(); ++i) {
            const double heard = bass.Run(signal[i][channel]).high;
            const double bright = treble.Run(heard).high;
            // Dividing by twice the block length gives the mean over both channels. An incomplete
            // last block is divided by the full length too, so it reads as quieter.
            powers[i / block] += (heard * heard + kTreblePower * bright * bright) / (2 * block);
        }
    }
    return powers;
}

float Magnitude(const Frame& frame) {
    return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

void Scale(Frame& frame, double gain) {
    for (float& sample : frame) sample *= static_cast<float>(gain);
}

void AddLayer(const Signal& layer, double level, Signal& mix) {
    const float gain = static_cast<float>(GainOf(level) / Loudness(layer));
    // The mix only ever grows; new frames start as silence.
    mix.resize(std::max(mix.size(), layer.size()));
    for (size_t i = 0; i < layer.size(); ++i) {
        for (size_t channel : {0, 1}) mix[i][channel] += gain * layer[i][channel];
    }
}

void RemoveRumble(Signal& signal) {
    // The added tenth of a second gives the filter room to die away.
    signal.resize(signal.size() + FramesIn(kBlockSeconds));
    for (size_t channel : {0, 1}) {
        Filter filter(kRumbleHertz);
        for (Frame& frame : signal) frame[channel] = static_cast<float>(filter.Run(frame[channel]).high);
    }
}

void WrapTail(Signal& signal, size_t length) {
    // With a length of 100, frame 230 is added to frame 30. A signal shorter than the length is
    // padded with silence by the resize.
    for (size_t i = length; i < signal.size(); ++i) {
        for (size_t channel : {0, 1}) signal[i % length][channel] += signal[i][channel];
    }
    signal.resize(length);
}

void Trim(Signal& signal) {
    // Measured against the signal's own peak, so that layers of any level are trimmed alike: -48
    // dB is about 1/250 of it.
    const double silence = Peak(signal) * GainOf(kSilenceDecibels);
    const auto sounds = [&](const Frame& frame) { return Magnitude(frame) > silence; };
    signal.erase(signal.begin(), std::ranges::find_if(signal, sounds));
    const size_t end = signal.rend() - std::find_if(signal.rbegin(), signal.rend(), sounds);
    const size_t fade = FramesIn(kFadeOutSeconds);
    // The fade covers what follows the last sounding frame, or added silence if too little
    // follows, so the audible part stays untouched. Over four frames the gains would be 0.75, 0.5,
    // 0.25 and 0.
    signal.resize(end + fade);
    for (size_t i = 0; i < fade; ++i) Scale(signal[end + i], 1 - (i + 1.0) / fade);
}

}  // namespace

double Loudness(const Signal& signal) {
    std::vector<double> powers = BlockPowers(signal);
    // Squared because blocks hold powers: -12 dB is a quarter of the amplitude but a sixteenth of
    // the power. The loudest block always passes its own gate, so the mean below has something to
    // divide by.
    const double gate = std::ranges::max(powers) * std::pow(GainOf(kGateDecibels), 2);
    std::erase_if(powers, [&](double power) { return power < gate; });
    double sum = 0;
    for (double power : powers) sum += power;
    return std::sqrt(sum / powers.size());
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (const Frame& frame : signal) peak = std::max(peak, Magnitude(frame));
    return peak;
}

Signal Mix(const Score& score) {
    Signal mix;
    for (const Voice& voice : score.voices) AddLayer(Perform(voice), voice.level, mix);
    unsigned seed = 0;
    for (const Sweep& sweep : score.sweeps) AddLayer(Synthesise(sweep, ++seed), sweep.level, mix);

    // Has to come before WrapTail: it lengthens the signal, and a loop must end up at its exact
    // length.
    RemoveRumble(mix);
    score.loop ? WrapTail(mix, FramesIn(score.length)) : Trim(mix);
    // The smaller gain wins, so a mix with sharp peaks stays quieter than the score asks.
    const double gain =
        std::min(GainOf(score.loudness) / Loudness(mix), GainOf(kCeilingDecibels) / Peak(mix));
    for (Frame& frame : mix) Scale(frame, gain);
    return mix;
}

}  // namespace trellis::bake
