/*
 * Builds the planet, the track with its stops, and the moon on a parent that turns about the
 * planet's middle. BuildOrbit puts the player's components on that parent, then hangs the looks on
 * them: OrbitLook corrects the rotations late in each frame, and AddReactions answers the signals
 * of the player and the game with sounds, effects and scale tweens. The planet listens to the game
 * by itself and changes colour as the level climbs. `_scaleLerper` has to be set on the game
 * before BuildOrbit runs, since the player gets it from there.
 */
#include "art/curves.h"
#include "art/effects.h"
#include "art/model.h"
#include "art/motion.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/mesh_renderer.h"
#include "games/action/circular_dodge/helpers.h"
#include "games/action/circular_dodge/levels.h"
#include "games/action/circular_dodge/parts.h"
#include "games/action/circular_dodge/player.h"

namespace trellis::CircularDodge {
namespace {

using namespace art;

constexpr float kPlanetRadius = 0.46F;
constexpr int kStops = 5;
constexpr std::array kSides{-1.F, 1.F};

// On a ball of radius 1.
void AddSmile(MeshBuilder& b) {
    // The face looks along -z, towards the viewer, so its parts sit near z = -1 on the ball's
    // front.
    b.Sides(12);
    for (const float side : kSides) {
        b.Ellipsoid({0.33F * side, 0.15F, -0.88F}, {0.22F, 0.27F, 0.15F}, kWhite);
        b.Ellipsoid({0.31F * side, 0.16F, -1}, {0.125F, 0.16F, 0.06F}, kInk);
        b.Ellipsoid({0.58F * side, -0.2F, -0.77F}, {0.16F, 0.1F, 0.08F}, kPinkLight);
    }
    Path mouth;
    // The parabola lifts the corners: y is -0.38 in the middle and -0.38 + 0.017 * 9 = -0.227 at
    // either end.
    for (int i = -3; i <= 3; ++i) mouth.push_back({0.085F * i, -0.38F + 0.017F * i * i, -0.96F});
    b.Sides(6).Tube(mouth, 0.05F, kInk);
}

// Keeps the moon's face upright, and leans the planet as the player does.
class OrbitLook : public Component {
public:
    OrbitLook(LeanSteering& steering, Object& planet, Object& moon)
        : steering_(steering), planet_(planet), moon_(moon) {}

