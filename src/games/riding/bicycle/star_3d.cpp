#include "games/riding/bicycle/star_3d.h"

#include "engine/physics/collider.h"
#include "frame/game_controller.h"
#include "frame/hud/hud_canvas.h"

namespace trellis::Bicycle {

void Star3D::OnTriggerEnter(Collider& other) {
    if (other.object.tag != kPlayerTag || !GameController::instace->IsPlaying()) return;
    // From where the star was ridden through, on the screen. Its position in the scene, in metres, read as a
    // position of the HUD's own, whose units are the screen's, would start every point at the screen's middle
    // whatever the star's place; projected to the screen, it starts beside the rider instead.
    HudCanvas::Instance->GiveStarFromScene(object.Position(), 1, 1, &other.object);
    sfx->Play();
    taken.Raise();
    object.Destroy();
}

}  // namespace trellis::Bicycle
