/*
 * Assembles the game's scene: frame and HUD, camera rig, racer, foods and track. Entry hands
 * BuildScene to the frame, and BuildScene runs the builders and joins their parts: the controller
 * gets the racer, the racer gets its feet and its animator, and each food eaten comes back through
 * the ate event to ShowMeal. Stride and Serving only dress up what playersController and Food
 * decide. They change child objects, so the colliders and the racer's own position stay as they
 * are.
 */
#include "art/effects.h"
#include "art/figure/figure.h"
#include "art/model.h"
#include "art/motion.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "frame/game_entry.h"
#include "frame/opening_hint.h"
#include "games/riding/body_race/game_controller_body_race.h"
#include "games/riding/body_race/levels.h"
#include "games/riding/body_race/looks.h"
#include "games/riding/body_race/racer.h"
#include "games/riding/body_race/road.h"
#include "tracking/body_follower.h"

namespace trellis::BodyRace {
namespace {

using namespace art;

constexpr float kRacerHeight = 3.3F;
// Also taken off the reach of the foods in FoodTemplates, so a change here leaves the distance at
// which a food is met as it was.
constexpr float kRacerRadius = 0.5F;
const Vec3 kChest{0, 1.6F, 0.5F};

// Leans the figure into its turns, and gives its steps dust and a sound.
class Stride : public Component {
public:
    explicit Stride(playersController& racer) : racer_(racer) {}

    void OnUpdate() override {
        const float seconds = Time().Delta();
        // No time passes while the game's clock stands still, and the sideways speed below divides
        // by it.
        if (seconds <= 0) return;
        const float x = racer_.object.Position().x;
        // The exchange stores this frame's x and gives back the last one, so the quotient is the
        // speed across the road. It is smoothed because a single frame's value would make the
        // figure twitch.
        sideways_ = Lerp(sideways_, (x - std::exchange(lastX_, x)) / seconds, Approach(8, seconds));
        // Limits the turn to 32 degrees and the lean to 12.8.
        const float turn = Clamp(sideways_, -8, 8);
        object.SetLocalEuler({0, 4 * turn, -1.6F * turn});
        // Runs at the animation's own speed, so the steps keep time with the legs at any pace.
        // While the racer stands the count stops above 0, and no step is heard.
        if (racer_.moveSpeed > 0) untilStep_ -= seconds * racer_.anim->speed;
        if (untilStep_ > 0) return;
        // One cycle of the run holds two steps.
        untilStep_ = moves::Run().length / 2;
        PlayDust(object, object.Position(), 0.7F);
        PlaySound(*this, sound::kStep, {.volume = 0.45F});
    }

private:
    playersController& racer_;
    float lastX_ = 0;
    float sideways_ = 0;
    float untilStep_ = 0.1F;
};

// Foods spring up in the distance, and shrink away once they are behind the racer.
class Serving : public Component {
public:
    void OnStart() override { PopIn(object); }

