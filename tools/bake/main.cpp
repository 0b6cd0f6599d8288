/*
 * Command-line entry: bakes a notes file into a WAV file, or lists the instruments. Bake reads,
 * parses, mixes and encodes before it opens the output, so a mistake in the notes leaves an
 * existing WAV file as it was. The exit code is 0 for success, 1 for a reported error and 2 for
 * wrong usage.
 */
#include <cstdint>
#include <fstream>
#include <iterator>

#include "bake/instruments.h"
#include "bake/mix.h"

namespace trellis::bake {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw NotesError(0, "cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

// 16-bit stereo PCM after the plain 44-byte header.
std::string EncodeWav(const Signal& signal) {
    constexpr size_t kFrameBytes = 4;
    std::string wav;
    // Writes the lowest byte first. A negative sample wraps round in size_t and its low two bytes
    // are its two's complement: -16384 becomes 00 C0.
    const auto put = [&](size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> (8 * i));
    };
    wav += "RIFF";
    // The size that follows it: 44 header bytes less these first 8, plus the samples. 1000 frames
    // give 4036.
    put(36 + signal.size() * kFrameBytes, 4);
    wav += "WAVEfmt ";
    put(16, 4);  // bytes of this chunk
    put(1, 2);   // PCM
    put(2, 2);   // channels
    put(kSampleRate, 4);
    put(kSampleRate * kFrameBytes, 4);
    put(kFrameBytes, 2);
    put(16, 2);  // bits a sample
    wav += "data";
    put(signal.size() * kFrameBytes, 4);
    for (const Frame& frame : signal) {
        for (float sample : frame) put(static_cast<size_t>(std::lround(sample * INT16_MAX)), 2);
    }
    return wav;
}

int Bake(const std::string& notesPath, const std::string& wavPath) {
    try {
        const std::string wav = EncodeWav(Mix(ParseNotes(ReadFile(notesPath))));
        std::ofstream file(wavPath, std::ios::binary);
        // Flushing before the test lets a full disk show up here.
        if (!(file << wav << std::flush)) throw NotesError(0, "cannot write {}", wavPath);
        return 0;
    } catch (const NotesError& error) {
        const std::string line = error.line > 0 ? fmt::format(":{}", error.line) : "";
        fmt::print(stderr, "{}{}: error: {}\n", notesPath, line, error.what());
        return 1;
    }
}

}  // namespace
}  // namespace trellis::bake

int main(int count, char** arguments) {
    if (count == 3) return trellis::bake::Bake(arguments[1], arguments[2]);
    if (count == 2 && arguments[1] == std::string("--instruments")) {
        for (const std::string& name : trellis::bake::InstrumentNames()) fmt::print("{}\n", name);
        return 0;
    }
    fmt::print(stderr, "usage: bake_notes NOTES WAV\n       bake_notes --instruments\n");
    return 2;
}
