/*
 * Sets up the toy factory: a deck with a coloured belt for each lane, a house at the far end, a
 * yard, and a landscape around them. Shapes are gathered in mesh builders and turned into a few
 * models. FactoryLook then ties the scene to the game: on each update it takes the toys' speed
 * from the controller, their places from the scene and the background colour from the camera, and
 * passes them on to the slats, the band and the sky.
 */
#include "art/curves.h"
#include "art/equipment.h"
#include "art/ground_cut.h"
#include "art/landscape.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/props.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "games/ball/ball_pack/game_controller_ball_pack.h"
#include "games/ball/ball_pack/lanes.h"
#include "games/ball/ball_pack/levels.h"
#include "games/ball/ball_pack/looks.h"

namespace trellis::BallPack {
namespace {

using namespace art;

constexpr float kDeckHeight = 0.7F;
constexpr float kDeckWidth = 8.6F;
constexpr float kBeltWidth = 1.66F;
constexpr float kBeltEnd = -6;
constexpr float kSlatSpacing = 1.5F;
constexpr float kFrontZ = kLaneLength - 0.6F;
constexpr float kBandZ = (kBandNear + kBandFar) / 2;
// Indexed by lane, so it needs at least as many colours as kLaneX has entries.
constexpr std::array kBeltColors{kPaleRose, kPalePeach, kPaleMint, kPaleSky};
constexpr float kSkyTint = 0.3F;

// Runs the belts as fast as the toys, lights the band while a toy is on it, and tints the sky with the
// camera's background colour.
class FactoryLook : public Component {
public:
    FactoryLook(Drift& slats, MeshRenderer& band, Environment& air, Camera& camera)
        : slats_(slats), band_(band), air_(air), camera_(camera) {}

    void OnUpdate() override {
        // The controller's OnStart sets _instance, and has to run before the first update here.
        const GameController_BallPack& game = *GameController_BallPack::_instance;
        // The belts stand still unless a game is being played. The speed is read afresh each time
        // because DifficultyStep raises it.
        slats_.velocity = -kForward * (game.IsPlaying() ? game._obstacleSpeed : 0);
        // Blends from the colour shown now by a share that depends on the frame time, so the
        // change is gradual. The rate of 20 makes the band answer far faster than the sky, which
        // has 2.
        band_.color =
            Mix(band_.color, IsAToyOnTheBand() ? kYellow : kYellowLight, Approach(20, Time().Delta()));
        air_.skyColor =
            Mix(air_.skyColor, Mix(daySky_, camera_.backgroundColor, kSkyTint), Approach(2, Time().Delta()));
    }

private:
    bool IsAToyOnTheBand() const {
        // Looks at the root's direct children alone, so a toy hung deeper would not count. A toy
        // is on the band when its position, not its edge, lies strictly between the two limits.
        return std::ranges::any_of(object.SceneRoot().Children(), [](const Object* child) {
            return child->Get<Obst>() && child->Position().z > kBandNear && child->Position().z < kBandFar;
        });
    }

