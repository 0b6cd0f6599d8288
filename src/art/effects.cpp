/*
 * Plays short effects that clean up after themselves. The particle effects describe a burst for
 * size 1 and hand it to Emit, which puts it on a new scaled object under the scene root. The shock
 * wave is a tweened mesh and the floating text a tweened label, both under the scene root too and
 * destroyed on a timer. Larger effects are layered from smaller ones, with sorting orders to keep
 * the layers apart. AddTrail differs: it adds a component to the mover itself.
 */
#include "art/effects.h"

#include "art/model.h"
#include "art/motion.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/numerals.h"
#include "engine/ui/world_text.h"

namespace trellis::art {
namespace {

/// Over the sprites of 2D games.
constexpr int kEffectOrder = 500;
constexpr const char* kStarSprite = "effects/star";
constexpr const char* kTwinkleSprite = "effects/twinkle";
constexpr const char* kPuffSprite = "effects/puff";

// Overwrites the caller's duration and sets destroyWhenDone, so callers can't make a lasting
// emitter through it. `size` becomes the object's scale, which is why the options hold no size of
// their own to multiply.
void Emit(Object& anyObject, Vec3 at, float size, ParticleOptions options) {
    options.duration = 0.05f;
    options.destroyWhenDone = true;
    // Added rather than assigned, so callers number their layers from 0: the flash's 2 becomes
    // 502.
    options.sortingOrder += kEffectOrder;
    anyObject.SceneRoot().AddChild("Effect", at).SetLocalScale(size).Add<ParticleSystem>(std::move(options));
}

// A single particle that stays where it is, as its speed is 0. Its order of 2 puts it above the
// stars and streaks of PlayHit.
void Flash(Object& anyObject, Vec3 at, float size, Color color) {
    Emit(anyObject, at, size,
         {.burst = 1,
          .lifetime = 0.18f,
          .speed = 0,
          .size = 1.1f,
          .endSize = 1.7f,
          .angle = {0, 90},
          .colors = {Paler(color, 0.7f)},
          .fadeOut = 0.7f,
          .sprite = kTwinkleSprite,
          .sortingOrder = 2});
}

}  // namespace

// Three layers: streaks at order 0, stars at 1 and the flash at 2. Since the orders differ, the
// sequence of the calls doesn't decide what lies on top.
void PlayHit(Object& anyObject, Vec3 at, float size, Color color) {
    Flash(anyObject, at, size, color);
    Emit(anyObject, at, size,
         {.burst = 14,
          .radius = 0.15f,
          .lifetime = {0.22f, 0.36f},
          .speed = {7, 11},
          .drag = 6,
          .size = {0.08f, 0.13f},
          .endSize = 0.3f,
          .stretch = 0.07f,
          .colors = {color, kWhite},
          .look = ParticleLook::Disc});
    Emit(anyObject, at, size,
         {.burst = 6,
          .lifetime = {0.35f, 0.55f},
          .speed = {4, 6.5f},
          .drag = 4,
          .size = {0.28f, 0.42f},
          .endSize = 0.4f,
          .angle = {0, 72},
          .spin = {-300, 300},
          .colors = {color, Paler(color)},
          .sprite = kStarSprite,
          .sortingOrder = 1});
}

// The slight upward gravity lets the twinkles drift up as drag takes their first speed away.
void PlaySparkles(Object& anyObject, Vec3 at, float size, Color color) {
    Emit(anyObject, at, size,
         {.burst = 16,
          .radius = 0.5f,
          .lifetime = {0.45f, 0.9f},
          .speed = {1.5f, 4},
          .gravity = {0, 1, 0},
          .drag = 3,
          .size = {0.25f, 0.55f},
          .endSize = 0.1f,
          .spin = {-120, 120},
          .colors = {color, Paler(color, 0.5f), kWhite},
          .fadeIn = 0.08f,
          .sprite = kTwinkleSprite});
}

// Strong drag ends the throw early, and the weak downward gravity then makes for a slow fall
// rather than a drop.
void PlayConfetti(Object& anyObject, Vec3 at, float size) {
    Emit(anyObject, at, size,
         {.burst = 90,
          .shape = EmitShape::Cone,
          .radius = 0.05f,
          .spread = 50,
          .lifetime = {1.6f, 2.6f},
          .speed = {1.5f, 5.5f},
          .gravity = {0, -1.7f, 0},
          .drag = 3,
          .size = {0.05f, 0.085f},
          .colors = {kPlayColors.begin(), kPlayColors.end()},
          .fadeOut = 0.2f,
          .look = ParticleLook::Confetti});
}

void PlayDust(Object& anyObject, Vec3 at, float size, Color color) {
    // Starts a little above the given point, in proportion to the size: 0.4 up for size 2. Callers
    // can therefore pass the point of contact itself.
    Emit(anyObject, at + kUp * 0.2f * size, size,
         {.burst = 9,
          .shape = EmitShape::Ring,
          .radius = 0.15f,
          .lifetime = {0.35f, 0.6f},
          .speed = {2, 3.5f},
          .gravity = {0, 1.6f, 0},
          .drag = 5,
          .size = {0.28f, 0.45f},
          .endSize = 1.6f,
          .angle = {0, 360},
          .colors = {color.WithAlpha(0.85f)},
          .fadeOut = 0.7f,
          .sprite = kPuffSprite});
}

// The pull of -9 is the strongest downward one among these effects, which makes the drops arc and
// fall. The plain colour is listed twice, so it fills two of the three entries and the paler tone
// one.
void PlaySplash(Object& anyObject, Vec3 at, float size, Color color) {
    Emit(anyObject, at, size,
         {.burst = 26,
          .shape = EmitShape::Cone,
          .radius = 0.2f,
          .spread = 95,
          .lifetime = {0.45f, 0.8f},
          .speed = {2.5f, 6},
          .gravity = {0, -9, 0},
          .drag = 1.5f,
          .size = {0.09f, 0.26f},
          .endSize = 0.4f,
          .stretch = 0.035f,
          .colors = {color, color, Paler(color, 0.5f)},
          .fadeOut = 0.2f,
          .look = ParticleLook::Disc});
}

// Layers smoke, a hit, a shock wave and fiery puffs. The puffs have order 1, above the smoke at 0,
// so the fire isn't hidden by its own smoke. The hit and the ring are passed 1.5 times the size to
// reach out past the puffs.
void PlayExplosion(Object& anyObject, Vec3 at, float size) {
    PlaySmoke(anyObject, at, size, kSlate);
    PlayHit(anyObject, at, 1.5f * size, kOrangeLight);
    PlayShockWave(anyObject, at, 1.5f * size, kYellowLight);
    Emit(anyObject, at, size,
         {.burst = 14,
          .radius = 0.25f,
          .lifetime = {0.3f, 0.55f},
          .speed = {1.5f, 4.5f},
          .drag = 6,
          .size = {0.55f, 0.9f},
          .endSize = 1.3f,
          .angle = {0, 360},
          .colors = {kYellow, kOrange, kOrange, kRed},
          .endTint = kRedLight,
          .sprite = kPuffSprite,
          .sortingOrder = 1});
}

// Gravity points up here, so the smoke keeps rising after drag has slowed the burst.
void PlaySmoke(Object& anyObject, Vec3 at, float size, Color color) {
    Emit(anyObject, at, size,
         {.burst = 10,
          .radius = 0.35f,
          .lifetime = {0.7f, 1.2f},
          .speed = {0.6f, 2},
          .gravity = {0, 2.2f, 0},
          .drag = 3,
          .size = {0.45f, 0.75f},
          .endSize = 1.6f,
          .angle = {0, 360},
          .spin = {-50, 50},
          .colors = {color, Paler(color)},
          .fadeIn = 0.08f,
          .fadeOut = 0.6f,
          .sprite = kPuffSprite});
}

// The ring is built flat, across kUp, and then turned to lie across `normal`. `normal` needs unit
// length, as the lift off the surface is measured along it.
void PlayShockWave(Object& anyObject, Vec3 at, float size, Color color, Vec3 normal) {
    constexpr float kSeconds = 0.4f;
    MeshBuilder b;
    b.Sides(32).Ring({}, 0.72f, 1, color);
    // Makes the inner rim transparent and leaves the outer one as painted: points at 0.72 are
    // under 0.9 and get alpha 0, points at 1 keep theirs. The ring so fades towards its middle.
    b.Recolor(
        [](Vec3 point, Color paint) { return paint.WithAlpha(glm::length(point) > 0.9f ? paint.a : 0); });
    // Lifted by 0.03 of the size, so that a ring laid on a surface doesn't coincide with it. It
    // starts at a fifth of its size: for size 2, it grows from 0.4 to 2.
    Object& wave = AddModel(anyObject.SceneRoot(), "Effect", b,
                            {.at = at + normal * 0.03f * size,
                             .scale = 0.2f * size,
                             .material = {.unlit = true, .doubleSided = true},
                             .sortingOrder = kEffectOrder});
    wave.SetLocalRotation(FromToRotation(kUp, normal));
    tween::Scale(wave, size, kSeconds).SetEase(Ease::OutCubic);
    tween::Fade(wave.Require<MeshRenderer>(), 0, kSeconds).SetEase(Ease::InQuad);
    // The same time as both tweens, so it goes when it is fully grown and faded out.
    wave.Destroy(kSeconds);
}

void PlayFloatingText(Object& anyObject, Vec3 at, std::string text, float size, Color color) {
    // The shrinking ends at 0.75 + 0.2 = 0.95 seconds, just before the label is destroyed at 1.
    // Keep that order when changing these, or the text will vanish in mid-shrink.
    constexpr float kSeconds = 1, kShrinkAt = 0.75f, kGoSeconds = 0.2f;
    Object& label = anyObject.SceneRoot().AddChild("Effect", at);
    auto& lettering = label.Add<WorldText>(WithShownDigits(text), 1.4f * size);
    lettering.color = color;
    lettering.style = {.outline = 0.11f, .outlineColor = kInk};
    lettering.billboard = true;
    // 510, above the particles, whose orders run from 500 to 502.
    lettering.sortingOrder = kEffectOrder + 10;
    PopIn(label);
    tween::LocalMove(label, at + kUp * 1.6f * size, kSeconds);
    // It shrinks away rather than fading, so that it reads whole until it goes: a fading fill lets the
    // outline show through, and a pale number is hard to read.
    tween::Scale(label, 0.01f, kGoSeconds).SetDelay(kShrinkAt).SetEase(Ease::InBack);
    label.Destroy(kSeconds);
}

// Lives and dies with `mover`, and is returned so that the caller can adjust it. The widths follow
// the radius: a ball of radius 0.5 gets a streak 0.85 wide, a little under its own diameter,
// narrowing to 0.15.
TrailRenderer& AddTrail(Object& mover, float radius, Color color, float seconds) {
    return mover.Add<TrailRenderer>(TrailOptions{.time = seconds,
                                                 .startWidth = 1.7f * radius,
                                                 .endWidth = 0.3f * radius,
                                                 .startColor = Paler(color).WithAlpha(0.75f),
                                                 .endColor = color.WithAlpha(0)});
}

}  // namespace trellis::art
