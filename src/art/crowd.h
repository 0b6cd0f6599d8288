#pragma once

#include <vector>

#include "art/palette.h"
#include "engine/scene/component.h"

namespace trellis::art {

/// Makes the spectators of one stand fidget, and jump when there is something to cheer.
class Crowd : public Component {
public:
    void Cheer(float seconds = 2) { cheerLeft_ = std::max(cheerLeft_, seconds); }
    void OnUpdate() override;

    /// Children of the stand that each move as one, from rest at y = 0.
    std::vector<Handle<Object>> groups;

private:
    float cheerLeft_ = 0;
    float excitement_ = 0;
    float beat_ = 0;
};

struct StandOptions {
    /// The middle of its front edge, on the ground.
    Vec3 at{0};
    /// At 0 the crowd looks towards -z: 0 suits the far end, 90 the right side and -90 the left.
    float yaw = 0;
    /// In world units.
    float length = 16;
    /// Each is 1.1 metres deep and 0.6 high, and costs about 55 triangles for each metre of its length.
    int rows = 4;
    /// World units in a metre.
    float scale = 1;
    Color color = kBlue;
    /// A striped awning; without one the back wall carries flags.
    bool roof = false;
    unsigned seed = 1;
};

/// Terraces behind advertising boards, full of spectators.
Crowd& BuildStand(Object& parent, const StandOptions& options);

/// Makes every crowd in the scene of `anyObject` cheer.
void Cheer(Object& anyObject, float seconds = 2);

}  // namespace trellis::art
