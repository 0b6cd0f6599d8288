/*
 * Tests a renderer's world box against the cameras that see its layer, stopping at the first that
 * has it in view.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"

namespace trellis {

bool Renderer::IsVisible() const {
    if (!IsEnabled() || !object.IsActiveInHierarchy()) return false;
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(Camera::All(GetWorld()), [&](const Camera* camera) {
        return camera->SeesLayer(object.layer) && camera->GetView().Sees(bounds);
    });
}

}  // namespace trellis
