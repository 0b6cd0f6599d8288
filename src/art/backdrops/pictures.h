#pragma once

#include "art/backdrop.h"
#include "art/backdrops/sketch.h"

namespace trellis::art {

/// `season` is one of the five backdrops of open country; `sunAt` moves its sun.
void PaintCountry(Sketch& s, BackdropTheme season, std::optional<Vec2> sunAt = {});
void PaintUnderwater(Sketch& s);
void PaintSpace(Sketch& s);
void PaintFairground(Sketch& s);
void PaintStage(Sketch& s);

/// A sun of `radius` at `at`, with a halo that breathes and soft rays that turn slowly round it; `rays` is
/// how strong they are, 1 for a pale sky and less for a dark one.
void PaintSun(Sketch& s, Vec2 at, float radius, Color color, float rays = 1);
/// A few flocks of birds that glide across the sky, in `color`.
void PaintBirds(Sketch& s, Color color, int flocks = 2);
/// Hot-air balloons that rise and sink gently as they drift across the sky.
void PaintBalloons(Sketch& s, int count, float scale = 1);
/// Drifting clouds across the upper half of the picture.
void PaintClouds(Sketch& s, Paint paint);
/// `paint` is called several times with a place in the picture; what it paints moves up or down for ever.
void PaintFlow(Sketch& s, int count, float speed, const std::function<void(Vec2 at, int index)>& paint);

}  // namespace trellis::art
