#pragma once

#include <vector>

#include "engine/scene/system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace trellis {

// Keeps a world's canvases fitted to the screen and hands the pointer to what is under it.
class UiSystem : public System {
public:
    explicit UiSystem(World& world) : world_(world) {}

    void BeginFrame() override;
    void BeforeUpdate() override;

    void Add(Canvas& canvas) { canvases_.emplace_back(canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases_, Handle<Canvas>(canvas)); }
    // Those that are shown, from back to front.
    std::vector<Canvas*> Canvases() const;

    // The front-most target at a point in canvas units, or none.
    PointerTarget* TargetAt(Vec2 point) const;
    const PointerTarget* Hovered() const { return hovered_.Get(); }
    const PointerTarget* Pressed() const { return pressed_.Get(); }

    // What takes the keyboard: the target pressed last, unless it is set.
    Handle<PointerTarget> selected;

private:
    World& world_;
    std::vector<Handle<Canvas>> canvases_;
    Handle<PointerTarget> hovered_;
    Handle<PointerTarget> pressed_;
    Vec2 lastPointer_;
};

}  // namespace trellis
