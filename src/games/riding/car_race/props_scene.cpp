/*
 * Puts the things to drive over and smash along a circuit: boost pads, puddles with the hydrants
 * that feed them, and rows of blocks and crates. BuildProps places each by its Spot and gives it a
 * trigger or a component that makes one later. The player's object is passed down so that hydrants
 * know when it is close and sounds stay silent when it is far away. Meshes are built with z along
 * the road, as Circuit::Place turns them.
 */
#include "art/effects.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/props.h"
#include "art/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "frame/game_controller.h"
#include "games/riding/car_race/track_props.h"
#include "games/riding/car_race/track_scene.h"

namespace trellis::CarRace {
namespace {

using namespace art;

// Across the road, then along it.
constexpr Vec2 kPadSize{6.2F, 8};
constexpr float kPuddleRadius = 3.2F;
constexpr float kHydrantRange = 110;
constexpr float kEarshot = 25;
constexpr float kBlockSize = 0.85F;
const Material kBright{.emission = 0.45F};

// Sounds of the track are heard only near the player, and only during the race.
void PlayNear(const Component& source, const Handle<Object>& player, sound::Name clip) {
    // The handle is tested first, as the player may be gone by the time a sound is due.
    const bool near = player && glm::distance(player->Position(), source.object.Position()) < kEarshot;
    if (near && GameController::instace->IsPlaying()) PlaySound(source, clip, {.volume = 0.8F});
}

Object& AddFlame(Object& parent) {
    Object& flame = parent.AddChild("Flame");
    flame.Add<TrailRenderer>(TrailOptions{
        .time = 0.35F, .startColor = kYellow, .endColor = {1, 0.25F, 0.1F, 0.6F}, .normal = kUp});
    return flame.SetActive(false);
}

void BuildBoostPad(Object& pad) {
    // Laid flat, the outline's y runs along the road, so the tips point the way the cars drive.
    const Outline chevron{{-2.2F, -0.9F}, {0, 0.2F}, {2.2F, -0.9F}, {2.2F, 0.1F}, {0, 1.2F}, {-2.2F, 0.1F}};
    const Vec3 flat(90, 0, 0);
    MeshBuilder base, arrow;
    // Each layer lies a little above the last, at 0.05, 0.07 and 0.1, so that they do not flicker
    // through one another. The white one is 0.6 larger and shows as a rim of 0.3.
    base.Polygon({0, 0.05F, 0}, RoundedRectOutline(kPadSize + 0.6F, 0.9F), kWhite, flat);
    base.Polygon({0, 0.07F, 0}, RoundedRectOutline(kPadSize, 0.7F), kOrangeDark, flat);
    AddModel(pad, "Base", base, {.material = {.unlit = true}, .castsShadow = false});
    // One mesh serves all three arrows.
    const MeshPtr mesh = arrow.Polygon({}, chevron, kYellow, flat).Build();
    for (const float row : {-1.F, 0.F, 1.F}) {
        AddModel(pad, "Arrow", mesh,
                 {.at = {0, 0.1F, row * 2}, .material = {.unlit = true}, .castsShadow = false})
            .Add<Pulse>(0.14F, 0.6F, -row / 4);
    }
    // Sparks rise from it, to be seen from far off.
    pad.Add<ParticleSystem>(ParticleOptions{.rate = 30,
                                            .loop = true,
                                            .shape = EmitShape::Box,
                                            .boxSize = {kPadSize.x, 0, kPadSize.y},
                                            .spread = 0,
                                            .speed = {3, 5},
                                            .size = {0.25F, 0.4F},
                                            .stretch = 0.15F,
                                            .colors = {kYellow, kYellowLight, kOrange},
                                            .look = ParticleLook::Disc});
    pad.Add<BoxCollider>(Vec3(kPadSize.x, 2, kPadSize.y)).isTrigger = true;
    auto& boost = pad.Add<speedboost>();
    // Both flames are handed over switched off.
    boost.fireTrailL = AddFlame(pad);
    boost.fireTrailR = AddFlame(pad);
}

Outline PuddleOutline(float radius) {
    Outline outline = EllipseOutline(Vec2(radius), 28);
    for (Vec2& point : outline) {
        const float angle = std::atan2(point.y, point.x);
        // Waves the circle's edge with three broad lobes and five small ones, keeping it between
        // 0.81 and 1.19 of the radius. At angle 0 a radius of 3.2 becomes 3.42. The factors 3 and
        // 5 must stay whole numbers, or the outline would jump where the angle passes from 180 to
        // -180.
        point *= 1 + 0.12F * std::sin(3 * angle) + 0.07F * std::cos(5 * angle);
    }
    return outline;
}

// A leaking hydrant. Puddles dry up, so it makes a new one whenever the player comes by.
class Hydrant : public Component {
public:
    Hydrant(Object& player, Vec3 spot) : player_(player), spot_(spot) {}

