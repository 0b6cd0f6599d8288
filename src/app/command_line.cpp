/*
 * Turns the arguments into a `CommandLine` through CLI11, leaving any option that was not given at
 * its default.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

namespace trellis {

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    CLI::App parser("Trellis Play: short games played with the whole body in front of a camera.");
    CLI::Option* english = parser.add_flag_callback(
        "--english", [&] { line.english = true; }, "Play in English");
    parser
        .add_flag_callback(
            "--persian", [&] { line.english = false; }, "Play in Persian")
        ->excludes(english);
    parser
        .add_option("--camera", line.camera, "A camera, a video to play as one, or none for mouse and keys")
        ->type_name("DEVICE|FILE|none");
    parser.add_flag("--fullscreen", line.fullScreen, "Fill the screen; F11 switches");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports a request for help by throwing. `exit` prints the help or the error
        // and returns the code, which is 0 for help.
        line.exitCode = parser.exit(error);
    }
    return line;
}

}  // namespace trellis
