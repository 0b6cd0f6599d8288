/*
 * Builds the whole scene for the chosen level and describes the game to the menu through Entry.
 * BuildScene makes the controller first, since the later steps store their objects in its fields;
 * the bird comes next, because the compass and the flyway need it. The environments and the
 * starting rings are built inactive, and the controller switches them on in OnStart and StartGame.
 * The Compass works by itself, searching the scene for rings in every frame.
 */
#include "art/curves.h"
#include "art/effects.h"
#include "art/model.h"
#include "art/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "frame/game_entry.h"
#include "frame/game_scene.h"
#include "frame/hud/move_demo.h"
#include "games/riding/sky_flight/bird.h"
#include "games/riding/sky_flight/flyway.h"
#include "games/riding/sky_flight/game_controller_sky_flight.h"
#include "games/riding/sky_flight/pickup_sphere.h"

namespace trellis::SkyFlight {
namespace {

using namespace art;

constexpr Plumage kGull{kWhite, kSilver, kWhite, kCharcoal, kOrange, 0.55F, false};
constexpr Plumage kParrot{kRed, kYellow, kRed, kBlue, kCream, 0.95F, true};
// Every ring brings the next one 60 further on, so these three keep one every 20 units.
constexpr std::array kStartRingZ{20.F, 40.F, 60.F};
// Flying points start 100 below and 500 before the controller: this puts them on the bird, in the HUD's
// plane.
const Vec3 kControllerPosition{0, 0, 500};

// An arrow ahead of the bird that shows the way to the next ring whenever the bird is heading wide of it.
class Compass : public Component {
public:
    Compass(GameController& game, Object& bird) : game_(game), bird_(bird) {}

    // The arrow grows when the ring is both more than 3 aside and more than 14 degrees off, or
    // when it is behind. A ring 4 aside and 10 ahead is about 22 degrees off and shows it; 4 aside
    // and 20 ahead is about 11 degrees and does not. With no ring, or outside play, it shrinks and
    // keeps its last direction.
    void OnLateUpdate() override {
        const std::optional<Vec3> way = game_->IsPlaying() ? WayToNextRing() : std::nullopt;
        const bool lost = way && std::abs(way->x) > kWide && AngleBetween(*way, kForward) > kOffCourse;
        const float share = Approach(8, Time().Delta());
        size_ = Lerp(size_, lost || (way && way->z < 0) ? 1.F : kVanished, share);
        if (way) yaw_ = LerpAngle(yaw_, kRadToDeg * std::atan2(way->x, way->z), share);
        // Three times the yaw makes small errors visible: 10 degrees turn the arrow by 30, and
        // from 30 degrees on it lies flat at 90. DeltaAngle gives the yaw a sign first, so 350
        // counts as 10 to the left.
        object.SetLocalScale(size_).SetLocalEuler({0, 0, -Clamp(3 * DeltaAngle(0, yaw_), -90, 90)});
    }

private:
    static constexpr float kWide = 3;
    static constexpr float kOffCourse = 14;
    static constexpr float kVanished = 1e-3F;

    // In the bird's own space.
    std::optional<Vec3> WayToNextRing() const {
        // The next ring is the one with the lowest z among the root's direct children. That may be
        // one the bird has passed without entering its zone, and then the way has a negative z.
        const Object* next = nullptr;
        for (const Object* each : object.SceneRoot().Children()) {
            if (each->Get<PickupSphere>() && (!next || each->Position().z < next->Position().z)) next = each;
        }
        return next ? std::optional(bird_.InverseTransformPoint(next->Position())) : std::nullopt;
    }

