#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace trellis {

struct Ray {
    Vec3 At(float distance) const { return origin + direction * distance; }

    Vec3 origin;
    Vec3 direction;  // A unit vector.
};

// What a camera starts its picture from.
enum class ClearMode {
    Sky,    // The sky of its scene's Environment.
    Color,  // Its background colour.
    Depth,  // The picture of the cameras before it.
};

struct CameraOptions {
    bool orthographic = false;
    float fieldOfView = 60;      // Vertical, in degrees.
    float orthographicSize = 5;  // Half the height, in units.
    // On a screen narrower than this aspect the view grows in height instead of losing width. Set it to the
    // aspect that the play field was laid out for, such as 16 / 9.F.
    float minAspect = 0;
    float nearClip = 0.3F;
    float farClip = 2000;

    ClearMode clear = ClearMode::Sky;
    Color backgroundColor{0.8F, 0.93F, 1};
    int depth = 0;                  // Cameras draw by rising depth.
    std::uint32_t layerMask = ~0U;  // Bit n set: it sees layer n.
    // Its part of the screen: (0, 0) is the bottom left, (1, 1) the top right.
    Vec2 viewportMin{0, 0};
    Vec2 viewportMax{1, 1};
};

// Looks along its object's forward axis, whatever the object's scale. Nothing here needs GL.
//
// Viewport points run from (0, 0) at the bottom left of the camera's picture to (1, 1); screen points are
// pixels from the screen's bottom left; canvas points are interface units from the screen's centre. A z or
// a `distance` is measured from the camera along its forward axis.
class Camera : public Component, public CameraOptions {
public:
    explicit Camera(const CameraOptions& options = {}) : CameraOptions(options) {}

    // The enabled cameras on active objects, in the order in which they draw.
    static std::vector<Camera*> All(const World& world);
    // The one tagged "MainCamera", else the last that clears the whole screen, else any; none if there is
    // none.
    static Camera* Main(const World& world);

    View GetView() const;
    float Aspect() const;
    bool SeesLayer(int layer) const { return (layerMask >> layer) & 1U; }
    bool ClearsWholeScreen() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec2 WorldToCanvas(Vec3 point) const;
    Vec3 ViewportToWorld(Vec2 point, float distance) const;
    Vec3 ScreenToWorld(Vec2 point, float distance) const;
    Vec3 CanvasToWorld(Vec2 point, float distance) const;
    // From the near plane into the scene.
    Ray ScreenPointToRay(Vec2 point) const;

private:
    Vec2 ScreenSize() const;
};

}  // namespace trellis
