/*
 * Emits particles, ages them and draws each as a flat picture turned to the camera. `OnLateUpdate`
 * drives it: `Advance` ages the particles, spawns what the rate owes and drops the dead, then
 * rounds start or stop. `Spawn` draws a particle's launch, size and lifetime once; afterwards only
 * its age changes, and `MotionOf`, `SizeOf` and `ColorOf` work out the rest from that age and the
 * current options. So a change to gravity, drag or fades also alters particles in flight, and
 * `worldSpace` must not change while any fly.
 */
#include "engine/render/particle_system.h"

#include "engine/render/painter.h"
#include "engine/scene/world.h"

namespace trellis {
namespace {

constexpr int kDotPixels = 64;
constexpr float kConfettiSpin = 420;
constexpr float kConfettiAspect = 0.6F;
constexpr float kConfettiFlipsPerTurn = 2.3F;

// A round dot whose rim fades over the share `softness` of its radius.
Sprite MakeDot(float softness) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kDotPixels; ++y) {
        for (int x = 0; x < kDotPixels; ++x) {
            // Measured from the pixel's middle: 0 at the centre of the picture and 1 at its sides.
            // The 0.97 leaves a clear border; a softness of 0.8 is solid up to 0.17, one of 0.08
            // up to 0.89.
            const float distance = glm::length((Vec2(x, y) + 0.5F) * (2.0F / kDotPixels) - 1.0F);
            pixels.push_back(
                static_cast<std::uint8_t>(255 * glm::smoothstep(0.0F, softness, 0.97F - distance)));
        }
    }
    return Texture::FromPixels(kDotPixels, kDotPixels, pixels,
                               {.format = PixelFormat::Alpha, .mipmaps = true});
}

Sprite SpriteOf(const ParticleOptions& options) {
    if (options.sprite || options.look == ParticleLook::Confetti) return options.sprite;
    static const Sprite kSoftDot = MakeDot(0.8F);
    static const Sprite kDisc = MakeDot(0.08F);
    return options.look == ParticleLook::Disc ? kDisc : kSoftDot;
}

// Gives each particle system of a world a different run of numbers.
class ParticleSeeds : public System {
public:
    explicit ParticleSeeds(World&) {}

    Rng random;
};

}  // namespace

ParticleSystem::ParticleSystem(ParticleOptions settings)
    : options(std::move(settings)), random_(GetWorld().Use<ParticleSeeds>().random.Next()) {
    additive = options.additive;
    sortingOrder = options.sortingOrder;
}

void ParticleSystem::Play() {
    emitting_ = played_ = true;
    playPending_ = false;
    roundTime_ = 0;
    // `Advance` spawns only while `emitting_` is set, so this comes after it. A rate of 10 and
    // lifetimes of 2 to 4 spawn 40 particles aged 0 to 4, less those past their own lifetime.
    // Later rounds skip it while particles still fly.
    if (options.prewarm && particles_.empty()) Advance(options.lifetime.high);
    Emit(options.burst);
}

void ParticleSystem::Emit(int count) {
    played_ = true;
    for (int i = 0; i < count; ++i) Spawn(0);
}

