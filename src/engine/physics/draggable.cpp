/*
 * Turns the primary button into press, drag and release events; held_ remembers between frames
 * that a press began on this object.
 */
#include "engine/physics/draggable.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "platform/input.h"

namespace trellis {

void Draggable::OnUpdate() {
    const platform::ButtonState& button = Input().primary;
    // Tested before the press, so the frame of the press raises no drag.
    if (held_ && button.held) {
        dragged.Raise();
    } else if (!held_ && button.pressed && IsUnderPointer()) {
        held_ = true;
        pressed.Raise();
    }
    // Clears held_ before listeners run, so a release is raised once for each press.
    if (!button.held && std::exchange(held_, false)) released.Raise();
}

bool Draggable::IsUnderPointer() const {
    const Camera* camera = Camera::Main(GetWorld());
    if (!camera) return false;
    const Ray ray = camera->ScreenPointToRay(Input().pointer);
    // Counts on hits running from near to far: triggers of other objects are passed over, and the
    // first solid one ends the search.
    for (const RaycastHit& hit :
         GetWorld().Use<Physics>().RaycastAll(ray.origin, ray.direction, camera->farClip)) {
        if (hit.collider->object.IsWithin(object)) return true;
        if (!hit.collider->isTrigger) return false;
    }
    // Where the ray meets the object's z: from z -10 with a direction z of 0.5, an object at 0 is
    // 20 along.
    const Vec3 onPlane = ray.At((object.Position().z - ray.origin.z) / ray.direction.z);
    const Collider2D* flat = GetWorld().Use<Physics2D>().OverlapPoint(onPlane);
    return flat && flat->object.IsWithin(object);
}

}  // namespace trellis
