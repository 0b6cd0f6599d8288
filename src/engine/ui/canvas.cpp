/*
 * Sizes canvases to the screen, registers them with the world's UiSystem while they are enabled,
 * and converts between screen pixels and canvas units.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "platform/services.h"

namespace trellis {
namespace {

Vec2 ScreenSize(const World& world) {
    const platform::Screen& screen = world.Platform().screen;
    // At least 1, since the functions below divide by it.
    return {std::max(screen.width, 1), std::max(screen.height, 1)};
}

}  // namespace

Canvas::Canvas(int order) : rect(RectTransform::Of(object)), sortingOrder(order) {
    object.layer = kInterfaceLayer;
    rect.SetSizeDelta(CanvasSize(GetWorld()));
    // Made now, so that it sees the input of the canvas's first frame.
    GetWorld().Use<UiSystem>();
}

void Canvas::OnEnable() {
    // Taken again, as the screen may have changed its size while the canvas was disabled.
    rect.SetSizeDelta(CanvasSize(GetWorld()));
    GetWorld().Use<UiSystem>().Add(*this);
}

void Canvas::OnDisable() {
    GetWorld().Use<UiSystem>().Remove(*this);
}

Canvas& AddCanvas(Object& parent, std::string name, int sortingOrder) {
    return parent.AddChild(std::move(name)).Add<Canvas>(sortingOrder);
}

Vec2 CanvasSize(const World& world) {
    const Vec2 screen = ScreenSize(world);
    return {Canvas::kHeight * screen.x / screen.y, Canvas::kHeight};
}

Vec2 ScreenToCanvas(const World& world, Vec2 pixel) {
    // On a screen of 1600 x 800 the canvas is 1800 x 900, so pixel (0, 0) becomes (-900, -450).
    return (pixel / ScreenSize(world) - 0.5f) * CanvasSize(world);
}

Vec2 CanvasToScreen(const World& world, Vec2 point) {
    return (point / CanvasSize(world) + 0.5f) * ScreenSize(world);
}

}  // namespace trellis
