/*
 * Answers a target's questions by comparing it with what the world's UiSystem holds as hovered,
 * pressed and selected.
 */
#include "engine/ui/button.h"

#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "platform/services.h"

namespace trellis {

bool PointerTarget::IsHovered() const {
    return GetWorld().Use<UiSystem>().Hovered() == this;
}

bool PointerTarget::IsPressed() const {
    // Needs the hover too, so a press that is dragged off the target no longer counts.
    return IsHovered() && GetWorld().Use<UiSystem>().Pressed() == this;
}

bool PointerTarget::IsSelected() const {
    return GetWorld().Use<UiSystem>().selected.Get() == this;
}

void PointerTarget::Select() {
    GetWorld().Use<UiSystem>().selected = this;
}

bool IsPointerOverInterface(World& world) {
    return world.Use<UiSystem>().TargetAt(ScreenToCanvas(world, world.Platform().input.pointer)) != nullptr;
}

}  // namespace trellis
