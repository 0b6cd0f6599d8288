#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace trellis::Squash {

inline constexpr float kHalfWidth = 16;
inline constexpr float kBallRadius = 0.8F;

// Paints the court as the hall of a level, under the light of its hour.
class Hall : public Component {
public:
    // From level 1, at once with 0 seconds.
    void Show(int level, float seconds);

    Handle<Renderer> wall, lines, boards;
};

// An open-air show court: its floor, the walls that the ball bounces off, the stands and the city.
Hall& BuildCourt(Object& court);

}  // namespace trellis::Squash
