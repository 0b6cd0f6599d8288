#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "platform/body/body_feed.h"
#include "tracking/view/calibration.h"
#include "tracking/view/sketch.h"

namespace trellis {

class MotionModuleV2;

// What players see of themselves: the camera picture with the module's dots on it, or the stand-in in its
// room. It does its work only when it is drawn.
class PlayerPicture : public Component {
public:
    explicit PlayerPicture(MotionModuleV2& motion);

    void OnLateUpdate() override;

    // With the module's outline and markers while they are up.
    Sketch Draw() const;

private:
    Sprite Upload(const platform::CameraPicture& picture) const;
    void DrawDots(Sketch& sketch) const;
    void DrawMarkers(Sketch& sketch) const;

    Handle<MotionModuleV2> motion_;
    // The tracker's points, gliding between its updates. Empty until somebody is seen.
    std::optional<BodyPose> pose_;
    float outlineAlpha_ = 1;
    float markersAlpha_ = 1;
    mutable std::shared_ptr<Texture> camera_;
    mutable std::uint64_t cameraSerial_ = 0;
};

// Stretches the sketch over `area`.
void PaintSketch(UiPainter& painter, Sketch sketch, const Rect& area, Color tint = {});

// Shows the picture in a rectangle of a canvas.
class PlayerPictureGraphic : public Graphic {
public:
    explicit PlayerPictureGraphic(PlayerPicture& picture) : picture_(picture) {}

    void Paint(UiPainter& painter) const override;

    Color color;

private:
    Handle<PlayerPicture> picture_;
};

// Shows the picture in the world; its object's units are body-point units.
class PlayerPictureRenderer : public FlatRenderer {
public:
    explicit PlayerPictureRenderer(PlayerPicture& picture) : picture_(picture) {}

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) const override;

private:
    Handle<PlayerPicture> picture_;
};

}  // namespace trellis
