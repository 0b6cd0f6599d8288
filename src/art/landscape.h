#pragma once

#include "art/theme.h"
#include "engine/scene/object.h"

/// Whole worlds in one call: sky and light (an `Environment` on the returned object), level ground just
/// below y = 0, scenery and a horizon. `scale` is the number of world units in a metre; all other lengths
/// are in world units. Cameras must see about 600 metres far.
namespace trellis::art {

struct LandscapeOptions {
    /// The rectangle, in x and z, that is kept free for the game. Put the camera inside it.
    Vec2 centre{0};
    Vec2 clear{20, 30};
    float scale = 1;
    unsigned seed = 1;
    /// For tracks: if given, a band of `roadWidth` along this path is kept free in place of the rectangle.
    Path road;
    float roadWidth = 16;
};

/// A world round one spot. The indoor themes give a room just larger than the clear rectangle.
Object& BuildLandscape(Object& parent, Theme theme, const LandscapeOptions& options = {});

struct EndlessOptions {
    /// The lane along z, at x = 0, that is kept free. With 0 there is none, and the land is endless in
    /// every direction, to be flown over.
    float laneWidth = 10;
    float scale = 1;
    unsigned seed = 1;
};

/// An outdoor world that never ends, wherever `viewer` (usually the camera) goes. Where the player stands
/// still and the world goes by, move the returned object instead.
Object& BuildEndlessLandscape(Object& parent, Theme theme, Object& viewer,
                              const EndlessOptions& options = {});

}  // namespace trellis::art