    // Runs after the frame's updates, so that it undoes the rotation that the moon has just taken
    // from its turning parent. The moon's place on the orbit becomes a gaze of up to 14 degrees:
    // at the top, (0, 1.08) gives 14 about x and 0 about y; at the right, (1.08, 0) gives 0 about
    // x and -14 about y.
    void OnLateUpdate() override {
        moon_.SetRotation(kNoRotation);
        const Vec3 gaze = moon_.Position() / kOrbitRadius * 14.F;
        planet_.SetLocalEuler({gaze.y, -gaze.x, -steering_.Lean()});
    }

private:
    // All three are held by reference, so they have to live as long as this component.
    LeanSteering& steering_;
    Object& planet_;
    Object& moon_;
};

void BuildTrack(Object& scene) {
    MeshBuilder b;
    const Vec3 upright{-90, 0, 0};
    b.Sides(64)
        .Ring({0, 0, 0.1F}, kOrbitRadius - 0.018F, kOrbitRadius + 0.018F, kPurpleLight, upright)
        .Sides(20);
    for (int stop = 0; stop < kStops; ++stop) {
        const Vec3 at = Euler(0, 0, kTurnDegrees * stop) * kUp * kOrbitRadius;
        // The dark disc lies 0.02 nearer the viewer than the pale one, which keeps the two from
        // sharing a plane and leaves a rim of 0.13 - 0.095 = 0.035.
        b.Disc(at, 0.13F, kPaleLilac, upright).Disc(at - 0.02F * kForward, 0.095F, kNavy, upright);
    }
    AddModel(scene, "Track", b, {.at = kForward, .material = {.unlit = true}});

    MeshBuilder beams;
    for (const float side : kSides) {
        beams.Polygon({side * kColumnX, 0.9F, 0}, RectOutline({0.62F, 5.6F}),
                      {kBlueLight.WithAlpha(0), kBlueLight.WithAlpha(0.22F)});
    }
    AddModel(scene, "Beams", beams, {.at = 2.F * kForward, .material = {.unlit = true}});
}

Object& BuildPlanet(Object& scene, GameController_CircularDodge& game) {
    // The globe is modelled with radius 1, so the scale is the planet's radius in world units.
    Object& planet = scene.AddChild("Planet").SetLocalScale(kPlanetRadius);
    planet.Add<Pulse>(0.025F, 2.5F);
    MeshBuilder globe;
    globe.Sides(28).Sphere({}, 1, Shaded(kWhite, 0.2F)).Sides(10);
    for (const Vec2& crater :
         {Vec2(-22, 30), Vec2(-38, -55), Vec2(-140, 35), Vec2(-125, -70), Vec2(-75, 72)}) {
        // One turn serves twice: it carries the up vector to the crater's place on the ball and
        // lays the ring flat against the surface there.
        const Vec3 turn(crater, 0);
        globe.Torus(Euler(turn) * kUp * 0.98F, 0.15F, 0.045F, kSilver, turn);
    }
    auto& paint = AddModel(planet, "Globe", globe, {.material = {.gloss = 0.5F, .emission = 0.55F}})
                      .Require<MeshRenderer>();
    // The globe is modelled in white and silver so that this colour tints ground and craters
    // together. The face is a model of its own and keeps its colours.
    paint.color = kPlanetColors.front();
    MeshBuilder face;
    AddSmile(face);
    AddModel(planet, "Face", face, {.material = {.emission = 0.5F}});
    game.climbed.Connect(paint, [&paint](int level) {
        // Levels 1 and 2 give index 0, 3 and 4 give 1, and 11 and 12 give 5, the last of the six
        // colours. `at` throws from level 13 on.
        const Color color = kPlanetColors.at((level - 1) / 2);
        tween::Tint(paint, color, 1);
        PlayShockWave(paint.object, {0, 0, -1}, 2.4F, Paler(color));
    });
    return planet;
}

// Returns the model and not the "Moon" object that carries the collider, so the tweens and the
// hiding in AddReactions leave the collider's size and state alone. "Moon" has to stay the first
// child of `shape`, because BuildGem fetches it with Child(0).
Object& BuildMoon(Object& shape) {
    Object& moon = shape.AddChild("Moon", kOrbitRadius * kUp);
    moon.Add<CircleCollider2D>(kMoonRadius);
    MeshBuilder b;
    // The ball is drawn with a radius of 1.12 * 0.23 = 0.2576, slightly more than its collider's.
    const auto scope = b.Push({.scale = 1.12F * kMoonRadius, .sides = 20});
    b.Sphere({}, 1, Shaded(kWhite, 0.12F));
    AddSmile(b);
    Object& model =
        AddModel(moon, "Model", b, {.at = -0.5F * kForward, .material = {.gloss = 0.6F, .emission = 0.5F}});
    AddModel(model, "Glow",
             MeshBuilder().Glow({}, Vec2(0.5F), kTealLight.WithAlpha(0.9F), kTealLight.WithAlpha(0)),
             {.at = 0.3F * kForward, .material = {.unlit = true}});
    AddTrail(moon, 0.8F * kMoonRadius, kTealLight, 0.3F);

    MeshBuilder tether;
    // The dots fill the space between the planet's edge at 0.46 and the moon's inner edge at about
    // 0.82. As a child of `shape` they swing round with the moon.
    for (const float y : {0.55F, 0.65F, 0.75F}) tether.Sides(8).Sphere(y * kUp, 0.035F, kTealLight);
    AddModel(shape, "Tether", tether, {.material = {.unlit = true}});
    return model;
}

void AddReactions(PlayerManager& player, GameController_CircularDodge& game, Object& moon) {
    const auto play = [](int effect) { TheGlobals::sManager->Play(effect); };
    // A second catch may come during the first one's punch. Ending that and going back to scale 1
    // first keeps a half-swollen size from becoming the new rest size.
    const auto gulp = [&moon] {
        tween::KillAll(moon);
        tween::PunchScale(moon.SetLocalScale(1), Vec3(0.35F), 0.4F, 6);
    };
    player.turned.Connect(player, [play] { play(kTurnEffect); });
    player.struck.Connect(player, [=, &moon](Vec3 at) {
        play(kStarEffect);
        gulp();
        PlayHit(moon, at - kForward, 0.5F);
        // Where it was caught rather than out beyond the orbit, which may be under the HUD's counters; a
        // gem's points rise from below it, so that two caught together do not land on each other.
        PlayFloatingText(moon, at + Vec3(0, 0.2F, -1), "+5", 0.36F);
    });
    player.collected.Connect(player, [=, &moon](Vec3 at) {
        play(kGemEffect);
        gulp();
        PlayFloatingText(moon, at + Vec3(0, -0.5F, -1), "+1", 0.3F, kTealLight);
    });
    game.crashed.Connect(player, [=, &moon] {
        play(kMineEffect);
        PlayExplosion(moon, moon.Position() - kForward, 0.9F);
        tween::KillAll(moon);
        PopOut(moon, Afterwards::Hide);
    });
    // Ends a PopOut that may still be running, which would otherwise go on to hide the moon in the
    // new run, and brings back the size and visibility that it took.
    game.restarted.Connect(player, [&moon] {
        tween::KillAll(moon);
        moon.SetLocalScale(1).SetActive(true);
    });
}

}  // namespace

PlayerManager& BuildOrbit(Object& scene, GameController_CircularDodge& game) {
    Object& shape = scene.AddChild("PlayerParent").AddChild("Player");
    shape.layer = kPlayerLayer;
    // Not kinematic, so that it collides; frozen, so that only its turns move it.
    auto& body = shape.Add<Rigidbody2D>();
    body.FreezeAll();
    body.interpolate = false;
    auto& player = shape.Add<PlayerManager>();
    player.scaleLerper = game._scaleLerper;
    player.downScale = Vec3(0.94F);

    Object& moon = BuildMoon(shape);
    BuildTrack(scene);
    // OrbitLook needs the steering, the planet and the moon's model, so BuildMoon has to come
    // first. The other two are made within this call and do not depend on each other.
    shape.Add<OrbitLook>(shape.Add<LeanSteering>(), BuildPlanet(scene, game), moon);
    AddReactions(player, game, moon);
    return player;
}

}  // namespace trellis::CircularDodge
