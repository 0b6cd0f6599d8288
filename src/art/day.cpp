/*
 * Turns a level into a mix of light between the scene's own morning and three later hours. HourOf
 * finds the two hours on either side of a level and blends them; ShowLevel puts the result on the
 * environment, at once or through tweens. AtHour, Between and ShowLevel handle the same seven
 * fields, so a further field that changes with the day has to be added to all three.
 */
#include "art/day.h"

#include <array>

#include "art/palette.h"
#include "art/theme.h"
#include "engine/scene/tween.h"

namespace trellis::art {
namespace {

struct Hour {
    Theme sky;
    Color sun;
    Color shade;
    float sunElevation;
};

// After the morning.
constexpr std::array<Hour, 3> kHours{{
    {Theme::Autumn, Rgb(0xFFEBB8), Rgb(0xC2B8C2), 36},
    {Theme::SunsetCity, Rgb(0xFFD6CC), Rgb(0xC2A3E0), 20},
    {Theme::Night, Rgb(0xA3BDFF), Rgb(0x708AE6), 46},
}};

// The theme lends its sky, horizon and glow, the table gives the sun and shade, and the rest stays
// as in the morning.
Atmosphere AtHour(const Atmosphere& morning, const Hour& hour) {
    const Atmosphere& sky = LookOf(hour.sky).air;
    Atmosphere air = morning;
    air.skyColor = sky.skyColor;
    air.horizonColor = sky.horizonColor;
    air.sunGlow = sky.sunGlow;
    air.sunColor = hour.sun;
    air.skyLight = hour.shade;
    air.groundLight = Deeper(hour.shade, 0.1F);
    air.sunElevation = hour.sunElevation;
    return air;
}

Atmosphere Between(const Atmosphere& from, const Atmosphere& to, float t) {
    Atmosphere air = from;
    air.skyColor = Mix(from.skyColor, to.skyColor, t);
    air.horizonColor = Mix(from.horizonColor, to.horizonColor, t);
    air.sunGlow = Mix(from.sunGlow, to.sunGlow, t);
    air.sunColor = Mix(from.sunColor, to.sunColor, t);
    air.skyLight = Mix(from.skyLight, to.skyLight, t);
    air.groundLight = Mix(from.groundLight, to.groundLight, t);
    air.sunElevation = Lerp(from.sunElevation, to.sunElevation, t);
    return air;
}

}  // namespace

Atmosphere DayClock::HourOf(int level) const {
    // With 7 levels, level 2 gives 1/6 * 3 = 0.5, halfway from morning to the first hour. A single
    // level stays at morning.
    const float share = levels_ > 1 ? static_cast<float>(level - 1) / static_cast<float>(levels_ - 1) : 0;
    const float hour = Clamp01(share) * static_cast<float>(kHours.size());
    // At the last level `hour` is 3; capping `before` at 2 keeps the index valid and makes the
    // blend weight 1, which is full night.
    const int before = std::min(static_cast<int>(hour), static_cast<int>(kHours.size()) - 1);
    const Atmosphere from = before == 0 ? morning_ : AtHour(morning_, kHours.at(before - 1));
    return Between(from, AtHour(morning_, kHours.at(before)), hour - static_cast<float>(before));
}

void DayClock::ShowLevel(int level, float seconds) {
    const Atmosphere to = HourOf(level);
    if (seconds <= 0) {
        // Blending with weight 1 sets the seven fields and keeps the environment's other values as
        // they are now.
        static_cast<Atmosphere&>(air_) = Between(air_, to, 1);
        return;
    }
    tween::Field(air_, air_.skyColor, to.skyColor, seconds);
    tween::Field(air_, air_.horizonColor, to.horizonColor, seconds);
    tween::Field(air_, air_.sunGlow, to.sunGlow, seconds);
    tween::Field(air_, air_.sunColor, to.sunColor, seconds);
    tween::Field(air_, air_.skyLight, to.skyLight, seconds);
    tween::Field(air_, air_.groundLight, to.groundLight, seconds);
    tween::Field(air_, air_.sunElevation, to.sunElevation, seconds);
}

}  // namespace trellis::art
