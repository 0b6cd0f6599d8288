#pragma once

#include <chrono>
#include <memory>
#include <string>

struct SDL_Window;

namespace trellis::platform {

struct Services;

struct WindowOptions {
    std::string title = "Trellis Play";
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    // Needs no display, shows nothing and never waits.
    bool offscreen = false;
};

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The size a window opens with, in screen points: `wanted`, cut to the `room` the display leaves free so that
// no part of the picture lies off the screen, but never below `least` (the smallest window that the menu
// still lays out). The picture takes the window's own aspect, so a cut window shows more or less of the
// sides.
WindowSize FitWindow(WindowSize wanted, WindowSize room, WindowSize least);

// Whether the GL driver of the current context draws on the CPU. False with no context.
bool DriverIsSoftware();

// The program's window, with an OpenGL ES 3 context that is current while it lives. F11 switches full screen.
class Window {
public:
    // Throws std::runtime_error, with one line for the player, if there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Brings the input, the screen's size and `quitRequested` up to date. Returns the real seconds since the
    // last call.
    float BeginFrame(Services& services);
    // Shows what was drawn and sleeps until the next frame is due. Returns the real seconds that the frame
    // took from `BeginFrame` to the end of its swap, before the sleep.
    double EndFrame(const Services& services);
    // Only shows it.
    void Swap();

private:
    using Clock = std::chrono::steady_clock;
    class Video;

    std::unique_ptr<Video> video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool offscreen_;
    Clock::time_point frameStart_ = Clock::now();
    Clock::time_point frameDue_ = frameStart_;
};

}  // namespace trellis::platform
