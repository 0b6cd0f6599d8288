#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace trellis {

class HudCanvas;

// What the HUD keeps for itself on the screen now, in canvas units from the screen's middle: the home
// button, the score with its star bar, the right column, the game's counters, the versus points, and the
// camera inset while it shows. The play keeps out of these.
std::vector<Rect> HudReservedAreas(const HudCanvas& hud, bool withInset = true);

// Fades what its object and those below it draw out as that comes near the HUD's reserved areas, and back in
// as it leaves them, so that a piece that comes down from the top of the screen, or rises to it, is never
// seen under the score or the timer. Only the looks change: colliders and rules go on as before.
class FadeUnderHud : public Component {
public:
    // From `room` canvas units away from an area to touching it, the models fade from whole to gone. Without
    // `withInset`, for a piece that the player must still reach there, the camera inset does not count.
    explicit FadeUnderHud(float room = 60, bool withInset = true) : room_(room), withInset_(withInset) {}

    void OnLateUpdate() override;

private:
    float room_;
    bool withInset_;
    float shown_ = 1;
};

}  // namespace trellis