    Handle<GameController> game_;
    Object& bird_;
    float size_ = kVanished;
    float yaw_ = 0;
};

// The ink shape is larger than the yellow one and lies further from the camera, so it shows as a
// dark rim. As a child of the bird, the arrow moves and turns along with it.
void BuildCompass(GameController& game, Object& bird) {
    MeshBuilder b;
    b.Extrude({}, ArrowOutline({1.2F, 1}), 0.2F, 0.05F, kYellow, {0, 0, 90});
    b.Polygon({0, 0.03F, 0.11F}, ArrowOutline({1.45F, 1.25F}), kInk, {0, 0, 90});
    AddModel(bird, "Compass", b, {.at = {0, 2.7F, 3}, .material = {.emission = 0.8F}, .castsShadow = false})
        .Add<Compass>(game, bird);
}

// The tag and the collider belong on the same object, since the triggers check the tag of the
// collider's own object. Seagul turns this object but banks the body alone, so the camera follows
// the turns without tilting.
Object& BuildBird(Object& scene, GameController_SkyFlight& game) {
    Object& object = scene.AddChild("Bird");
    object.tag = kPlayerTag;
    object.Add<SphereCollider>(0.4F);
    auto& bird = object.Add<Seagul>();
    bird.body = object.AddChild("Body");
    game.bird1 = BuildBirdModel(bird, kGull);
    game.bird2 = BuildBirdModel(bird, kParrot);
    // Must be the model that the controller shows for this level, or the flapping speed would go
    // to the hidden one.
    bird.anim = (ChosenLevel() % 2 == 0 ? game.bird1 : game.bird2)->Require<Animator>();
    object.AddChild("Camera", {0, 2.5F, -5.6F})
        .SetLocalEuler({13, 0, 0})
        .Add<Camera>(CameraOptions{.fieldOfView = 50, .minAspect = 1.5F});
    return object;
}

// The same template fills the starting rings and serves as the prefab for later ones, so they are
// all alike. They are placed at x 0, as a ring picks its own x when it starts.
void BuildRings(Object& scene, GameController_SkyFlight& game, const Level& level) {
    game.pickupPrefab = RingTemplate(level.ring);
    for (const float z : kStartRingZ) {
        Object& ring = scene.AddChild("Ring", {0, GameController_SkyFlight::kRingHeight, z}).SetActive(false);
        game.pickupPrefab(ring);
        game.startPickups.emplace_back(ring);
    }
    game.sfxPickup = AddSound(game.object, sound::kPerfect);
}

void BuildTutorial(GameController_SkyFlight& game, HudCanvas& hud) {
    game.tutor1 = AddMoveDemo(hud, "fly.flap", "icons/dove", [](float, auto& body) { body.Flap(1.3F); });
    // The figure keeps flapping while it leans, as the bird slows down without strokes. The lean
    // swings between -22 and 22.
    game.tutor2 = AddMoveDemo(hud, "fly.lean", "icons/left-right-arrow", [](float t, auto& body) {
        body.Flap(1.3F);
        body.lean = 22 * std::sin(2 * t);
    });
}

void BuildScene(Object& scene) {
    // A level outside the table throws here, before anything is built.
    const Level& level = kLevels.at(ChosenLevel());
    auto& game = scene.AddChild("Controller", kControllerPosition).Add<GameController_SkyFlight>();
    const GameSetup setup{.stars = StarsOf(kLevels),
                          .music = level.theme == Theme::Beach ? music::kIsland : music::kAdventure};
    HudCanvas& hud = BuildGameFrame(game, setup);

    Object& bird = BuildBird(scene, game);
    // Works although EndTime hides both models, since the position comes from the bird's object,
    // which stays.
    hud.ended.Connect(bird, [&bird](int) { PlaySmoke(bird, bird.Position(), 1.6F, kWhite); });
    BuildCompass(game, bird);
    // Both exist on every level because the controller refers to both, but just the one for this
    // level is filled.
    game.game1 = scene.AddChild("Game1").SetActive(false);
    game.game2 = scene.AddChild("Game2").SetActive(false);
    BuildFlyway(ChosenLevel() % 2 == 0 ? *game.game1 : *game.game2, level, bird);
    BuildRings(scene, game, level);
    BuildTutorial(game, hud);
}

}  // namespace

// The body parts cover the wrists and shoulders that the controller reads. The level count comes
// from the table, so a new row there is counted here without a change.
GameEntry Entry() {
    return {.levels = kLevels.size(),
            .bodyParts = {BodyPart::Torso, BodyPart::LeftArm, BodyPart::RightArm, BodyPart::LeftHand,
                          BodyPart::RightHand},
            .buildScene = BuildScene};
}

}  // namespace trellis::SkyFlight
