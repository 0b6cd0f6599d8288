/*
 * Moves scenery ahead again once the bird has left its trigger.
 */
#include "games/riding/sky_flight/zones.h"

#include "engine/physics/collider.h"
#include "games/riding/sky_flight/seagul.h"

namespace trellis::SkyFlight {

// Goes one lap along the z axis from where it was, whatever the bird's heading.
void EnviromentTrigger::OnTriggerExit(Collider& other) {
    if (other.object.tag == kPlayerTag) object.SetLocalPosition(object.LocalPosition() + kForward * kLap);
}

// Placed from the bird and its heading, so the clouds lie ahead even after a turn.
void Clouds::OnTriggerExit(Collider& other) {
    if (other.object.tag == kPlayerTag)
        object.SetLocalPosition(player->LocalPosition() + player->Forward() * kLap);
}

}  // namespace trellis::SkyFlight
