#include "platform/window.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>
#include <malloc.h>

#include "platform/services.h"
#include "platform/threads.h"

namespace trellis::platform {
namespace {

constexpr int kMinWidth = 480;
constexpr int kMinHeight = 270;
constexpr const char* kNoDisplay = "Cannot open the display: neither X11 nor Wayland is available";

constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {
    {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_LSHIFT, Key::Shift},  {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control}, {SDL_SCANCODE_RCTRL, Key::Control},
    {SDL_SCANCODE_F11, Key::F11},       {SDL_SCANCODE_BACKSPACE, Key::Backspace}};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// A software rasterizer allocates and frees megabytes every frame. Left alone, the allocator hands them back
// to the system each time, and the page faults triple the cost of a triangle.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 8 * kMegabyte);
#endif
}

// The graphics libraries stay loaded once a window has loaded them. Unloaded with each window, they would
// leave behind what they allocated, where no report can name its owner, and load anew for the next window.
void KeepDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            const std::string_view name = library->dlpi_name;
            const bool graphics = name.ends_with("_dri.so") ||
                                  name.find("/libEGL") != std::string_view::npos ||
                                  name.find("/libGLES") != std::string_view::npos;
            if (graphics) dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

// Without a folder for its socket the Wayland library prints a complaint of its own, before SDL goes on to
// the next driver; the player should read one line only.
bool WaylandCanConnect() {
    const char* socket = std::getenv("WAYLAND_DISPLAY");
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    return (socket && socket[0] == '/') || (folder && folder[0] == '/');
}

std::optional<Key> KeyAt(SDL_Scancode place) {
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return static_cast<Key>(place - SDL_SCANCODE_A);
    for (const auto& [code, key] : kNamedKeys) {
        if (code == place) return key;
    }
    return std::nullopt;
}

void ReadKey(const SDL_KeyboardEvent& event, Input& input) {
    const std::optional<Key> key = KeyAt(event.keysym.scancode);
    if (!key) return;
    input[*key].Set(event.state == SDL_PRESSED);
    if (event.repeat && key == Key::Backspace) input[*key].pressed = true;
}

// SDL reports the first finger as the mouse too.
void ReadEvent(const SDL_Event& event, SDL_Window* window, Services& services) {
    Input& input = services.input;
    const auto pointAt = [&](int x, int y) {
        glm::ivec2 points;
        SDL_GetWindowSize(window, &points.x, &points.y);
        const glm::vec2 pixels(services.screen.width, services.screen.height);
        input.pointer = glm::vec2(x, points.y - y) * pixels / glm::vec2(points);
    };
    switch (event.type) {
        case SDL_QUIT: services.quitRequested = true; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: ReadKey(event.key, input); break;
        case SDL_TEXTINPUT: input.typed += event.text.text; break;
        case SDL_MOUSEMOTION: pointAt(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            pointAt(event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_LEFT) input.primary.Set(event.button.state == SDL_PRESSED);
            if (event.button.button == SDL_BUTTON_RIGHT)
                input.secondary.Set(event.button.state == SDL_PRESSED);
            break;
        default: break;
    }
}

// What the first display leaves free for a window; the wanted size itself when it cannot say.
WindowSize RoomOnDisplay(WindowSize wanted) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return wanted;
    return {usable.w, usable.h};
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    WindowSize size{options.width, options.height};
    if (!options.offscreen) size = FitWindow(size, RoomOnDisplay(size), {kMinWidth, kMinHeight});
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window) Fail("Cannot open a window with OpenGL ES 3");
    if (!options.offscreen) SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
    return window;
}

}  // namespace

WindowSize FitWindow(WindowSize wanted, WindowSize room, WindowSize least) {
    return {std::max(std::min(wanted.width, room.width), least.width),
            std::max(std::min(wanted.height, room.height), least.height)};
}

bool DriverIsSoftware() {
    constexpr unsigned kRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    if (!SDL_GL_GetCurrentContext()) return false;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* renderer = getString ? reinterpret_cast<const char*>(getString(kRenderer)) : nullptr;
    if (!renderer) return false;
    const std::string_view name(renderer);
    return std::ranges::any_of(
        std::array<std::string_view, 3>{"llvmpipe", "softpipe", "swrast"},
        [&](std::string_view kind) { return name.find(kind) != std::string_view::npos; });
}

// SDL's video service. When it goes, the context that was current before it is so again.
class Window::Video {
public:
    explicit Video(bool offscreen) {
        ShareCoresWithRasterizer();
        const bool driverChosen = offscreen || SDL_GetHint(SDL_HINT_VIDEODRIVER);
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else if (!driverChosen && !WaylandCanConnect()) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        }
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            if (!driverChosen) throw std::runtime_error(kNoDisplay);
            Fail("Cannot open the display");
        }
        // With no display SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error(kNoDisplay);
        }
        earlierWindow_ = SDL_GL_GetCurrentWindow();
        earlierContext_ = SDL_GL_GetCurrentContext();
    }
    ~Video() {
        if (earlierContext_) SDL_GL_MakeCurrent(earlierWindow_, earlierContext_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

private:
    SDL_Window* earlierWindow_ = nullptr;
    SDL_GLContext earlierContext_ = nullptr;
};

Window::Window(const WindowOptions& options)
    : video_(std::make_unique<Video>(options.offscreen)),
      window_(OpenWindow(options), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext),
      offscreen_(options.offscreen) {
    if (!context_) Fail("The graphics driver does not offer OpenGL ES 3");
    KeepDriverLoaded();
    KeepFreedMemory();
    // A software rasterizer's frame is on the screen when its swap is done, and the loop paces itself; a
    // swap that waited for the display there would count as drawing in the time that the scene's size
    // follows, and shrink it for nothing.
    SDL_GL_SetSwapInterval(offscreen_ || DriverIsSoftware() ? 0 : 1);
    SDL_StartTextInput();
}

Window::~Window() = default;

float Window::BeginFrame(Services& services) {
    SDL_PumpEvents();
    SDL_GL_GetDrawableSize(window_.get(), &services.screen.width, &services.screen.height);
    for (SDL_Event event; SDL_PollEvent(&event);) ReadEvent(event, window_.get(), services);
    if (services.input[Key::F11].pressed) {
        const bool full = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    services.screen.neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    const Clock::time_point before = std::exchange(frameStart_, Clock::now());
    return std::chrono::duration<float>(frameStart_ - before).count();
}

double Window::EndFrame(const Services& services) {
    Swap();
    const double took = std::chrono::duration<double>(Clock::now() - frameStart_).count();
    if (offscreen_) return took;
    const Clock::duration period =
        Clock::duration(std::chrono::seconds(1)) / std::max(services.screen.targetFrameRate, 1);
    frameDue_ = std::max(frameDue_ + period, Clock::now());
    std::this_thread::sleep_until(frameDue_);
    return took;
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace trellis::platform
