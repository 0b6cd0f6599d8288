#pragma once

#include <string>

#include "art/palette.h"
#include "engine/render/trail_renderer.h"

/// One-call effects at a world position. Each goes into the scene of `anyObject`, outlives that object,
/// removes itself, and suits 2D games as well as 3D ones. `size` is about the radius that it covers.
namespace trellis::art {

/// A flash, streaks and stars: something was struck.
void PlayHit(Object& anyObject, Vec3 at, float size = 1, Color color = kYellow);
/// Twinkling stars: something was collected.
void PlaySparkles(Object& anyObject, Vec3 at, float size = 1, Color color = kYellow);
/// Thrown upwards, then fluttering down.
void PlayConfetti(Object& anyObject, Vec3 at, float size = 3);
/// A low puff: a landing, a bounce, a skid.
void PlayDust(Object& anyObject, Vec3 at, float size = 1, Color color = kCream);
/// Drops that fly and fall: water, juice, a burst bubble.
void PlaySplash(Object& anyObject, Vec3 at, float size = 1, Color color = kWater);
void PlayExplosion(Object& anyObject, Vec3 at, float size = 1);
void PlaySmoke(Object& anyObject, Vec3 at, float size = 1, Color color = kSilver);
/// A growing ring that lies across `normal`: upright by default, flat on the ground with `kUp`.
void PlayShockWave(Object& anyObject, Vec3 at, float size = 1, Color color = kWhite,
                   Vec3 normal = {0, 0, -1});
/// A text such as "+5" that springs up, rises and shrinks away; `size` is the height of its letters.
void PlayFloatingText(Object& anyObject, Vec3 at, std::string text, float size = 1, Color color = kYellow);

/// A streak behind a ball or a hand of this radius in world units.
TrailRenderer& AddTrail(Object& mover, float radius, Color color = kWhite, float seconds = 0.3f);

}  // namespace trellis::art
