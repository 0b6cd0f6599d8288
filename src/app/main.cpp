/*
 * Runs the desktop program: parses the arguments, opens the window, the world, the body feed and
 * the sound, then steps and draws until a quit is requested. The window is created first, so it is
 * destroyed after the application. An exception from the run is logged and becomes a failing exit
 * status.
 */
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "app/application.h"
#include "app/command_line.h"
#include "engine/audio/audio_system.h"
#include "engine/display.h"
#include "platform/body/desk_body.h"
#include "platform/camera/camera_feed.h"
#include "platform/window.h"

namespace trellis {
namespace {

std::unique_ptr<platform::BodyFeed> OpenBodyFeed(const std::string& camera,
                                                 const platform::Services& services) {
    if (camera == "none") return std::make_unique<platform::DeskBody>(services.input, services.screen);
    if (!camera.empty()) return platform::NamedCamera(camera);
    std::vector<platform::CameraDevice> devices = platform::ListCameras();
    if (devices.empty()) return std::make_unique<platform::DeskBody>(services.input, services.screen);
    return std::make_unique<platform::CameraFeed>(std::move(devices), platform::CameraClock::Wall);
}

int Run(const CommandLine& line) {
    platform::Window window({.fullScreen = line.fullScreen});
    Display display;

    // A seed from the clock makes runs differ; the default of 1 would repeat the same sequence.
    const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    Application app({.english = line.english, .seed = seed});
    app.services.ConnectToDesktop();
    app.services.body = OpenBodyFeed(line.camera, app.services);
    app.world.Use<AudioSystem>().Attach(AudioDevice::Open());

    while (!app.services.quitRequested) {
        // The quit flag is looked at between frames, so the frame that sets it is still finished.
        app.world.Step(window.BeginFrame(app.services), [&] { display.Draw(app.world); });
        display.FrameTook(1000 * window.EndFrame(app.services));
    }
    return app.services.exitStatus;
}

}  // namespace
}  // namespace trellis

int main(int argc, char** argv) {
    const trellis::CommandLine line = trellis::ParseCommandLine(argc, argv);
    // Tests whether a code is set, not its value: a request for help gives 0 and must still end
    // here.
    if (line.exitCode) return *line.exitCode;
    try {
        return trellis::Run(line);
    } catch (const std::exception& error) {
        trellis::LogError("{}", error.what());
        return EXIT_FAILURE;
    }
}
