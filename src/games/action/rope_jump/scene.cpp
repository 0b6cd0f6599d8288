#include "art/effects.h"
#include "art/figure/figure.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/sounds.h"
#include "art/widgets/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "frame/game_entry.h"
#include "frame/game_scene.h"
#include "frame/hud/point_mover.h"
#include "frame/localization/localize_text.h"
#include "games/action/rope_jump/game_controller_rope_jump.h"
#include "games/action/rope_jump/playground.h"

namespace trellis::RopeJump {
namespace {

using namespace art;

constexpr float kAxisHeight = 1.14F;
constexpr float kRopeDrop = 1.08F;
constexpr float kRopeHalfSpan = 1.75F;
constexpr float kCrankRadius = 0.11F;
// A jump that starts while the call shows is seen in time, and still counts when the rope comes.
constexpr float kCallFromSeconds = 1.05F, kCallUntilSeconds = 0.1F;
constexpr int kStreakForConfetti = 5;
constexpr float kPointSize = 0.6F;

// Closes a ring round the jumper's feet as the rope comes, and calls for the jump.
class JumpCall : public Component {
public:
    JumpCall(GameController_RopeJump& game, Object& call) : game_(game), call_(call) {}

    void OnUpdate() override {
        const float seconds = game_->rope->SecondsToGround();
        const bool due = game_->IsPlaying() && seconds < kCallFromSeconds && seconds > kCallUntilSeconds;
        if (due != std::exchange(due_, due)) due ? void(call_->SetActive(true)) : Dismiss(*call_);
        const float nearness = InverseLerp(kCallFromSeconds + 0.4F, 0, seconds);
        object.SetLocalScale(Lerp(1.6F, 0.5F, nearness));
        ring_.color = (game_->_isJumping ? kGood : kAccent).WithAlpha(Clamp01(nearness * 3));
    }

private:
    Handle<GameController_RopeJump> game_;
    Handle<Object> call_;
    MeshRenderer& ring_ = object.Require<MeshRenderer>();
    bool due_ = false;
};

// It floats for as long as a jump counts, so that the rope never seems to pass through its legs.
AnimationClip JumpClip() {
    const auto aloft = [](float height, float tuck, float arms) {
        return Pose{.shift = {0, height, 0},
                    .arms = BothArms({arms, 10, 25, 90}),
                    .feet = BothFeet({.out = 0.05F, .up = height + tuck, .forward = -0.08F, .pitch = 25})};
    };
    const Pose crouch{.shift = {0, -0.12F, 0}, .chest = {12, 0, 0}, .arms = BothArms({30, 0, 40})};
    return PoseClip("jump",
                    {{0, crouch},
                     {0.16F, aloft(0.28F, 0.04F, 110)},
                     {0.55F, aloft(0.38F, 0.16F, 125)},
                     {1.05F, aloft(0.22F, 0.1F, 85)},
                     {1.25F, crouch},
                     {1.45F, {}}},
                    Mood::Joyful);
}

AnimationClip BounceClip() {
    const auto sunk = [](float depth) {
        return Pose{.shift = {0, -depth, 0}, .arms = BothArms({28, 10, 40}), .feet = BothFeet({0.04F})};
    };
    return PoseLoop("bounce", 0.6F, {{0, sunk(0.02F)}, {0.3F, sunk(0.07F)}});
}

MeshBuilder RopeMesh(Color color) {
    constexpr int kBeads = 34;
    const auto at = [](int bead) {
        const float along = 2.F * static_cast<float>(bead) / kBeads - 1;
        const float sag = 1 - std::pow(std::abs(along), 2.4F);
        return Vec3(along * kRopeHalfSpan, -Lerp(kCrankRadius, kRopeDrop, sag), 0);
    };
    MeshBuilder b;
    b.Sides(6);
    for (int i = 0; i < kBeads; ++i) b.Capsule(at(i), at(i + 1), 0.045F, i % 3 == 0 ? kWhite : color);
    return b;
}

void BuildTurner(Object& scene, Object& rope, float side, int look) {
    Object& handle = rope.AddChild("Handle", {side * (kRopeHalfSpan + 0.14F), -kCrankRadius, 0});
    MeshBuilder b;
    AddModel(handle, "Grip", b.Sides(8).Capsule({-side * 0.16F, 0, 0}, {}, 0.06F, kYellow));
    Figure& turner = BuildFigure(scene, {.look = ReadyLook(look),
                                         .height = 1.85F,
                                         .at = {side * (kRopeHalfSpan + 0.46F), 0, 0.16F},
                                         .yaw = -side * 118,
                                         .rest = BounceClip()});
    turner.Pin(side > 0 ? turner.left.hand : turner.right.hand, handle);
}

RopePost& BuildRope(Object& scene, Color color) {
    // It starts behind the jumper, with most of a turn to go.
    Object& rope =
        AddModel(scene, "Rope", RopeMesh(color),
                 {.at = {0, kAxisHeight, 0}, .turn = {-50, 0, 0}, .material = {.emission = 0.35F}});
    Object& middle = rope.AddChild("Middle", {0, -kRopeDrop, 0});
    middle.tag = "Ball";
    middle.Add<SphereCollider>(0.05F);
    BuildTurner(scene, rope, -1, 2 * ChosenLevel() + 1);
    BuildTurner(scene, rope, 1, 2 + 2 * (ChosenLevel() % 4));
    return rope.SetActive(false).Add<RopePost>();
}

// It lies just behind the heels, which gives the tracker time to see a late jump.
void BuildGround(Object& scene) {
    Object& ground = scene.AddChild("Ground", {0, 0.1F, 0.55F});
    ground.Add<BoxCollider>(Vec3(1, 0.5F, 0.5F)).isTrigger = true;
    ground.Add<Ground>();
}

void BuildCall(Object& scene, GameController_RopeJump& game, HudCanvas& hud) {
    Text& call = Title(hud.object, "", {.name = "Call", .at = {0, -350}, .textSize = 120, .color = kAccent});
    Localize(call, "ropejump.now");
    call.object.SetActive(false).Add<Appear>(0.3F);
    MeshBuilder b;
    b.Sides(40).Ring({}, 0.84F, 1, kWhite);
    AddModel(scene, "Ring", b, {.at = {0, 0.02F, 0}, .material = {.unlit = true}, .castsShadow = false})
        .Add<JumpCall>(game, call.object);
}

void AddReactions(GameController_RopeJump& game, Figure& jumper, HudCanvas& hud) {
    game.ropePassed.Connect(jumper, [&game, &jumper](int streak) {
        Object& body = jumper.object;
        PlayDust(body, {0, 0.05F, 0}, 0.6F);
        if (streak == 0) {
            jumper.PlayOnce(moves::Stumble());
            return PlayHit(body, {0, 0.25F, -0.3F}, 0.5F, kRed);
        }
        game.sfxTrue->pitch = sound::PitchOf(static_cast<float>(std::min(streak, 24)) / 2);
        PlayShockWave(body, {0, 0.03F, 0}, 1.4F, kGreenLight, kUp);
        PlayFloatingText(body, {1, 1.75F, -0.6F}, fmt::format("+{}", streak), 0.45F);
        if (streak % kStreakForConfetti == 0) PlayConfetti(body, {0, 1.2F, 0.5F}, 2);
    });
    hud.ended.Connect(jumper,
                      [&jumper](int stars) { jumper.Play(stars > 0 ? moves::Cheer() : moves::Sad()); });
}

// From one side, so that the rope's way towards the feet can be judged.
void BuildCamera(Object& scene) {
    Object& camera = scene.AddChild("Camera", {2.61F, 3.7F, -7.41F}).LookAt({0.1F, 2.6F, 0});
    camera.Add<Camera>(CameraOptions{.fieldOfView = 38, .minAspect = 1.5F});
}

void BuildScene(Object& scene) {
    const Level& level = kLevels.at(ChosenLevel());
    auto& game = scene.AddChild("Controller").Add<GameController_RopeJump>();
    HudCanvas& hud = BuildGameFrame(game, {.stars = StarsOf(kLevels), .music = music::kIsland});
    // Smaller than the HUD's own, they hop up from over the jumper's head, never down across the jumper.
    hud.pointPrefab = [build = hud.pointPrefab](Object& point) {
        build(point);
        point.SetLocalScale(kPointSize);
        auto& mover = point.Require<PointMover>();
        mover._jumpPower1 = 20;
        mover._JumpPower2 = 70;
    };
    game.sfxTrue = AddSound(game.object, sound::kCoin);
    game.sfxFalse = AddSound(game.object, sound::kBonk);
    game.sfxJump = AddSound(game.object, sound::kJump);

    Figure& jumper = BuildFigure(scene, {.height = 1.6F, .yaw = 172, .rest = BounceClip()});
    jumper.AddOnce(JumpClip()).object.SetActive(false);
    game.anim = jumper.animator;
    game.rope = BuildRope(scene, level.rope);
    BuildGround(scene);
    BuildCall(scene, game, hud);
    AddReactions(game, jumper, hud);
    BuildPlayground(scene, level);
    BuildCamera(scene);
}

}  // namespace

GameEntry Entry() {
    return {.levels = kLevels.size(),
            .bodyParts = {BodyPart::LeftLeg, BodyPart::RightLeg, BodyPart::LeftFoot, BodyPart::RightFoot},
            .buildScene = BuildScene};
}

}  // namespace trellis::RopeJump
