/*
 * Builds what stands for the player on the stage: two glowing effects that touch the instruments,
 * and a figure that reaches for them with wands. FitToPlayer scales the effects' parent to the
 * player's body, and the game controller moves the effects inside that parent during play.
 * StepAlong and Wand follow the result, so the figure stands and reaches where the fitted effects
 * are.
 */
#include "art/effects.h"
#include "art/equipment.h"
#include "art/figure/figure.h"
#include "art/model.h"
#include "art/motion.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/line_renderer.h"
#include "games/action/music_touch/game_controller_musical.h"
#include "games/action/music_touch/instrument.h"
#include "games/action/music_touch/layout.h"
#include "tracking/motion_module_v2.h"

namespace trellis::Musical {
namespace {

using namespace art;
using enum BodyPointIndex;

constexpr float kEffectRadius = 0.05F;
constexpr float kFigureZ = 0.05F;

// In the world, between a landmark of the left side and its twin.
Vec3 Middle(BodyPointIndex left) {
    const auto& points = MotionModuleV2::Instance->_bodyPoints;
    // Relies on the enum placing each right landmark directly after its left twin.
    return (points[left]->Position() + points[static_cast<int>(left) + 1]->Position()) / 2.F;
}

// Scales and lifts the effects' parent, so that a child reaches as far as an adult. It is slow, so that a
// jump or a crouch still moves the effects.
class FitToPlayer : public Component {
public:
    void OnUpdate() override {
        constexpr float kTorso = kTorsoLength / kBodyUnitsPerMetre;
        // Before play the fit settles ten times as fast, so that it is close by the time the slow
        // rate takes over.
        const float blend =
            Approach(GameController_Musical::_instance->_gameStarted ? 0.3F : 3, Time().Delta());
        const Vec3 shoulders = Middle(LeftShoulder);
        // The limits keep the wanted scale between about 0.83 and 1.82, and keep the division
        // below from meeting 0 when the landmarks coincide. A torso of 0.8 times the figure's
        // gives a scale of 1.25.
        const float torso = Clamp(glm::distance(shoulders, Middle(LeftHip)), kTorso * 0.55F, kTorso * 1.2F);
        scale_ = Lerp(scale_, kTorso / torso, blend);
        shoulderY_ = Lerp(shoulderY_, shoulders.y, blend);
        // A point at the player's shoulder height lands at shoulderY_ * scale_, so this offset
        // brings it to kShoulderHeight whatever the scale.
        object.SetLocalScale(scale_).SetLocalPosition(kUp * (kShoulderHeight - shoulderY_ * scale_));
        for (Object* effect : object.Children()) {
            // Undoes the parent's scale, so that the fit changes how far an effect reaches but not
            // its size or that of its collider.
            effect->SetLocalScale(1 / scale_);
            if (GameController_Musical::_instance->_gameStarted) continue;
            // Until play starts the controller leaves the effects alone, so they are held here at
            // a waiting place, each on the side where it already is.
            effect->SetPosition({std::copysign(0.46F, effect->Position().x), 1, 0});
        }
    }

private:
    float scale_ = 1;
    float shoulderY_ = kShoulderHeight;
};

// Keeps the figure under the player's shoulders.
class StepAlong : public Component {
public:
    explicit StepAlong(Object& effects) : effects_(effects) {}

    void OnUpdate() override {
        // Within 0.06 of its goal the figure sets neither step flag and so stands still, rather
        // than shuffling at every small shift of the tracker.
        constexpr float kFarthest = 1.3F, kSteppingGap = 0.06F;
        const float x = object.LocalPosition().x;
        // The tracked point is taken as local to the effects' parent, just as the controller
        // treats the wrists, so the figure and the effects share one mapping.
        const float wanted = Clamp(effects_.TransformPoint(Middle(LeftShoulder)).x, -kFarthest, kFarthest);
        object.SetLocalPosition({Lerp(x, wanted, Approach(10, Time().Delta())), 0, kFigureZ});
        // It faces the camera, so its left is the screen's right.
        animator_.SetBool("left", wanted - x > kSteppingGap);
        animator_.SetBool("right", x - wanted > kSteppingGap);
    }

private:
    Object& effects_;
    // Fetched as the component is made, so the object must already have its Figure, with the
    // animator in place.
    Animator& animator_ = *object.Require<Figure>().animator;
};

// The target of the figure's hand. It reaches after the effect, and a wand spans the rest of the way.
class Wand : public Component {
public:
    Wand(const Figure::Side& arm, Object& effect) : arm_(arm), effect_(effect) {}

    void OnUpdate() override {
        const Vec3 at = Lerp(arm_.upperArm->Position(), effect_.Position(), 0.58F);
        object.SetPosition({at.x, at.y, -0.16F});
    }
    void OnLateUpdate() override {
        // Done in the late pass, so that the wand is drawn after this frame's updates have moved
        // its target and the effect.
        line_.points = {arm_.hand->TransformPoint(anatomy::kPalm), effect_.Position() - kForward * 0.2F};
    }

private:
    Figure::Side arm_;
    // Held by reference, so the effect must outlive the wand.
    Object& effect_;
    LineRenderer& line_ = object.Require<LineRenderer>();
};

Object& BuildEffect(Object& effects, float side, Color color) {
    Object& effect = effects.AddChild("Effect", {side, 1, 0});
    effect.tag = kEffectTag;
    effect.Add<CircleCollider2D>(kEffectRadius).isTrigger = true;
    // Only the picture is brought towards the camera; the collider stays on the effect itself, at
    // z = 0.
    Object& tip = effect.AddChild("Tip", {0, 0, -0.24F});
    MeshBuilder star, glow;
    AddStar(star, {.scale = 0.125F}, color);
    glow.Sides(16).Glow({0, 0, 0.05F}, Vec2(0.2F), kWhite, color.WithAlpha(0));
    AddModel(tip, "Star", star, {.material = {.emission = 0.8F}, .castsShadow = false})
        .Add<Spin>(Vec3(0, 0, side * 90));
    AddModel(tip, "Glow", glow, {.material = {.unlit = true}}).Add<Pulse>(0.15F);
    AddTrail(tip.AddChild("Trail", kForward * 0.06F), 0.05F, Paler(color), 0.35F);
    return effect;
}

void BuildWand(Object& scene, Figure& figure, const Figure::Side& arm, Object& effect) {
    Object& wand = scene.AddChild("Wand");
    // Must come before the Wand, which requires the line as it is made. The line has no points
    // until the first late update.
    wand.Add<LineRenderer>(std::vector<Vec3>{}, 0.028F);
    wand.Add<Wand>(arm, effect);
    figure.Pin(arm.hand, wand);
}

}  // namespace

void BuildConductor(Object& scene, GameController_Musical& game) {
    Object& effects = scene.AddChild("Effects");
    effects.Add<FitToPlayer>();
    game.effectR = BuildEffect(effects, 1, kYellow);
    game.effectL = BuildEffect(effects, -1, kPink);

    Look look = ReadyLook(1);
    look.shirt = kTeal;
    Figure& figure = BuildFigure(scene, {.look = look, .yaw = 180});
    // The names must match the flags that StepAlong sets.
    figure.While("left", moves::StepLeft()).While("right", moves::StepRight());
    figure.object.Add<StepAlong>(effects);
    // The figure is turned to face the camera, so its left arm is on the screen's right, where
    // effectR is. The effects must be built before this, as the wands keep references to them.
    BuildWand(scene, figure, figure.left, *game.effectR);
    BuildWand(scene, figure, figure.right, *game.effectL);
}

}  // namespace trellis::Musical
