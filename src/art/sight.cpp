/*
 * Hangs a gun sight on a carrier as two nested objects. The holder follows the carrier but is held
 * inside the camera's view, and pops in when shown; the picture below it carries the sprite. Kick
 * scales only the picture, so a shot during the pop-in does not disturb the holder's scale.
 */
#include "art/sight.h"

#include "art/motion.h"
#include "engine/render/camera.h"

namespace trellis::art {
namespace {

/// In front of any scenery.
constexpr float kSightZ = -9;
/// The picture's width in radii of its ring.
constexpr float kPictureRadii = 2.9f;

class StayInView : public Component {
public:
    explicit StayInView(float margin) : margin_(margin) {}

    void OnEnable() override { PopIn(object); }
    void OnLateUpdate() override {
        const Camera* camera = Camera::Main(GetWorld());
        if (!camera || !camera->orthographic) return;
        const Vec2 middle = camera->object.Position();
        // The clamp needs a reach of at least zero on both axes. With a half size of 8 by 4.5 and
        // a margin of 0.5, the sight stays within 7.5 and 4 of the camera.
        const Vec2 reach = camera->GetView().halfSize - margin_;
        const Vec2 wanted = object.Parent()->Position();
        object.SetPosition({glm::clamp(wanted, middle - reach, middle + reach), kSightZ});
    }

private:
    float margin_;
};

}  // namespace

SpriteRenderer& AddSight(Object& carrier, float radius, Color color) {
    Object& holder = carrier.AddChild("Sight");
    holder.Add<StayInView>(radius / 2);
    auto& picture = holder.AddChild("Picture").Add<SpriteRenderer>("effects/sight", kSightOrder);
    picture.size = Vec2(kPictureRadii * radius);
    picture.color = color;
    return picture;
}

void Kick(SpriteRenderer& sight) {
    // Restarts from 1.5 at each shot; OutBack dips a little below 1 before it settles.
    tween::Scale(sight.object.SetLocalScale(1.5f), 1, 0.3f).SetEase(Ease::OutBack);
}

}  // namespace trellis::art
