/*
 * Works out which parts of the canvas the HUD occupies at the moment and fades scene models near
 * them. HudReservedAreas gathers a rectangle for each visible piece; FadeUnderHud asks for them
 * anew in each late update, finds the smallest gap to its own models' box on the canvas and turns
 * that into an alpha.
 */
#include "frame/hud/hud_room.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "frame/hud/hud_canvas.h"
#include "frame/hud/hud_readouts.h"
#include "tracking/motion_module_v2.h"
#include "tracking/view/module_screens.h"

namespace trellis {
namespace {

Rect DrawnArea(Object& object) {
    const RectTransform& rect = RectTransform::Of(object);
    const Vec2 half = rect.Size() / 2.F * Vec2(object.WorldScale());
    return {rect.WorldCenter() - half, rect.WorldCenter() + half};
}

// How far apart two rectangles are; 0 when they overlap.
float Gap(const Rect& a, const Rect& b) {
    // At most one difference per axis is above 0; 3 apart in x and 4 in y gives 5.
    const Vec2 apart = glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0));
    return glm::length(apart);
}

}  // namespace

std::vector<Rect> HudReservedAreas(const HudCanvas& hud, bool withInset) {
    std::vector<Rect> areas;
    const auto add = [&](Object* box) {
        if (box && box->IsActiveInHierarchy()) areas.push_back(DrawnArea(*box));
    };
    if (hud.backBtn && hud.backBtn->IsActiveInHierarchy()) add(hud.backBtn->Find("quit"));
    if (Object* score = hud.starScoreUI->Find("Score"); score && score->IsActiveInHierarchy()) {
        add(&*hud.starScoreUI);
    }
    if (const HudReadouts* readouts = hud.object.Get<HudReadouts>()) {
        for (const Handle<Object>& box : readouts->column) add(&*box);
        for (const Handle<Object>& box : readouts->counters) add(&*box);
        add(readouts->versus->object.Parent());
    }
    if (withInset && MotionModuleV2::Instance &&
        MotionModuleV2::Instance->CurrentPictureMode() == PictureMode::Corner) {
        areas.push_back(CornerPictureArea(CanvasSize(hud.GetWorld())));
    }
    return areas;
}

void FadeUnderHud::OnLateUpdate() {
    const Camera* camera = Camera::Main(GetWorld());
    if (!camera || !HudCanvas::Instance) return;
    std::vector<Renderer*> parts = object.GetAllInChildren<Renderer>();
    // Starts inside out, so the first corner sets both ends. If nothing is measured it stays far
    // from each area, and the piece shows whole.
    Rect drawn{Vec2(1e9F), Vec2(-1e9F)};
    // Disabled renderers are measured too; without them a piece that had faded out would count as
    // far away and flash back on.
    for (const Renderer* part : parts) {
        const Bounds bounds = part->WorldBounds();
        if (bounds.IsEmpty()) continue;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec2 at = camera->WorldToCanvas({corner & 1 ? bounds.max.x : bounds.min.x,
                                                   corner & 2 ? bounds.max.y : bounds.min.y,
                                                   corner & 4 ? bounds.max.z : bounds.min.z});
            drawn = {glm::min(drawn.min, at), glm::max(drawn.max, at)};
        }
    }
    float gap = room_;
    for (const Rect& area : HudReservedAreas(*HudCanvas::Instance, withInset_)) {
        gap = std::min(gap, Gap(drawn, area));
    }
    // room_ must be above 0. A gap of 15 with a room of 60 gives an alpha of 0.25; `gap` starts at
    // room_, so the share stops at 1.
    const float shown = gap / room_;
    const float was = std::exchange(shown_, shown);
    // A game that sets a colour of its own while the piece is faded takes its alpha back: set it again.
    if (was == shown && shown == 1) return;
    for (Renderer* part : parts) {
        part->color.a = shown;
        // Touches the enabled state only at 0 or on the way back from it, so in between a renderer
        // that a game switched off stays off.
        if (shown == 0 || was == 0) part->SetEnabled(shown > 0);
    }
}

}  // namespace trellis