    void OnUpdate() override {
        // Nothing to do while the last puddle is still there. The distance is taken from the
        // puddle's place on the road and not from the hydrant beside it.
        if (puddle_ || glm::distance(player_->Position(), spot_) > kHydrantRange) return;
        // Built through a template at the spot itself, so the meshes in BuildPuddle are laid out
        // around the origin.
        puddle_ = Instantiate([this](Object& water) { BuildPuddle(water); }, spot_);
    }

private:
    void BuildPuddle(Object& water) {
        const Vec3 flat(90, 0, 0);
        MeshBuilder b;
        b.Polygon({0, 0.05F, 0}, PuddleOutline(kPuddleRadius + 0.25F), kPaleSky, flat);
        b.Polygon({0, 0.07F, 0}, PuddleOutline(kPuddleRadius), kWater, flat);
        b.Polygon({-0.8F, 0.09F, 0.9F}, EllipseOutline({1.1F, 0.45F}, 12), kBlueLight, flat);
        water.layer = kTracksideLayer;
        AddModel(water, "Water", b, {.material = {.gloss = 1, .emission = 0.5F}, .castsShadow = false});
        // A square of 5.44, against 6.4 across the round puddle, so a wheel that just grazes the
        // rim from the side stays dry.
        water.Add<BoxCollider>(Vec3(1.7F * kPuddleRadius, 1, 1.7F * kPuddleRadius)).isTrigger = true;
        auto& wet = water.Add<puddle>();
        wet.tireTrailMat.color = {0.2F, 0.62F, 0.95F, 0.75F};
        wet.splashed.Connect(*this, [this](Vec3 tyre) { Splash(tyre); });
    }

    void Splash(Vec3 tyre) {
        // Set 3 units ahead of the tyre along the player's heading.
        PlaySplash(object, tyre + player_->Forward() * 3.F, 2);
        // Each splash resets the clock, even when it makes no sound. A run of splashes therefore
        // sounds once, and the next sound needs a pause of more than a second.
        if (Time().Now() - std::exchange(splashedAt_, Time().Now()) > 1)
            PlayNear(*this, player_, sound::kSplash);
    }