    Drift& slats_;
    MeshRenderer& band_;
    Environment& air_;
    Camera& camera_;
    // Read once, before OnUpdate changes the sky; mixing from the current colour instead would let
    // the tint build up. It must stay below air_, because members are initialised in the order of
    // their declaration.
    const Color daySky_ = air_.skyColor;
};

void BuildDeck(Object& parent) {
    constexpr float kLength = kFrontZ - kBeltEnd, kMiddle = (kFrontZ + kBeltEnd) / 2;
    MeshBuilder deck, belts;
    // The top lies at -0.02, just under the belts at 0, so the surfaces do not flicker through
    // each other. The slats at 0.008, the band at 0.016 and its edge lines at 0.024 continue the
    // stack.
    deck.Box({0, -kDeckHeight / 2 - 0.02F, kMiddle}, {kDeckWidth, kDeckHeight, kLength}, kWhite);
    for (const float side : {-1.F, 1.F}) {
        deck.BevelBox({side * kDeckWidth / 2, -0.2F, kMiddle}, {0.7F, 1, kLength}, 0.15F, Shaded(kWhite));
        for (float z = kBeltEnd; z < kFrontZ; z += 2)
            belts.Sides(8).Dome({side * kDeckWidth / 2, 0.3F, z}, {0.17F, 0.1F, 0.17F}, kCream);
    }
    for (std::size_t i = 0; i < kLaneX.size(); ++i)
        belts.Quad({kLaneX[i], 0, kMiddle}, {kBeltWidth, kLength}, kBeltColors[i]);
    AddModel(parent, "Deck", deck, {.material = {.emission = 0.2F}}).tag = "Ground";
    AddModel(parent, "Belts", belts, {.castsShadow = false});
}

Drift& BuildSlats(Object& parent) {
    MeshBuilder b;
    // The slats run past the house front, so the far end is not left bare as the model moves
    // toward the near end. Shifted by a whole kSlatSpacing, the pattern falls on itself.
    for (float z = kBeltEnd; z < kFrontZ + kSlatSpacing; z += kSlatSpacing) {
        for (const float x : kLaneX) b.Quad({x, 0.008F, z}, {kBeltWidth, 0.3F}, kWhite);
    }
    // Starts at rest; FactoryLook sets the velocity.
    return AddModel(parent, "Slats", b, {.castsShadow = false}).Add<Drift>(Vec3(0), kSlatSpacing);
}

MeshRenderer& BuildBand(Object& parent) {
    // Two models, because FactoryLook recolours the band's whole renderer, and the lines and signs
    // must keep their own colours.
    MeshBuilder band, marks;
    band.Quad({0, 0.016F, kBandZ}, {kDeckWidth - 0.6F, kBandFar - kBandNear}, kWhite);
    for (const float z : {kBandNear, kBandFar})
        marks.Quad({0, 0.024F, z}, {kDeckWidth - 0.6F, 0.12F}, kYellowDark);
    for (const float side : {-1.F, 1.F}) {
        // Beside the deck, at x 8.6 / 2 + 0.75 = 5.05 on either side, level with the middle of the
        // band.
        const Vec3 sign{side * (kDeckWidth / 2 + 0.75F), 1.5F, kBandZ};
        marks.Rod({sign.x, -kDeckHeight, sign.z + 0.1F}, sign + kForward * 0.1F, 0.08F, kWhite);
        marks.Extrude(sign, EllipseOutline(Vec2(0.65F)), 0.14F, 0.04F, kYellow);
        marks.Extrude(sign - kForward * 0.08F, ArrowOutline({0.85F, 0.75F}), 0.06F, 0.01F, kInk, {0, 0, 90});
    }
    AddModel(parent, "Marks", marks, {.material = {.emission = 0.2F}});
    return AddModel(parent, "Band", band, {.material = {.unlit = true}, .castsShadow = false})
        .Require<MeshRenderer>();
}

void AddGear(Object& parent, Vec3 at, float radius, Color color, float degreesPerSecond) {
    MeshBuilder b;
    b.Extrude({}, EllipseOutline(Vec2(0.8F), 16), 0.25F, 0.04F, color).Sphere({0, 0, -0.1F}, 0.25F, kCream);
    // Each bar passes through the centre and sticks out at both ends, so four of them, 45 degrees
    // apart, make eight teeth.
    for (const float angle : {0.F, 45.F, 90.F, 135.F})
        b.BevelBox({}, {2.1F, 0.34F, 0.2F}, 0.05F, color, {0, 0, angle});
    AddModel(parent, "Gear", b, {.at = at, .scale = radius}).Add<Spin>(Vec3(0, 0, degreesPerSecond));
}

void AddTurret(MeshBuilder& b, float x) {
    b.Sides(14).Cylinder({x, -kDeckHeight, 0.6F}, 1.3F, 4.6F, Shaded(kPaleLemon, 0.15F));
    AddStripedLathe(b, {.at = {x, 3.9F, 0.6F}, .sides = 12}, {{0, 0}, {1.65F, 0}, {0.7F, 1}, {0, 2.2F}}, kRed,
                    kWhite);
    b.Sphere({x, 6.1F, 0.6F}, 0.22F, kGold);
    b.Extrude({x, 2.4F, -0.62F}, RoundedRectOutline({0.8F, 1.1F}, 0.38F), 0.2F, 0.03F, kBlueLight);
}

// The house that the toys come out of, with a curtained door for each belt.
void BuildHouse(Object& parent) {
    Object& house = parent.AddChild("House", {0, 0, kFrontZ});
    MeshBuilder b, curtains;
    b.BevelBox({0, 1.5F, 2}, {10, 4.4F, 4}, 0.15F, Shaded(kPalePeach, 0.12F));
    b.Extrude({0, 3.7F, 2}, {{-5.2F, 0}, {5.2F, 0}, {0, 2}}, 4.5F, 0.12F, Shaded(kTeal));
    AddStar(b, {.at = {0, 4.5F, -0.35F}, .scale = 0.6F});
    for (std::size_t i = 0; i < kLaneX.size(); ++i) {
        b.Extrude({kLaneX[i], 0.6F, 0}, RoundedRectOutline({1.84F, 2.6F}, 0.85F), 0.2F, 0.05F, PlayColor(i));
        // The door's frame reaches out to z -0.1, so the dark opening at -0.11 and the curtain at
        // -0.13 each lie just in front of the layer before.
        b.Polygon({kLaneX[i], 0.5F, -0.11F}, RoundedRectOutline({1.5F, 2.4F}, 0.7F), kInk);
        curtains.Polygon({kLaneX[i], 0.5F, -0.13F}, RoundedRectOutline({1.5F, 2.4F}, 0.7F),
                         {kWhite.WithAlpha(0), kWhite});
    }
    for (const float side : {-1.F, 1.F}) AddTurret(b, side * 6);
    AddModel(house, "Walls", b, {.material = {.emission = 0.12F}});
    AddModel(house, "Curtains", curtains, {.material = {.color = kWhite.WithAlpha(0.6F), .unlit = true}})
        .tag = "Fog";
    for (const float side : {-1.F, 1.F}) {
        // The two gears of a side turn opposite ways, and the sides mirror each other. Radius
        // times speed is 35 for both, 0.7 * 50 and 0.5 * 70, so their rims move equally fast.
        AddGear(house, {side * 3.2F, 2.8F, -0.2F}, 0.7F, kOrange, side * 50);
        AddGear(house, {side * 2, 2.7F, -0.2F}, 0.5F, kPurple, side * -70);
    }
    AddGear(house, {0, 2.8F, -0.2F}, 0.65F, kRed, 50);
}

void BuildYard(Object& parent) {
    MeshBuilder b;
    // Lets the props below use heights measured from the lowered ground. The scope needs its name:
    // a temporary would end at once, before anything is added.
    const auto scope = b.Push({.at = {0, -kDeckHeight, 0}, .sides = 10});
    for (const float side : {-1.F, 1.F}) {
        AddCrate(b, {.at = {side * 6.6F, 0, 7}, .turn = {0, 20, 0}, .scale = 1.3F},
                 side < 0 ? kRedLight : kBlueLight);
        AddCrate(b, {.at = {side * 8, 0, 7.8F}, .turn = {0, -15, 0}, .scale = 1.3F}, kWoodLight);
        AddCrate(b, {.at = {side * 7.3F, 1.3F, 7.4F}, .turn = {0, 40, 0}}, kYellowLight);
        AddBeachBall(b, {.at = {side * 7.2F, 0.6F, 3.4F}, .turn = {30, 0, 40}, .scale = 0.6F},
                     side < 0 ? kTeal : kPink);
        AddBalloons(b, {.at = {side * 9.3F, 0, 5.5F}, .scale = 1.3F});
        AddFence(
            b,
            {{side * 11, 0, 0}, {side * 11, 0, 4}, {side * 11, 0, 8}, {side * 11, 0, 12}, {side * 8, 0, 15}});
    }
    AddModel(parent, "Yard", b);
}

}  // namespace

void BuildFactory(Object& scene, Object& camera) {
    Object& land = BuildLandscape(scene, Theme::Blossom, {.centre = {0, 5}, .clear = {22, 30}});
    CutGround(land, {0, (kFrontZ + kBeltEnd) / 2}, {kDeckWidth, kFrontZ - kBeltEnd});
    // Down by the deck's height, so the belts can stay at height 0 while the turrets, sign posts
    // and yard, which start at -kDeckHeight, stand on the ground.
    land.SetLocalPosition({0, -kDeckHeight, 0});
    Object& factory = scene.AddChild("Factory");
    BuildDeck(factory);
    BuildHouse(factory);
    BuildYard(factory);
    Drift& slats = BuildSlats(factory);
    // Comes last, since FactoryLook keeps references to the slats, the band, the land's
    // environment and the camera.
    factory.Add<FactoryLook>(slats, BuildBand(factory), land.Require<Environment>(),
                             camera.Require<Camera>());
}

}  // namespace trellis::BallPack
