#pragma once

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace trellis {

inline bool HaveSamples() {
    const char* folder = std::getenv("TRELLIS_SAMPLES");
    return folder && std::filesystem::is_directory(folder);
}

// A file of the real photos, videos and motion clips, such as "motion/jump.csv". Only when HaveSamples.
inline std::filesystem::path SamplePath(std::string_view relative) {
    return std::filesystem::path(std::getenv("TRELLIS_SAMPLES")) / relative;
}

// What the pose models' own runtime found in the samples, beside them or where TRELLIS_REFERENCE_POSE says.
// Only for measuring: it is not ours to ship. Empty when there is none.
inline std::filesystem::path ReferencePosePath() {
    const char* named = std::getenv("TRELLIS_REFERENCE_POSE");
    std::filesystem::path folder = named           ? std::filesystem::path(named)
                                   : HaveSamples() ? SamplePath("../reference-pose")
                                                   : std::filesystem::path();
    return !folder.empty() && std::filesystem::is_directory(folder) ? folder : std::filesystem::path();
}

}  // namespace trellis

#define SKIP_WITHOUT_REFERENCE_POSE()                                                        \
    if (!::trellis::HaveSamples() || ::trellis::ReferencePosePath().empty())                 \
    GTEST_SKIP() << "Neither TRELLIS_REFERENCE_POSE nor a reference-pose folder beside the " \
                    "samples holds what the models' own runtime found"

#define SKIP_WITHOUT_SAMPLES()                                          \
    if (!::trellis::HaveSamples())                                      \
    GTEST_SKIP() << "TRELLIS_SAMPLES does not name the folder of real " \
                    "samples"