    Handle<Object> player_;
    Vec3 spot_;
    Handle<Object> puddle_;
    double splashedAt_ = 0;
};

void BuildHydrant(Object& parent, const Circuit& circuit, Spot spot, Object& player) {
    constexpr float kJetSeconds = 1.5F;
    constexpr float kGravity = 10;
    // Behind the barrier at 13.8 from the middle, on the puddle's side of the road.
    const Spot kerb{spot.along, std::copysign(kBarrierOffset + 1.8F, spot.right)};
    Object& hydrant = AddAt(parent, "Hydrant", circuit.Place(kerb));
    MeshBuilder b;
    b.Sides(8).Cylinder({}, 0.55F, 2, Shaded(kRed)).Dome({0, 2, 0}, Vec3(0.65F), kYellow);
    b.Capsule({-0.7F, 1.5F, 0}, {0.7F, 1.5F, 0}, 0.28F, kYellow);
    AddModel(hydrant, "Model", b, {.material = kBright});
    // Aimed to land on the puddle just as the drops expire. For a puddle at 2 the sideways speed
    // is (2 - 13.8) / 1.5, about -7.9. The upward speed is 6.5: from the nozzle at 1.5, a drop is
    // at 1.5 + 9.75 - 11.25 = 0 after 1.5 seconds. The 1 taken off makes up for the nozzle's
    // height, and holds only while that height equals kJetSeconds in number.
    const Vec3 jet((spot.right - kerb.right) / kJetSeconds, kGravity * kJetSeconds / 2 - 1, 0);
    hydrant.AddChild("Jet", {0, 1.5F, 0})
        .Add<ParticleSystem>(ParticleOptions{.rate = 40,
                                             .loop = true,
                                             .shape = EmitShape::Cone,
                                             .direction = Normalized(jet),
                                             .spread = 3,
                                             .lifetime = kJetSeconds,
                                             .speed = glm::length(jet),
                                             .gravity = {0, -kGravity, 0},
                                             .size = {0.25F, 0.45F},
                                             .colors = {kWater, kPaleSky, kBlueLight},
                                             .fadeOut = 0.1F,
                                             .look = ParticleLook::Disc});
    // Gets the puddle's place in the world, since the component itself sits on the hydrant.
    hydrant.Add<Hydrant>(player, circuit.At(spot));
}

Template Splinters(Handle<Object> player) {
    // The template runs long after the scene is built, so it keeps a handle of its own to the
    // player.
    return [player](Object& effect) {
        effect.SetLocalScale(1.5F);
        effect.Add<ParticleSystem>(ParticleOptions{.burst = 30,
                                                   .duration = 0.1F,
                                                   .speed = {4, 9},
                                                   .gravity = {0, -6, 0},
                                                   .size = {0.2F, 0.35F},
                                                   .colors = {kYellow, kWhite, kWoodLight},
                                                   .look = ParticleLook::Confetti});
        // Once the effect has been put in its place.
        auto& particles = effect.Require<ParticleSystem>();
        // PlayNear measures from the effect's position, which is not yet set while the template
        // runs.
        particles.After(NextFrame(),
                        [&particles, player] { PlayNear(particles, player, sound::kWoodBreak); });
    };
}

// A part of a breakable prop, with its place relative to the prop.
struct Piece {
    MeshPtr mesh;
    Vec3 at;
};

void MakeBreakable(Object& prop, const std::vector<Piece>& pieces, const Handle<Object>& player) {
    prop.layer = kTracksideLayer;
    // Each piece becomes an object of its own, so that the pieces can fly apart.
    for (const Piece& piece : pieces)
        AddModel(prop, "Piece", piece.mesh, {.at = piece.at, .material = kBright});
    auto& breakable = prop.Add<exploder>();
    breakable.debrisForce = 0.9F;
    breakable.debrisForceRadius = 7;
    breakable.waitBeforeCleanup = 2;
    breakable.particlesEmitter = Splinters(player);
}

// A pyramid of toy blocks.
void BuildBlocks(Object& prop, Object& player) {
    std::vector<Piece> blocks;
    for (const Vec2& cell :
         {Vec2(-1, 0), Vec2(0, 0), Vec2(1, 0), Vec2(-0.5F, 1), Vec2(0.5F, 1), Vec2(0, 2)}) {
        MeshBuilder b;
        // The number of blocks so far picks the colour, so each of the six asks for a different
        // index.
        b.BevelBox({}, Vec3(kBlockSize), 0.08F, Shaded(PlayColor(blocks.size())));
        // On the face that oncoming cars see, 0.01 in front of it so that the two do not flicker.
        b.Polygon({0, 0, -kBlockSize / 2 - 0.01F}, StarOutline(0.3F, 0.14F), kWhite);
        // The half lifts the bottom row onto the ground: its centres lie at 0.425, half a block.
        // Columns stand 8 percent further apart than a block is wide, while rows rest on one
        // another.
        blocks.push_back({b.Build(), Vec3(cell.x * 1.08F, cell.y + 0.5F, 0) * kBlockSize});
    }
    prop.Add<BoxCollider>(Vec3(2, 4, 2)).isTrigger = true;
    MakeBreakable(prop, blocks, player);
}

// One mesh until it is hit, then six boards.
void BuildCrate(Object& prop, Object& player) {
    constexpr float kSize = 1.7F;
    MeshBuilder whole;
    AddCrate(whole, {.scale = kSize}, kWood);
    AddModel(prop, "Crate", whole, {.material = kBright});
    std::vector<Piece> boards;
    for (const Vec3& axis : {kRight, kUp, kForward}) {
        // Thin along its axis and square across it: 0.2 by 1.02 by 1.02. The two boards of an axis
        // share the mesh and sit 0.71 to either side of the crate's centre.
        const MeshPtr board =
            MeshBuilder().BevelBox({}, (1.F - axis * 0.8F) * kSize * 0.6F, 0.05F, Shaded(kWood)).Build();
        for (const float side : {-0.42F, 0.42F})
            boards.push_back({board, (kUp * 0.55F + axis * side) * kSize});
    }
    prop.Add<BoxCollider>(Vec3(kSize, 2 * kSize, kSize)).isTrigger = true;
    // The boards are copied into the template, which is called only after this function has
    // returned. Their meshes are thus built once, when the scene is, and not at the moment of the
    // crash.
    prop.Add<swapToExploder>().exploderObj = [boards, driver = Handle<Object>(player)](Object& copy) {
        MakeBreakable(copy, boards, driver);
    };
}

}  // namespace

Object& BuildProps(Object& scene, const Circuit& circuit, const Level& level, Object& player) {
    // Handed back switched off, so nothing here shows or runs until the caller activates it.
    Object& props = scene.AddChild("Props").SetActive(false);
    props.layer = kTracksideLayer;
    for (const Spot& spot : level.boostPads) BuildBoostPad(AddAt(props, "BoostPad", circuit.Place(spot)));
    for (const Spot& spot : level.puddles) BuildHydrant(props, circuit, spot, player);
    for (const float along : level.breakables) {
        BuildBlocks(AddAt(props, "Blocks", circuit.Place({along})), player);
        for (const float right : {-7.5F, 7.5F}) {
            // 8 beyond the blocks, one crate on each side. Its trigger is 1.7 wide and so reaches
            // 8.35 from the middle, inside the road's edge at 9.5.
            BuildCrate(AddAt(props, "Crate", circuit.Place({along + 8, right})), player);
        }
    }
    return props;
}

}  // namespace trellis::CarRace
