#include "art/effects.h"
#include "art/model.h"
#include "art/motion.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "frame/game_entry.h"
#include "frame/game_scene.h"
#include "frame/hud/hud_room.h"
#include "games/action/fruit_cut/game_manager.h"
#include "games/action/fruit_cut/produce.h"
#include "games/action/fruit_cut/stall.h"
#include "tracking/aiming.h"

namespace trellis::FruitCutter {
namespace {

using namespace art;

// The view is 24 high where the fruit flies. Thrown from this far below it with this mass, a fruit spends
// much of its guarded second out of sight, and turns between y = -2 and 7.
constexpr float kSpawnY = -19;
constexpr float kThrownMass = 2.2F;
constexpr float kHandRadius = 1.3F;
constexpr float kBombRadius = 1.8F;
constexpr float kPartingSpeed = 3.2F;
constexpr float kHighestPoints = 4.5F;
constexpr int kOverEffects = 600;
const Material kPeel{.gloss = 0.8F, .emission = 0.35F};

// Keeps its object on a wrist and in view. It smooths the tracker's steps, or a swipe could jump a fruit.
// A hand that hangs down rests on the counter and touches nothing.
class WristFollower : public Component {
public:
    explicit WristFollower(BodyPointIndex wrist) : wrist_(wrist) {}

    void OnUpdate() override {
        constexpr float kSmoothing = 0.05F;
        constexpr float kRestingY = -8.8F;
        const Vec2 wrist = MotionModuleV2::Instance->_bodyPoints[wrist_]->Position();
        const Vec3 wanted{glm::clamp(wrist, Vec2(-20, -10.5F), Vec2(20, 11)), 0};
        object.SetPosition(SmoothDamp(object.Position(), wanted, velocity_, kSmoothing, Time().RealDelta()));
        object.Require<Collider>().SetEnabled(object.Position().y > kRestingY);
    }

private:
    BodyPointIndex wrist_;
    Vec3 velocity_{0};
};

// The picture of a blade: a hand with a trail, in front of the stall but over the hand as the
// camera sees it.
class BladePicture : public Component {
public:
    explicit BladePicture(Object& camera) : camera_(camera) {}

    void OnUpdate() override {
        object.SetPosition(Lerp(object.Parent()->Position(), camera_->Position(), kNearness));
    }

