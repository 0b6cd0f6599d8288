#include "games/riding/bicycle/star_3d.h"

#include "engine/physics/collider.h"
#include "frame/game_controller.h"
#include "frame/hud/hud_canvas.h"

namespace trellis::Bicycle {

void Star3D::OnTriggerEnter(Collider& other) {
    if (other.object.tag != kPlayerTag || !GameController::instace->IsPlaying()) return;
    HudCanvas::Instance->GiveStarFromScene(object.Position(), 1, 1, &other.object);
    sfx->Play();
    taken.Raise();
    object.Destroy();
}

}  // namespace trellis::Bicycle
