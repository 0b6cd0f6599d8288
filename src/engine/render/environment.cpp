/*
 * Derives shadow and haze depths from the depth of a play field, and the sun's direction from its
 * two angles.
 */
#include "engine/render/environment.h"

namespace trellis {
namespace {

constexpr float kShadowRangePerDepth = 1.4F;
constexpr float kHazeEndPerDepth = 8;

}  // namespace

// A depth of 30 gives the default values: shadows to 42, haze from 30 to 240.
void Atmosphere::FitTo(float depth) {
    shadowRange = depth * kShadowRangePerDepth;
    hazeStart = depth;
    hazeEnd = depth * kHazeEndPerDepth;
}

Vec3 Atmosphere::ToSun() const {
    const float elevation = glm::radians(sunElevation);
    const float azimuth = glm::radians(sunAzimuth);
    return {std::sin(azimuth) * std::cos(elevation), std::sin(elevation),
            std::cos(azimuth) * std::cos(elevation)};
}

}  // namespace trellis
