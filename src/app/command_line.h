#pragma once

#include <optional>
#include <string>

namespace trellis {

struct CommandLine {
    // Set when the program has nothing more to do: the help was shown, or the arguments were wrong.
    std::optional<int> exitCode;

    std::optional<bool> english;
    // A device, a video file or "none"; empty picks a camera.
    std::string camera;
    bool fullScreen = false;
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace trellis
