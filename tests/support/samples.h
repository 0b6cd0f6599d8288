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

}  // namespace trellis

#define SKIP_WITHOUT_SAMPLES()                                          \
    if (!::trellis::HaveSamples())                                      \
    GTEST_SKIP() << "TRELLIS_SAMPLES does not name the folder of real " \
                    "samples"
