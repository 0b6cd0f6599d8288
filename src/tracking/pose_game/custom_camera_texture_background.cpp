/*
 * Uploads a camera frame into one reused texture and sizes the plane to it, skipping frames while
 * the plane's object is inactive.
 */
#include "tracking/pose_game/custom_camera_texture_background.h"

namespace trellis {

void CustomCameraTextureBackground::SetTexture(const platform::Frame& texture) {
    if (!plane->object.IsActiveInHierarchy()) return;
    texture_->SetPixels(texture.size.x, texture.size.y, texture.rgba);
    plane->sprite = texture_;
    plane->size = Vec2(texture.size) * (plane->size.y / static_cast<float>(texture.size.y));
    plane->SetEnabled(true);
}

}  // namespace trellis
