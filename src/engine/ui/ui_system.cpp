/*
 * Fits the registered canvases to the screen at the start of a frame and, before the update, turns
 * the pointer's state into hovered, pressed and tapped targets. The search goes through the
 * canvases from front to back and, within each, through the object tree from the last child to the
 * first.
 */
#include "engine/ui/ui_system.h"

#include "engine/scene/guarded.h"
#include "engine/scene/world.h"
#include "platform/services.h"

namespace trellis {
namespace {

bool TakesTaps(const Object& object) {
    const auto* canvas = object.Get<Canvas>();
    const auto* group = object.Get<CanvasGroup>();
    return (!canvas || canvas->raycaster) && (!group || group->takesTaps);
}

// An ancestor that refuses taps shuts off everything below it, so the whole chain up to the root
// must agree.
bool TapsReach(const Object* object) {
    return !object || (TakesTaps(*object) && TapsReach(object->Parent()));
}

// Children come before their parent, and later ones before earlier ones. A nested canvas is
// skipped because TargetAt visits it by its own sorting order. The object passed in is not tested
// for taps itself, which is why TargetAt calls TapsReach first.
PointerTarget* FrontTarget(const Object& object, Vec2 point) {
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        const Object& child = object.Child(i);
        if (!child.IsActive() || child.Get<Canvas>() || !TakesTaps(child)) continue;
        if (PointerTarget* target = FrontTarget(child, point)) return target;
    }
    auto* target = object.Get<PointerTarget>();
    return target && target->IsLive() && target->rect.Contains(point) ? target : nullptr;
}

}  // namespace

void UiSystem::BeginFrame() {
    const Vec2 size = CanvasSize(world_);
    for (const Handle<Canvas>& canvas : canvases_) canvas->rect.SetSizeDelta(size);
}

void UiSystem::BeforeUpdate() {
    const platform::Input& input = world_.Platform().input;
    const platform::ButtonState& button = input.primary;
    const bool moved = std::exchange(lastPointer_, input.pointer) != input.pointer;
    // While something is hovered the search is repeated even for a resting pointer, since the
    // target may have moved away or been covered.
    if (!moved && !hovered_ && !button.pressed && !button.released) return;

    hovered_ = TargetAt(ScreenToCanvas(world_, input.pointer));
    // A press on empty space clears both the selection and the pressed target.
    if (button.pressed) selected = pressed_ = hovered_;
    if (!button.released) return;
    // A tap needs the release to land on the target that was pressed; dragging off it cancels the
    // tap.
    const Handle<PointerTarget> tapped = pressed_ == hovered_ ? pressed_ : nullptr;
    if (!button.held) pressed_ = nullptr;
    if (tapped && tapped->interactable) Guarded(tapped->object, [&] { tapped->OnTap(); });
}

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> sorted;
    for (const Handle<Canvas>& canvas : canvases_) sorted.push_back(canvas.Get());
    // Stable, so canvases of equal order keep the order in which they were added. The comparison
    // dereferences every pointer, so a canvas has to be removed before it is destroyed.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return sorted;
}

PointerTarget* UiSystem::TargetAt(Vec2 point) const {
    const std::vector<Canvas*> canvases = Canvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (!TapsReach(&(*canvas)->object)) continue;
        if (PointerTarget* target = FrontTarget((*canvas)->object, point)) return target;
    }
    return nullptr;
}

}  // namespace trellis