    static constexpr float kNearness = 0.25F;

private:
    Handle<Object> camera_;
};

Blade& BuildBlade(Object& scene, Object& camera, BodyPointIndex wrist, Color color) {
    constexpr float kRadius = kHandRadius * (1 - BladePicture::kNearness);
    Object& hand = scene.AddChild("Blade", {0, -10, 0});
    hand.tag = kHandTag;
    hand.Add<WristFollower>(wrist);
    hand.Add<SphereCollider>(kHandRadius).isTrigger = true;

    Object& picture = hand.AddChild("Picture");
    picture.Add<BladePicture>(camera);
    AddTrail(picture, 0.8F * kRadius, color, 0.35F).startColor = color;
    AddTrail(picture, 0.3F * kRadius, kWhite, 0.25F).sortingOrder = 1;
    // The player's own hand, the left one mirrored, which sways a little as it slices.
    Object& palm = picture.AddChild("Hand");
    palm.Add<SpriteRenderer>(Sprite("icons/raised-hand-default").WithHeight(2.6F * kRadius), kOverEffects);
    if (wrist == BodyPointIndex::LeftWrist) palm.SetLocalScale({-1, 1, 1});
    palm.Add<Sway>(Vec3(0, 0, 12), 1.6F);
    return hand.Add<Blade>();
}

Rigidbody& AddBody(Object& object, float mass, float radius) {
    object.Add<SphereCollider>(radius).isTrigger = true;
    auto& body = object.Add<Rigidbody>();
    body.mass = mass;
    body.inertiaTensor = Vec3(mass / 3);
    body.freezePosition.z = true;
    return body;
}

// It swells to its full size in the time for which hands pass through it.
Object& AddThrownModel(Object& object, const MeshPtr& mesh, float radius) {
    Object& model = AddModel(object, "Whole", mesh, {.scale = 0.5F * radius, .material = kPeel});
    tween::Scale(model, radius, kGuardMs / 1000.F).SetEase(Ease::InQuad);
    return model;
}

ParticleSystem& AddJuice(Object& object, Color juice) {
    return object.AddChild("Juice").Add<ParticleSystem>(
        ParticleOptions{.burst = 46,
                        .duration = 0.05F,
                        .playOnEnable = false,
                        .radius = 0.8F,
                        .lifetime = {0.6F, 1.1F},
                        .speed = {6, 20},
                        .gravity = {0, -20, 0},
                        .drag = 2.5F,
                        .size = {0.25F, 0.8F},
                        .endSize = 0.4F,
                        .stretch = 0.03F,
                        .colors = {juice, juice, Paler(juice, 0.5F)},
                        .look = ParticleLook::Disc});
}

// The halves part and turn their flesh to the camera.
void Open(Fruit& fruit, Color juice) {
    constexpr float kOpenDegrees = 62;
    for (Object* half : fruit.sliced->Children()) {
        const float side = half == &fruit.sliced->Child(0) ? 1 : -1;
        half->Require<Rigidbody>().velocity += fruit.sliced->Up() * (side * kPartingSpeed);
        Object& model = half->Child(0);
        tween::LocalMove(model, {0, side * model.LocalScale().y * 0.6F, 0}, 0.25F);
        tween::LocalRotate(model, {side * kOpenDegrees, 0, 0}, 0.35F);
    }
    const Vec3 at = fruit.object.Position() - 3.F * kForward;
    PlayShockWave(fruit.object, at, 4.5F, Paler(juice, 0.5F));
    // Low enough that it rises and fades below the HUD's top row.
    PlayFloatingText(fruit.object, {at.x, std::min(at.y + 3, kHighestPoints), at.z}, "+5", 1.4F, kWhite);
    PlaySound(fruit, sound::kSplat, {.volume = 0.7F});
}

void BuildFruit(Object& object, const Produce& produce) {
    object.name = object.tag = kFruitTag;
    // One that falls back past the camera inset is on its way out: it fades rather than pass under it.
    object.Add<FadeUnderHud>();
    auto& fruit = object.Add<Fruit>();
    fruit.fruitRigidbody = AddBody(object, kThrownMass, 1.1F * produce.radius);
    fruit.whole = AddThrownModel(object, produce.whole, produce.radius);
    fruit.whole->Add<Spin>(Vec3(0, 70, 0));
    fruit.sliced = object.AddChild("Sliced").SetActive(false);
    for (const MeshPtr& mesh : {produce.top, produce.bottom}) {
        Object& half = fruit.sliced->AddChild("Half");
        Rigidbody& body = AddBody(half, kThrownMass / 2, produce.radius / 2);
        body.freezeRotation = {.x = true, .y = true};
        body.maxAngularVelocity = 2;
        AddModel(half, "Model", mesh,
                 {.scale = produce.radius, .material = {.gloss = 0.5F, .emission = 0.75F}});
    }
    fruit.juiceEffect = AddJuice(object, produce.juice);
    fruit.cut.Connect(fruit, [&fruit, juice = produce.juice] { Open(fruit, juice); });
}

class Blast : public Component {
public:
    void OnStart() override {
        PlayExplosion(object, object.Position(), 4.5F);
        PlaySound(*this, sound::kExplosion);
        if (const Camera* camera = Camera::Main(GetWorld())) Shake(camera->object, 0.5F);
        object.Destroy();
    }
};

void BuildBomb(Object& object, const MeshPtr& mesh) {
    object.name = object.tag = kBombTag;
    object.Add<FadeUnderHud>();
    object.Add<Bomb>().vfx = [](Object& vfx) { vfx.Add<Blast>(); };
    // Smaller than it looks: a near miss is forgiven.
    AddBody(object, kThrownMass, 0.6F * kBombRadius);
    AddThrownModel(object, mesh, kBombRadius)
        .AddChild("Sparks", kFuseTip)
        .Add<ParticleSystem>(ParticleOptions{.rate = 50,
                                             .loop = true,
                                             .lifetime = {0.2F, 0.45F},
                                             .size = {0.35F, 0.7F},
                                             .endSize = 0.2F,
                                             .colors = {kYellow, kOrange, kRed},
                                             .sprite = "effects/twinkle"});
}

void BuildDestroyTrigger(Object& scene) {
    Object& pit = scene.AddChild("DestroyTrigger", {0, kSpawnY - 10, 0});
    pit.Add<BoxCollider>(Vec3(600, 10, 40)).isTrigger = true;
    pit.Add<FruitDestroyTrigger>().missed.Connect(pit, [&pit](Vec3 at) {
        PlayFloatingText(pit, {Clamp(at.x * 0.7F, -7, 10), -6.5F, -9}, "-5", 1.3F, kRed);
    });
}

void BuildScene(Object& scene) {
    auto& game = scene.AddChild("Controller", {0, kSpawnY, 0}).Add<GameManager>();
    game.object.Add<BoxCollider>(Vec3(9, 0.5F, 1)).isTrigger = true;
    HudCanvas& hud = BuildGameFrame(game, {.music = music::kIsland,
                                           .musicVolume = 0.5F,
                                           .sceneTakesOverModule = true,
                                           .startText1 = "fruitcut.swipe",
                                           .startText2 = "fruitcut.bombs"});
    // Clear of where the fruit turns.
    hud._startText1->SetLocalPosition({0, 380, 0});
    hud._startText2->SetLocalPosition({0, -380, 0});
    game._music = game.bgMusic;

    Object& camera = scene.AddChild("Camera", {0, 0, -40});
    camera.Add<Camera>(
        CameraOptions{.fieldOfView = 33.4F, .minAspect = 16 / 9.F, .nearClip = 4, .farClip = 5000});
    scene.AddChild("Neck", {0, 3.5F, 0}).Add<ReachFit>(ReachOptions{.armLength = 13});
    game.leftHand = BuildBlade(scene, camera, BodyPointIndex::LeftWrist, kPink);
    game.rightHand = BuildBlade(scene, camera, BodyPointIndex::RightWrist, kPurple);
    BuildDestroyTrigger(scene);
    for (const Produce& produce : GrowProduce())
        game.fruitPrefabs.emplace_back([produce](Object& object) { BuildFruit(object, produce); });
    game.bombPrefab = [mesh = BombMesh()](Object& object) { BuildBomb(object, mesh); };

    Renderer& awning = BuildStall(scene);
    awning.color = PlayColor(0);
    game.levelGained.Connect(awning,
                             [&game, &awning] { tween::Tint(awning, PlayColor(game._currentLvl), 1); });
    game.thrown.Connect(game, [&game] { PlaySound(game, sound::kBoing, {.volume = 0.6F}); });
}

}  // namespace

GameEntry Entry() {
    return {.graded = false,
            .bodyParts = {BodyPart::LeftArm, BodyPart::LeftHand, BodyPart::RightArm, BodyPart::RightHand},
            .buildScene = BuildScene};
}

}  // namespace trellis::FruitCutter
