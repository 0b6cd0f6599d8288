#pragma once

#include "art/figure/figure.h"

namespace trellis::PopTheBubble {

// A bubble is on the first until just after its kick, and so falls through hands instead of resting on them.
inline constexpr int kUnkickedLayer = 24;
inline constexpr int kKickedLayer = 25;
inline constexpr int kHandLayer = 26;

// The player's reflection. It copies their pose whatever their size, walks where they walk, and carries
// the colliders tagged "Foot" and "Hand".
class Player : public Component {
public:
    static constexpr float kHeight = 6.4F;
    // World units for each body-point unit that the hips move sideways.
    static constexpr float kWalkScale = 0.011F;

    explicit Player(art::Figure& figure) : figure_(figure) {}

    void OnUpdate() override;

private:
    art::Figure& figure_;
};

void BuildPlayer(Object& scene);

}  // namespace trellis::PopTheBubble
