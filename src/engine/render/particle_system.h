#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace trellis {

// Each particle draws its own value between the two.
struct Between {
    Between(float both) : low(both), high(both) {}
    Between(float from, float to) : low(from), high(to) {}

    float low;
    float high;
};

// Where particles start and which way they fly, in the object's space.
enum class EmitShape {
    Sphere,  // Within `radius`, outwards.
    Cone,    // Within `radius`, up to `spread` degrees off `direction`.
    Ring,    // On the circle of `radius` round `direction`, outwards. For 2D, make the direction z.
    Box,     // Within `boxSize`, up to `spread` degrees off `direction`.
};

// The look of particles that have no sprite.
enum class ParticleLook { SoftDot, Disc, Confetti };

// Lengths are in units, times in seconds; the object's x scale scales the whole effect.
struct ParticleOptions {
    int burst = 0;   // At the start of each round.
    float rate = 0;  // A second, throughout the round.
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    // Starts as if it had long been running.
    bool prewarm = false;
    // Removes the object when it has played and the last particle is gone.
    bool destroyWhenDone = false;

    EmitShape shape = EmitShape::Sphere;
    float radius = 0;
    Vec3 boxSize{1, 1, 1};
    Vec3 direction{0, 1, 0};
    float spread = 25;

    Between lifetime{0.5F, 0.9F};
    Between speed{1, 3};
    Vec3 gravity{0, 0, 0};  // An acceleration, along the world's axes if `worldSpace`.
    float drag = 0;         // The speed falls by the factor exp(-drag) a second.

    Between size{0.1F, 0.2F};
    float endSize = 1;  // The factor that the size has reached at the end of a life.
    // In degrees, and degrees a second. Confetti picks its own.
    Between angle{0};
    Between spin{0};
    // Draws a particle along its motion, longer by the way that it flies in this time.
    float stretch = 0;

    std::vector<Color> colors;  // Each particle draws one; none gives white.
    Color endTint;              // What multiplies the colour at the end of a life.
    // The shares of a life over which a particle appears and vanishes.
    float fadeIn = 0;
    float fadeOut = 0.35F;

    ParticleLook look = ParticleLook::SoftDot;
    Sprite sprite;  // `size` is its height.
    bool additive = false;
    int sortingOrder = 0;

    // Particles stay behind when the object moves; otherwise they move with it.
    bool worldSpace = true;
    // Ignores the time scale.
    bool realTime = false;
    int maxParticles = 500;
};

// Particles are purely for show: they draw on no generator of the rules, and since a particle's path is
// worked out only when it is drawn, they cost next to nothing headless. Hiding the object drops them.
class ParticleSystem : public FlatRenderer {
public:
    explicit ParticleSystem(ParticleOptions settings = {});

    // Starts a round; particles that are still flying go on.
    void Play();
    // Emits no more.
    void Stop() { emitting_ = playPending_ = false; }
    void Clear() { particles_.clear(); }
    // At once, whether or not it is playing.
    void Emit(int count);

    // While it emits or any particle lives.
    bool IsPlaying() const { return playPending_ || emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    Bounds WorldBounds() const override;
    void Paint(Painter& painter) const override;

    // `additive` and `sortingOrder` are read from it only at construction.
    ParticleOptions options;

private:
    struct Particle {
        Vec3 start;
        Vec3 velocity;
        Color color;
        float age, lifetime, scale, size, angle, spin;
    };
    struct Motion {
        Vec3 position;
        Vec3 velocity;
    };

    void Advance(float seconds);
    void Spawn(float age);
    float Draw(Between range) { return random_.Range(range.low, range.high); }
    Motion DrawLaunch();
    Motion MotionOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    void PaintParticle(Painter& painter, const Sprite& sprite, const Particle& particle) const;

    Rng random_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool played_ = false;
    bool playPending_ = false;
    float roundTime_ = 0;
    float owed_ = 0;  // The part of a particle that the rate has not yet made up.
};

}  // namespace trellis
