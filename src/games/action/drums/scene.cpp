#include "art/effects.h"
#include "art/figure/figure.h"
#include "art/model.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "frame/game_entry.h"
#include "frame/opening_hint.h"
#include "frame/reflection.h"
#include "games/action/drums/looks.h"

namespace trellis::DrumsGame {
namespace {

using namespace art;

constexpr float kStrikerRadius = 0.09F;
const Vec3 kMalletHead{0, -0.28F, 0.03F};

Object& AddStriker(Object& limb, const std::string& tag, Vec3 at) {
    Object& striker = limb.AddChild(tag, at);
    striker.tag = tag;
    striker.Add<CircleCollider2D>(kStrikerRadius).isTrigger = true;
    return striker;
}

// The strikers ride on a figure that copies the player, so the kit is in reach whatever their size and
// wherever they stand.
void BuildDrummer(Object& scene) {
    Figure& drummer = BuildFigure(scene, {.at = {0, 0, -0.05F}, .yaw = 180});
    drummer.object.Add<Reflection>();
    MeshBuilder mallet;
    // Thick enough to read as sticks from three metres away.
    mallet.Sides(8).Capsule({0, 0.03F, 0.02F}, kMalletHead, 0.03F, kWoodLight);
    mallet.Sides(12).Sphere(kMalletHead, 0.075F, kRed);
    for (const Figure::Side& side : {drummer.left, drummer.right}) {
        AddModel(*side.hand, "Mallet", mallet, {.material = {.emission = 0.6F}});
        AddTrail(AddStriker(*side.hand, "Hand", kMalletHead), 0.045F, kPaleSky, 0.18F);
        AddStriker(*side.foot, "Foot", {0, -0.03F, 0.05F});
    }
}

Drum& BuildDrum(Object& kit, const DrumSpot& spot) {
    Object& object = kit.AddChild("Drum", {spot.at, -spot.front});
    object.Add<CircleCollider2D>(spot.radius).isTrigger = true;
    AddSound(object, spot.sound, {.pitch = spot.pitch});
    auto& drum = object.Add<Drum>();
    DressDrum(drum, spot);
    return drum;
}

void BuildScene(Object& scene) {
    auto& game = scene.AddChild("Controller").Add<GameController_Drums>();
    HudCanvas& hud = BuildGameFrame(game, {.stars = {kStars},
                                           .music = "drums/groove",
                                           .musicVolume = GameController_Drums::kLoopVolume,
                                           .sceneTakesOverModule = true});
    AddOpeningHint(hud, "drums.hint", {.icon = "icons/drum", .at = {0, -388}, .width = 660}, 0.3F);
    game._loop1 = game.bgMusic;
    game._drumsParent = scene.AddChild("Kit");
    for (const DrumSpot& spot : kKit) game._drums.emplace_back(BuildDrum(*game._drumsParent, spot));

    Object& camera = scene.AddChild("Camera", {0, 1.55F, -5.1F}).LookAt({0, 1.1F, 0});
    // Wide enough that the cymbals stay below the star bar, and on a narrow screen the band at the sides
    // stays in the picture.
    camera.Add<Camera>(CameraOptions{.fieldOfView = 34, .minAspect = 16 / 9.F});
    BuildDrummer(scene);
    BuildStage(scene, game);
}

}  // namespace

GameEntry Entry() {
    return {.bodyParts = {BodyPart::LeftHand, BodyPart::RightHand, BodyPart::LeftFoot, BodyPart::RightFoot},
            .buildScene = BuildScene};
}

}  // namespace trellis::DrumsGame
