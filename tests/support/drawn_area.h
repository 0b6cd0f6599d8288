#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/typesetting.h"
#include "frame/hud/hud_canvas.h"
#include "frame/hud/point_mover.h"

namespace trellis {

// Round what the shown models under `object` draw, in canvas units from the screen's middle; empty, with min
// above max, when they draw nothing.
inline Rect DrawnRect(const Camera& camera, const Object& object) {
    Rect rect{Vec2(1e9F), Vec2(-1e9F)};
    for (const MeshRenderer* part : object.GetAllInChildren<MeshRenderer>()) {
        if (!part->IsEnabled() || !part->object.IsActiveInHierarchy() || part->color.a < 0.02F) continue;
        for (const MeshRenderer::Part& piece : part->Parts()) {
            if (!piece.mesh) continue;
            for (const Vertex& vertex : piece.mesh->vertices) {
                const Vec2 at = camera.WorldToCanvas(part->object.TransformPoint(vertex.position));
                rect = {glm::min(rect.min, at), glm::max(rect.max, at)};
            }
        }
    }
    return rect;
}

// A widget's rectangle as it is drawn, scaled, in canvas units from the screen's middle.
inline Rect UiRect(Object& object) {
    const RectTransform& rect = RectTransform::Of(object);
    const Vec2 half = rect.Size() / 2.F * Vec2(object.WorldScale());
    return {rect.WorldCenter() - half, rect.WorldCenter() + half};
}

// What a text that grows from its place, round what it says, covers as it is drawn, in canvas units.
inline Rect TextRect(const Text& text) {
    const Vec2 half = text.Layout().extent / 2.F * Vec2(text.object.WorldScale());
    return {text.rect.WorldCenter() - half, text.rect.WorldCenter() + half};
}

// The icons of the points that fly to the star bar, in canvas units.
inline std::vector<Rect> FlyingPoints(const HudCanvas& hud) {
    std::vector<Rect> icons;
    for (const PointMover* mover : hud.object.GetAllInChildren<PointMover>()) {
        if (!mover->object.IsDestroyPending()) icons.push_back(UiRect(*mover->_coin_Icon));
    }
    return icons;
}

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace trellis
