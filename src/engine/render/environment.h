#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace trellis {

// Sky, sun and haze. The defaults are a sunny day over a play field some 30 units long.
struct Atmosphere {
    Color skyColor{0.2F, 0.58F, 0.96F, 1};
    // The sky at and below the horizon, and the haze.
    Color horizonColor{0.8F, 0.93F, 1, 1};
    // The sun's disc and halo; alpha is their strength.
    Color sunGlow{1, 0.97F, 0.84F, 1};

    // Degrees above the horizon.
    float sunElevation = 52;
    // The yaw at which the sun stands, in degrees: 0 is ahead (+z), 90 to the right, 180 behind.
    float sunAzimuth = 232;
    // How a white face looks in the sun, in shadow facing up, and in shadow facing down.
    Color sunColor{1, 0.985F, 0.94F, 1};
    Color skyLight{0.7F, 0.76F, 0.89F, 1};
    Color groundLight{0.7F, 0.66F, 0.66F, 1};

    // Depths from the camera at which the haze begins and reaches `hazeStrength` (0..1).
    float hazeStart = 30;
    float hazeEnd = 240;
    float hazeStrength = 0.9F;

    // The depth from the camera at which shadows end; the shorter, the crisper. 0 switches them off.
    float shadowRange = 42;
    // 0..1.
    float shadowStrength = 1;

    // Sets the shadow range and the haze for a play field whose far end is `depth` units from the camera.
    void FitTo(float depth);
    // A unit vector.
    Vec3 ToSun() const;
};

// The atmosphere that the cameras of its scene see. Without one they see the default.
class Environment : public Component, public Atmosphere {
public:
    explicit Environment(const Atmosphere& atmosphere = {}) : Atmosphere(atmosphere) {}
    // The default day, fitted to a play field whose far end is `depth` units from the camera.
    explicit Environment(float depth) { FitTo(depth); }
};

}  // namespace trellis