void ParticleSystem::OnEnable() {
    // The first round waits for the late call, by when the object's maker has put it in its place.
    playPending_ = options.playOnEnable;
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnLateUpdate() {
    Advance(options.realTime ? Time().RealDelta() : Time().Delta());
    // Comes after `Advance`, so that a new burst starts at age 0, and before `Stop`, which would
    // cancel a pending round: with a rate of 0 and no loop, `Stop` runs in every update.
    if (playPending_ || (emitting_ && options.loop && roundTime_ >= options.duration)) Play();
    if (!options.loop && (roundTime_ >= options.duration || options.rate == 0)) Stop();
    if (options.destroyWhenDone && played_ && !IsPlaying()) object.Destroy();
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : particles_) particle.age += seconds;
    if (emitting_) {
        roundTime_ += seconds;
        // At a rate of 20, frames of 0.03 seconds owe 0.6, then 1.2: one spawns and 0.2 carries
        // over. The random age spreads births over the frame. A particle refused by `maxParticles`
        // still counts as paid, so no backlog builds up.
        for (owed_ += options.rate * seconds; owed_ >= 1; --owed_) Spawn(random_.Range(0.0F, seconds));
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Spawn(float age) {
    if (ParticleCount() >= options.maxParticles) return;
    const Motion launch = DrawLaunch();
    const bool inWorld = options.worldSpace;
    const bool confetti = options.look == ParticleLook::Confetti;
    // World particles keep the scale of their birth; the others take the object's current one when
    // they are drawn.
    const float scale = inWorld ? std::abs(object.WorldScale().x) : 1;
    particles_.push_back({.start = inWorld ? object.TransformPoint(launch.position) : launch.position,
                          .velocity = inWorld ? object.Rotation() * launch.velocity * scale : launch.velocity,
                          .color = options.colors.empty() ? Color{} : random_.Pick(options.colors),
                          .age = age,
                          .lifetime = Draw(options.lifetime),
                          .scale = scale,
                          .size = Draw(options.size),
                          .angle = Draw(confetti ? Between(0, 360) : options.angle),
                          .spin = Draw(confetti ? Between(-kConfettiSpin, kConfettiSpin) : options.spin)});
}

ParticleSystem::Motion ParticleSystem::DrawLaunch() {
    const float speed = Draw(options.speed);
    const Vec3 inSphere = random_.InsideUnitSphere();
    if (options.shape == EmitShape::Sphere) return {inSphere * options.radius, Normalized(inSphere) * speed};

    const Vec3 axis = Normalized(options.direction);
    const Vec3 sideways = Normalized(glm::cross(inSphere, axis));
    if (options.shape == EmitShape::Ring) return {sideways * options.radius, sideways * speed};

    // The root spreads directions roughly evenly over the cone instead of bunching them at the
    // axis: a value of 0.25 gives half the spread, so a quarter of the particles lie within that
    // half.
    const float tilt = options.spread * kDegToRad * std::sqrt(random_.Value());
    const Vec3 velocity = (axis * std::cos(tilt) + sideways * std::sin(tilt)) * speed;
    if (options.shape == EmitShape::Cone) return {inSphere * options.radius, velocity};
    return {(Vec3{random_.Value(), random_.Value(), random_.Value()} - 0.5F) * options.boxSize, velocity};
}

// The closed form of flight under gravity and linear drag, in world space.
ParticleSystem::Motion ParticleSystem::MotionOf(const Particle& particle) const {
    constexpr float kNoDrag = 0.01F;
    const float time = particle.age;
    const float drag = options.drag;
    // `coast` and `fall` are the time and half its square, held back by drag. At a drag of 2 after
    // one second they are about 0.43 and 0.28 instead of 1 and 0.5, and 0.14 of the launch speed
    // is left. A drag near zero would make the divisions imprecise.
    const float coast = drag > kNoDrag ? Approach(drag, time) / drag : time;
    const float fall = drag > kNoDrag ? (time - coast) / drag : time * time / 2;
    const Vec3 gravity = options.gravity * particle.scale;
    const Motion motion{particle.start + particle.velocity * coast + gravity * fall,
                        particle.velocity * (1 - drag * coast) + gravity * coast};
    if (options.worldSpace) return motion;
    return {object.TransformPoint(motion.position), Mat3(object.WorldMatrix()) * motion.velocity};
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const float scale = options.worldSpace ? particle.scale : glm::length(object.WorldMatrix()[0]);
    return particle.size * scale * Lerp(1.0F, options.endSize, particle.age / particle.lifetime);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    Color result = particle.color * Mix({}, options.endTint, life);
    // The strict comparisons also skip a fade of 0, which would divide by zero. With a `fadeOut`
    // of 0.35, a life of 0.825 has half its alpha left.
    if (life < options.fadeIn) result.a *= life / options.fadeIn;
    if (1 - life < options.fadeOut) result.a *= (1 - life) / options.fadeOut;
    return result;
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds = Bounds::Empty();
    for (const Particle& particle : particles_) {
        bounds.Include(Bounds::Around(MotionOf(particle).position, Vec3(SizeOf(particle))));
    }
    return bounds;
}

void ParticleSystem::Paint(Painter& painter) const {
    const Sprite sprite = SpriteOf(options);
    for (const Particle& particle : particles_) PaintParticle(painter, sprite, particle);
}

void ParticleSystem::PaintParticle(Painter& painter, const Sprite& sprite, const Particle& particle) const {
    const View& view = painter.GetView();
    const Motion motion = MotionOf(particle);
    Vec2 size = sprite.PixelSize() / sprite.PixelSize().y * SizeOf(particle);
    float angle = (particle.angle + particle.spin * particle.age) * kDegToRad;
    // The cosine passes through zero and below, so the piece seems to tumble. It needs the
    // spinning angle, before stretching replaces it.
    if (options.look == ParticleLook::Confetti)
        size.y *= kConfettiAspect * std::cos(angle * kConfettiFlipsPerTurn);
    if (options.stretch > 0) {
        // Only motion across the view counts: (3, 4) with a stretch of 0.1 adds 0.5 to the length.
        const Vec2 seen(glm::dot(motion.velocity, view.right), glm::dot(motion.velocity, view.up));
        angle = std::atan2(seen.y, seen.x);
        size.x += glm::length(seen) * options.stretch;
    }
    const Vec3 across = (view.right * std::cos(angle) + view.up * std::sin(angle)) * size.x;
    const Vec3 upward = (view.up * std::cos(angle) - view.right * std::sin(angle)) * size.y;
    painter.Picture(sprite, motion.position - (across + upward) / 2.0F, across, upward, ColorOf(particle));
}

}  // namespace trellis
