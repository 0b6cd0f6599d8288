#pragma once

#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"

namespace trellis {

// Makes its object's rectangle stop the pointer; pictures and texts alone let it through. Only the
// front-most target under the pointer hears of it.
class PointerTarget : public Component {
public:
    // Pressed and released on this target. Called before the frame's per-frame calls.
    virtual void OnTap() {}

    bool IsHovered() const;
    bool IsPressed() const;
    // The selected target takes the keyboard. Pressing one selects it.
    bool IsSelected() const;
    void Select();

    RectTransform& rect = RectTransform::Of(object);
    bool interactable = true;  // When false it takes no taps, but still stops them.
};

class Button : public PointerTarget {
public:
    void OnTap() override { onClick.Raise(); }

    Event<> onClick;
};

// Whether a target lies under the pointer.
bool IsPointerOverInterface(World& world);

}  // namespace trellis
