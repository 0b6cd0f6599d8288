#pragma once

#include "engine/render/sprite_renderer.h"
#include "platform/camera/frame.h"

namespace trellis {

// Shows the camera's picture on a plane. A plane's material here is the tint of its picture.
class CustomCameraTextureBackground : public Component {
public:
    void OnStart() override { plane->color = Material(); }

    Color Material() const { return useCustomMaterial ? customMaterial : Color(); }
    // The plane keeps its height and takes the picture's aspect.
    void SetTexture(const platform::Frame& texture);

    bool useCustomMaterial = false;
    Color customMaterial;
    Handle<SpriteRenderer> plane;

private:
    std::shared_ptr<Texture> texture_ = Texture::FromPixels(1, 1);
};

}  // namespace trellis
