/*
 * Draws a world through a short-lived offscreen display.
 */
#include "support/screenshot.h"

#include "engine/scene/world.h"
#include "platform/services.h"

namespace trellis {

Picture TakeScreenshot(World& world, int width, int height) {
    world.Platform().screen.width = width;
    world.Platform().screen.height = height;
    // The temporary keeps its window, and so the GL context, until Capture has returned.
    return OffscreenDisplay().display.Capture(world);
}

void SaveScreenshot(World& world, const std::filesystem::path& file, int width, int height) {
    TakeScreenshot(world, width, height).SavePng(file);
}

}  // namespace trellis
