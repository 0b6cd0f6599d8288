#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace trellis::art {

enum class BackdropTheme { Meadow, Marsh, Autumn, Winter, Sunset, Underwater, Space, Fairground, Stage };

struct BackdropOptions {
    /// The middle of the picture. It must lie behind the game, which needs a unit of room in front of it.
    Vec3 centre{0, 0, 20};
    /// Half the height of the camera's view. The picture is 2.5 times as wide as it is high, and grows if an
    /// orthographic main camera sees more than that.
    float halfHeight = 5.4f;
    unsigned seed = 1;
    /// Where the sun of open country stands, in the picture's units (see `Sketch`), if not where its season
    /// puts it: for a game that shows only a strip of the picture.
    std::optional<Vec2> sunAt;
};

/// A layered, gently moving picture that fills an orthographic camera looking along +z. Where it has a
/// ground, feet belong about 0.8 of `halfHeight` below the middle. The star fields of `Space` each carry a
/// `Drift`, whose velocity a game may raise.
Object& BuildBackdrop(Object& parent, BackdropTheme backdrop, const BackdropOptions& options = {});

}  // namespace trellis::art
