/*
 * Builds the rocket's skins from code and animates them from the player's motion. RocketSkins
 * returns one template per trim colour, and each copy is dressed by DressRocket with a hull,
 * porthole, flame and sound. While it exists, Thrust derives the climb from the player's height
 * and drives the tilt, flame and roar with it, and the struck event spins the hull.
 */
#include "art/model.h"
#include "art/motion.h"
#include "art/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "games/riding/rocket_flight/looks.h"
#include "games/riding/rocket_flight/player.h"

namespace trellis::RocketFly {
namespace {

using namespace art;

// A height in the hull's upright profile but an x in AddFlame; the hull's turn of -90 degrees
// makes them the same place.
constexpr float kTailX = -1.05F;

void AddHull(MeshBuilder& b, Color trim) {
    const auto noseToTheRight = b.Push({.turn = {0, 0, -90}, .sides = 16});
    b.Lathe({}, {{0, -0.9F}, {0.36F, -0.9F}, {0.5F, -0.5F}, {0.56F, -0.05F}, {0.52F, 0.35F}, {0.43F, 0.65F}},
            kWhite)
        .Lathe({}, {{0.44F, 0.65F}, {0.32F, 0.92F}, {0.16F, 1.15F}, {0, 1.28F}}, trim)
        .Taper({0, -0.68F, 0}, 0.46F, 0.51F, 0.16F, trim)
        .Taper({0, kTailX - 0.05F, 0}, 0.34F, 0.24F, 0.22F, kSlate);
    // Quarter turns at 0, 90 and 180 leave the fourth side without a fin.
    for (float turn : {0.F, 90.F, 180.F}) {
        b.Extrude({}, {{0.4F, -0.8F}, {0.92F, -1.25F}, {0.95F, -0.7F}, {0.5F, -0.2F}}, 0.13F, 0.04F, trim,
                  {0, turn, 0});
    }
}

// The pilot looks out of it.
void AddPorthole(MeshBuilder& b) {
    const auto onTheSide = b.Push({.at = {0.15F, 0.02F, -0.62F}, .sides = 16});
    b.Torus({}, 0.33F, 0.06F, kGold, {90, 0, 0}).Glow({}, Vec2(0.33F), kBlue, kNavy);
    b.Sides(10)
        .Sphere({0, -0.03F, 0}, 0.23F, kSkinTones[0])
        .Dome({-0.01F, 0.04F, 0}, {0.25F, 0.19F, 0.25F}, kWoodDark);
    for (float x : {-0.03F, 0.12F}) b.Sides(6).Sphere({x, -0.03F, -0.21F}, 0.035F, kInk);
}

Object& AddFlame(Object& model) {
    MeshBuilder b;
    b.Limb({-0.2F, 0, 0.2F}, {-1.3F, 0, 0.2F}, 0.32F, 0.03F, kOrange)
        .Limb({-0.15F, 0, -0.1F}, {-0.8F, 0, -0.1F}, 0.19F, 0.03F, kYellowLight);
    // The origin lies at the tail and the fire reaches back from it, so scaling this object
    // lengthens the flame backwards.
    Object& flame = model.AddChild("Flame", {kTailX, 0, 0.3F});
    AddModel(flame, "Fire", b, {.material = {.unlit = true}}).Add<Pulse>(0.14F, 0.12F);
    flame.AddChild("Smoke", {-0.9F, 0, 1})
        .Add<ParticleSystem>(
            ParticleOptions{.rate = 22,
                            .loop = true,
                            .shape = EmitShape::Cone,
                            .direction = -kRight,
                            .spread = 14,
                            .lifetime = {0.5F, 0.8F},
                            .speed = {1.5F, 3},
                            .size = {0.3F, 0.5F},
                            .endSize = 1.9F,
                            .angle = {0, 360},
                            .colors = {kPaleLilac.WithAlpha(0.55F), kPalePeach.WithAlpha(0.55F)},
                            .fadeOut = 0.8F,
                            .sprite = "effects/puff"});
    return flame;
}

// The nose follows the climb, and the flame and its roar grow with it.
class Thrust : public Component {
public:
    explicit Thrust(Player& player) : player_(player) {}

    void OnUpdate() override {
        const float seconds = Time().Delta();
        // The climb is divided by this time, which is zero while the clock stands still.
        if (seconds <= 0) return;
        const float y = player_.object.Position().y;
        // The height changes in fixed steps, so a single frame's rate can be zero or too high; the
        // blend evens that out.
        climb_ = Lerp(climb_, (y - std::exchange(lastY_, y)) / seconds, Approach(9, seconds));
        object.SetLocalEuler({0, 0, Clamp(4 * climb_, -32, 32)});
        // Level flight wants 1, a climb of 6 units a second 1.5, and a fall of 3 or faster 0.75.
        const float wanted = player_.IsFlying() ? 1 + Clamp(climb_ / 12, -0.25F, 0.6F) : 0.4F;
        power_ = Lerp(power_, wanted, Approach(8, seconds));
        flame_.SetLocalScale({power_, std::min(power_, 1.F), 1});
        // Silent at the idle power of 0.4, 0.3 in level flight, and at most 0.5.
        roar_.volume = 0.5F * Clamp01(power_ - 0.4F);
        roar_.pitch = 0.6F + 0.4F * power_;
    }

private:
    Player& player_;
    Object& flame_ = AddFlame(object);
    AudioSource& roar_ = AddLoop(object, sound::kRocket, {.volume = 0});
    float lastY_ = 0;
    float climb_ = 0;
    float power_ = 0.4F;
};

// The nested objects keep the movements apart: BetweenSteps sets the position of the outer one,
// Thrust tilts the next, and the spin turns the hull. On a single object they would overwrite one
// another.
void DressRocket(Object& skin, Player& player, Color trim) {
    Object& drawn = skin.AddChild("Drawn");
    drawn.Add<BetweenSteps>();
    Object& pitched = drawn.AddChild("Pitched");
    pitched.Add<Thrust>(player);
    pitched.Add<Bob>(kUp * 0.06F, 1.6F);

    MeshBuilder b;
    AddHull(b, trim);
    AddPorthole(b);
    Object& hull = AddModel(pitched, "Hull", b, {.material = {.gloss = 1, .emission = 0.2F}});
    player.struck.Connect(hull, [&hull](Vec3) {
        // A second hit during a spin drops the old tween and starts again from zero, so the hull
        // does not end up tilted.
        tween::KillAll(hull);
        tween::LocalRotateBy(hull.SetLocalEuler({}), {360, 0, 0}, 0.7F);
    });
}

}  // namespace

std::vector<Template> RocketSkins(Player& player) {
    std::vector<Template> skins;
    // The trim is captured by value because the loop variable is gone when a template runs. The
    // player is captured by reference and must outlive the templates.
    for (Color trim : {kRed, kBlue, kOrange})
        skins.emplace_back([&player, trim](Object& skin) { DressRocket(skin, player, trim); });
    return skins;
}

}  // namespace trellis::RocketFly
