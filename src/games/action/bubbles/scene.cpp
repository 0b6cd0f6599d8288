#include "art/effects.h"
#include "art/motion.h"
#include "art/sounds.h"
#include "art/widgets/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/game_entry.h"
#include "frame/game_scene.h"
#include "frame/hud/hud_room.h"
#include "games/action/bubbles/bathroom.h"
#include "games/action/bubbles/player.h"
#include "games/action/bubbles/ptb_bubble.h"
#include "games/action/bubbles/ptb_game_controller.h"
#include "games/action/bubbles/scene_components.h"

namespace trellis::PopTheBubble {
namespace {

using namespace art;

// Near all of the thirty: running on the spot while shifting from side to side with the arms held up kicks
// and pops as many as 25.
constexpr ReqScores kStars{{12, 20, 27}};
constexpr Vec3 kSpawnPoint{0, 6.6F, -4};
constexpr float kBubbleRadius = 1.05F;
// A bubble sinks 2.1 units a second, and a kick lifts it to the height of the figure's head.
constexpr float kBubbleMass = 0.18F;
constexpr float kBubbleDrag = 1.4F;
constexpr float kBubbleGravity = 0.3F;
constexpr float kGreenGravity = 0.2F;
constexpr float kMaxDrift = 1.2F;
// So that a hand at rest does not pop a kicked bubble on its way up.
constexpr float kSecondsPastHangingHands = 0.6F;

// Makes a bubble float like one: however hard a limb strikes it, it stays within the player's reach.
class Floating : public Component {
public:
    void OnCreate() override {
        object.Require<PTBBubble>().kicked.Connect(*this, [this] {
            After(Seconds(kSecondsPastHangingHands), [this] { object.layer = kKickedLayer; });
            body_.velocity = {};
            body_.gravityScale = kGreenGravity;
        });
    }
    void OnFixedUpdate() override { body_.velocity.x = Clamp(body_.velocity.x, -kMaxDrift, kMaxDrift); }

private:
    Rigidbody2D& body_ = object.Require<Rigidbody2D>();
};

// Runs an effect once its copy has been put in place.
class Burst : public Component {
public:
    explicit Burst(void (*play)(Object&)) : play_(play) {}
    void OnStart() override { play_(object); }

private:
    void (*play_)(Object&);
};

class PopsIn : public Component {
public:
    void OnEnable() override { PopIn(object); }
};

Template EffectOf(sound::Name clip, void (*play)(Object&)) {
    return [=](Object& effect) {
        auto& sound = effect.Add<PTBPlaySound>();
        sound.sound = clip;
        sound.playOnStart = GameController::instace->IsPlaying();
        effect.Add<Burst>(play);
        effect.Add<PTBRemoveAfterTime>();
    };
}

void PlayPop(Object& at) {
    PlaySplash(at, at.Position(), 1.5F, kGreen);
    PlayShockWave(at, at.Position(), 1.5F);
    PlaySparkles(at, at.Position(), 1.6F);
}

void PlayKick(Object& at) {
    PlayHit(at, at.Position(), 1.4F, kBlue);
}

void PlayPuff(Object& at) {
    PlaySmoke(at, at.Position(), 0.7F, kWhite);
}

SpriteRenderer& AddPicture(Object& parent, const char* name, float height, int order) {
    return parent.AddChild(name).Add<SpriteRenderer>(Sprite(name).WithHeight(height), order);
}

// The picture inside says what to touch it with.
void DressBubble(PTBBubble& bubble) {
    Object& model = bubble.object.AddChild("Model");
    bubble.baseSprite = AddPicture(model, "bubbles/film", 2.1F * kBubbleRadius, 1);
    bubble.baseSprite->color = kBlue;
    SpriteRenderer& sign = AddPicture(model, "bubbles/shoe", 1.15F * kBubbleRadius, 2);
    sign.object.Add<Sway>(Vec3(0, 0, 14), 1.6F);
    AddPicture(model, "bubbles/shine", 2.1F * kBubbleRadius, 3);

    const AnimationClip wobble =
        AnimationClip("wobble", 1.4F, Wrap::Loop)
            .Scale("Model", {{0, {1.03F, 0.97F, 1}}, {0.7F, {0.97F, 1.03F, 1}}, {1.4F, {1.03F, 0.97F, 1}}});
    const AnimationClip bounce =
        AnimationClip("BubbleBounce", 0.45F)
            .Scale("Model", {{0, {1.3F, 0.75F, 1}}, {0.2F, {0.88F, 1.14F, 1}}, {0.45F, Vec3(1)}});
    auto& animator = bubble.object.Add<Animator>();
    animator.AddState(wobble).AddState(bounce);
    bubble.kicked.Connect(bubble, [&] {
        sign.sprite = Sprite("icons/raised-hand-default").WithHeight(1.3F * kBubbleRadius);
        animator.Play("BubbleBounce");
        AddTrail(bubble.object, 0.3F, kGreenLight);
        bubble.Instantiate(EffectOf(sound::kBoing, PlayKick), bubble.object.Position());
    });
}

void BuildBubble(Object& object) {
    object.name = "Bubble";
    object.layer = kUnkickedLayer;
    auto& body = object.Add<Rigidbody2D>();
    body.mass = kBubbleMass;
    body.drag = kBubbleDrag;
    body.gravityScale = kBubbleGravity;
    body.freezeRotation = kAllAxes;
    object.Add<CircleCollider2D>(kBubbleRadius).material = {.bounciness = 0.4F};
    auto& bubble = object.Add<PTBBubble>();
    bubble.popEffect = EffectOf(sound::kPop, PlayPop);
    object.Add<Floating>();
    // They sink in from above the screen's top and are kicked back out of it, past the score and the timer;
    // near the floor the feet must still find them, beside the camera inset or not.
    object.Add<FadeUnderHud>(80.F, false);
    DressBubble(bubble);
}

// Flecks of foam that the bubbles bounce off on their way down.
void BuildBlocks(Object& scene) {
    for (const Vec2& at : {Vec2(-4.7F, 2.5F), {-2.5F, 3.1F}, {2.5F, 3.1F}, {4.7F, 2.5F}}) {
        Object& block = scene.AddChild("Block", {at, 0});
        block.Add<CircleCollider2D>(0.3F);
        block.Add<PTBBlock>().breakEffect = EffectOf(sound::kSplat, PlayPuff);
        Object& model = block.AddChild("Model");
        model.Add<PopsIn>();
        Object& puff = AddPicture(model, "effects/puff", 0.85F, 0).object;
        puff.Add<PTBRandomizeTransform>().scaleRange = {0.9F, 1.1F};
        puff.Add<Bob>(Vec3(0, 0.08F, 0), 2.5F, at.x);
    }
}

// Bubbles pass through each other, so that a kicked one does not hold up the next.
void SetUpLayers(Physics2D& physics) {
    for (const int layer : {kUnkickedLayer, kKickedLayer, kHandLayer})
        physics.SetLayersMeet(kUnkickedLayer, layer, false);
}

void BuildSoundSwitch(Object& scene, HudCanvas& hud) {
    Object& speaker = scene.AddChild("Sound");
    speaker.tag = kSoundTag;
    speaker.Add<AudioSource>();
    Button& button = RoundButton(
        hud.object, "icons/speaker-high-volume",
        {.name = "sound", .at = {-66, 66}, .size = Vec2(88), .anchor = anchor::kBottomRight, .color = kBlue});
    auto& toggle = button.object.Add<PTBToggleSound>();
    button.onClick.Connect(toggle, [&toggle] { toggle.ToggleSound(); });
}

// At the screen's edge, clear of the first bubble.
Object& AddSideHint(HudCanvas& hud, const char* key, const char* icon, float side) {
    Object& hint = AddHint(hud, key, {.icon = icon, .width = 400});
    RectTransform::Of(hint)
        .SetAnchor(side < 0 ? anchor::kLeft : anchor::kRight)
        .SetAnchoredPosition({-side * 220, 130});
    return hint;
}

void FitHud(HudCanvas& hud) {
    hud._startText1 = AddSideHint(hud, "bubbles.kick", "bubbles/shoe", -1);
    hud._startText2 = AddSideHint(hud, "bubbles.pop", "icons/raised-hand-default", 1);
}

void BuildScene(Object& scene) {
    auto& game = scene.AddChild("Controller").Add<PTBGameController>();
    game.object.tag = game.soundSourceTag;
    game.bubble = BuildBubble;
    game.spawnArea = scene.AddChild("SpawnArea", kSpawnPoint);
    HudCanvas& hud =
        BuildGameFrame(game, {.stars = {kStars}, .music = music::kIsland, .sceneTakesOverModule = true});
    FitHud(hud);
    BuildSoundSwitch(scene, hud);

    scene.AddChild("Camera", {0, 0, -15})
        .Add<Camera>(
            CameraOptions{.orthographic = true,
                          .orthographicSize = kViewHalfHeight,
                          // On a narrower screen the tub and the shelf keep their place at the sides.
                          .minAspect = 16 / 9.F,
                          .farClip = 50,
                          .clear = ClearMode::Color,
                          .backgroundColor = kPalePeach});
    scene.Add<Environment>(
        Atmosphere{.sunElevation = 35, .sunAzimuth = 200, .hazeStrength = 0, .shadowRange = 0});
    SetUpLayers(scene.GetWorld().Use<Physics2D>());
    BuildBathroom(scene);
    BuildBlocks(scene);
    BuildPlayer(scene);
}

}  // namespace

GameEntry Entry() {
    return {.bodyParts = {BodyPart::LeftHand, BodyPart::RightHand, BodyPart::LeftFoot, BodyPart::RightFoot},
            .buildScene = BuildScene};
}

}  // namespace trellis::PopTheBubble
