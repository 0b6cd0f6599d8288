#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"

namespace trellis {

// Round what the shown models under `object` draw, in canvas units from the screen's middle; empty, with min
// above max, when they draw nothing.
inline Rect DrawnRect(const Camera& camera, const Object& object) {
    Rect rect{Vec2(1e9F), Vec2(-1e9F)};
    for (const MeshRenderer* part : object.GetAllInChildren<MeshRenderer>()) {
        if (!part->IsEnabled() || !part->object.IsActiveInHierarchy() || part->color.a < 0.02F) continue;
        const Bounds world = part->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec2 at = camera.WorldToCanvas({corner & 1 ? world.max.x : world.min.x,
                                                  corner & 2 ? world.max.y : world.min.y,
                                                  corner & 4 ? world.max.z : world.min.z});
            rect = {glm::min(rect.min, at), glm::max(rect.max, at)};
        }
    }
    return rect;
}

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace trellis