    void OnUpdate() override {
        const float ahead =
            object.Position().z - GameController_BodyRace::_instance->player->object.Position().z;
        // Full size at 1 behind the racer, half at 3 and nothing at 5, which is where Food removes
        // it. Nearer or ahead the scale is left alone, so that PopIn can play.
        if (ahead < -1) object.SetLocalScale(InverseLerp(-5, -1, ahead));
    }
};

std::vector<Template> FoodTemplates(bool healthy) {
    // The racer's sphere adds its radius to the box, so it is taken off here: 1.9 - 0.5 = 1.4
    // makes a healthy box 2.8 wide, and an unhealthy one is 1.2 wide.
    const float reach = (healthy ? kHealthyReach : kUnhealthyReach) - kRacerRadius;
    const MeshPtr plate = PlateMesh(healthy);
    std::vector<Template> foods;
    for (const MeshPtr& mesh : healthy ? HealthyFoodMeshes() : UnhealthyFoodMeshes()) {
        // Captures by value, because the template is used long after this function and its list of
        // meshes are gone. Only the pointers are copied; the meshes are shared.
        foods.emplace_back([=](Object& food) {
            food.tag = healthy ? kHealthyTag : kUnhealthyTag;
            food.Add<Food>();
            food.Add<BoxCollider>(Vec3(2 * reach, 2, 1.6F)).isTrigger = true;
            // Lowered by the running height so that the plate stands on the road. Being a child,
            // it can shrink without shrinking the trigger on the food itself.
            Object& serving = food.AddChild("Serving", -kUp * kRunningHeight);
            serving.Add<Serving>();
            AddModel(serving, "Plate", plate, {.material = {.emission = 0.3F}, .castsShadow = false});
            Object& model =
                AddModel(serving, "Model", mesh,
                         {.at = {0, 1.7F, 0}, .scale = 1.2F, .material = {.gloss = 0.6F, .emission = 0.25F}});
            model.Add<Bob>(kUp * 0.15F, 1.1F);
            model.Add<Sway>(Vec3(0, 28, 6), 1.7F);
        });
    }
    return foods;
}

void BuildFoods(Object& scene) {
    // The values below must be set before ManageLvl's OnStart, which lays the first foods with
    // them; by default it would lay none.
    auto& foods = scene.AddChild("Foods").Add<ManageLvl>();
    foods.number_of_obstacles = kFoodsAhead;
    foods.foodDistance = kFoodDistance;
    foods.goodFoods = FoodTemplates(true);
    foods.badFoods = FoodTemplates(false);
}

Object& BuildFoot(Object& scene, BodyPointIndex ankle) {
    Object& foot = scene.AddChild("Foot");
    // A scale of 1 keeps the body-point units, which kFeetPerUnit counts on.
    foot.Add<BodyFollower>(BodyMapping{.point = ankle, .scale = {1, 1}, .smoothing = 0.08F});
    return foot;
}

ParticleSystem& AddCrumbs(Object& racer, ParticleLook look) {
    return racer.AddChild("Crumbs", kChest)
        .Add<ParticleSystem>(ParticleOptions{.burst = 18,
                                             .duration = 0.05F,
                                             .playOnEnable = false,
                                             .speed = {4, 8},
                                             .gravity = {0, -12, 0},
                                             .size = {0.15F, 0.3F},
                                             .colors = {kCream, kYellow, kOrangeLight},
                                             .look = look,
                                             .worldSpace = false});
}

void ShowMeal(Object& body, Object& camera, bool healthy) {
    // Effects stay where they are put, and the racer soon runs through this spot.
    const Vec3 at = body.Position() + kChest + Vec3(0, 0.6F, 2.5F);
    // Foods can follow each other faster than a punch dies away. Stopping it midway would leave
    // the body stretched, so the scale is put back before the next one starts.
    tween::KillAll(body);
    body.SetLocalScale(1);
    if (healthy) {
        PlaySparkles(body, at, 2.4F, kLimeLight);
        PlayShockWave(body, at, 2.6F, kGreenLight);
        // Slimmer and taller for a healthy food; the other punch below makes the body wider and
        // shorter, and lasts longer.
        tween::PunchScale(body, {-0.12F, 0.22F, -0.12F}, 0.35F, 5);
        return;
    }
    PlayHit(body, at, 2.4F, kRed);
    tween::PunchScale(body, {0.7F, -0.2F, 0.7F}, 0.9F, 4, 0.3F);
    Shake(camera, 0.2F);
}

playersController& BuildRacer(Object& scene, Object& camera, HudCanvas& hud) {
    Object& object = scene.AddChild("Racer", kUp * kRunningHeight);
    object.tag = "Player";
    object.Add<SphereCollider>(kRacerRadius).isTrigger = true;
    auto& racer = object.Add<playersController>();
    racer.lFoot = BuildFoot(scene, BodyPointIndex::LeftAnkle);
    racer.rFoor = BuildFoot(scene, BodyPointIndex::RightAnkle);

    Object& body = object.AddChild("Body", -kUp * kRunningHeight);
    body.Add<Stride>(racer);
    Figure& figure = BuildFigure(body, {.look = ReadyLook(0), .height = kRacerHeight});
    // The name must be the one that Animate sets, or the figure would never start to run.
    racer.anim = figure.While("isWalking", moves::Run()).animator;
    hud.ended.Connect(figure, [&figure](int) { figure.PlayOnce(moves::Hop()); });

    auto& eater = object.Add<fatfitCtr>();
    eater.eff = {AddCrumbs(object, ParticleLook::Disc), AddCrumbs(object, ParticleLook::Confetti)};
    eater.ate.Connect(body, [&body, &camera](bool healthy) { ShowMeal(body, camera, healthy); });
    return racer;
}

void BuildScene(Object& scene) {
    auto& game = scene.AddChild("Controller").Add<GameController_BodyRace>();
    HudCanvas& hud =
        BuildGameFrame(game, {.stars = {kStars}, .music = music::kSport, .sceneTakesOverModule = true});
    AddOpeningHint(hud, "bodyrace.hint", {.icon = "icons/running-shoe", .at = {0, 255}}, 0.2F);

    // The rig follows and the camera hangs below it, so a shake of the camera does not disturb
    // camFollow's place. The racer may be built later, as camFollow looks for it only in OnStart.
    Object& rig = scene.AddChild("CameraRig", {0, 6.6F, -8.2F});
    rig.Add<camFollow>().speed = 8;
    Object& camera = rig.AddChild("Camera").SetLocalEuler({17, 0, 0});
    camera.Add<Camera>(CameraOptions{.fieldOfView = 54, .minAspect = 1.5F});
    // Foods read this handle when they start, and StartGame goes through it too.
    game.player = BuildRacer(scene, camera, hud);
    BuildFoods(scene);
    BuildTrack(scene, camera);
    // Comes last, since it needs an Environment to be among the scene's children already.
    PassTheDay(game, *scene.GetInChildren<Environment>());
}

}  // namespace

GameEntry Entry() {
    return {.bodyParts = {BodyPart::LeftLeg, BodyPart::RightLeg, BodyPart::LeftFoot, BodyPart::RightFoot},
            .buildScene = BuildScene};
}

}  // namespace trellis::BodyRace
