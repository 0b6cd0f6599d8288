#pragma once

#include <filesystem>

#include "engine/display.h"
#include "platform/window.h"

namespace trellis {

// A display with a GL context of its own that needs no screen.
struct OffscreenDisplay {
    platform::Window window{{.offscreen = true}};
    Display display;
};

// Draws the world as it stands. Its screen keeps the size.
Picture TakeScreenshot(World& world, int width = 1280, int height = 720);
void SaveScreenshot(World& world, const std::filesystem::path& file, int width = 1280, int height = 720);

}  // namespace trellis
