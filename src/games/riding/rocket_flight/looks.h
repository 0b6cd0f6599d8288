#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace trellis::RocketFly {

class Player;

// Draws its object between the last two places that the fixed steps gave its parent. Add it after whatever
// moves the parent.
class BetweenSteps : public Component {
public:
    void OnStart() override { before_ = after_ = object.Parent()->Position(); }
    void OnFixedUpdate() override { before_ = std::exchange(after_, object.Parent()->Position()); }
    void OnLateUpdate() override { object.SetPosition(Lerp(before_, after_, Time().FixedFraction())); }

private:
    Vec3 before_{0};
    Vec3 after_{0};
};

std::vector<Template> RocketSkins(Player& player);
// Stars, planets and far mountains, on a child of `camera`.
void BuildSky(Object& camera);
// A stretch of the moon's ground, from x = 0 to `length`; each copy looks different from the last.
Template MoonStretch(float length);

}  // namespace trellis::RocketFly
