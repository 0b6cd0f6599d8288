#include "games/action/bubbles/player.h"

#include "art/model.h"
#include "art/motion.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/action/bubbles/bathroom.h"
#include "tracking/body_follower.h"
#include "tracking/motion_module_v2.h"

namespace trellis::PopTheBubble {
namespace {

using namespace art;

constexpr float kLimbRadius = 0.6F;
constexpr float kWalkLimit = 5;
// On the floor, behind the figure and in front of the room.
constexpr float kShadowRadius = 1.3F;
constexpr float kShadowDepth = 1;

// Keeps a collider flat and unscaled on a joint of the figure.
class OnJoint : public Component {
public:
    OnJoint(Object& joint, Vec3 offset) : joint_(joint), offset_(offset) {}

    void OnLateUpdate() override { object.SetPosition({Vec2(joint_.TransformPoint(offset_)), 3}); }

private:
    Object& joint_;
    Vec3 offset_;
};

// A limb counts only while it is raised: a hand above the waist, as the hint's raised hand shows, and a foot
// lifted off the floor in a kick. Arms that hang at the sides and feet that walk, as a player's do who goes
// to and fro without looking, touch nothing. Its halo is faint meanwhile.
class Raised : public Component {
public:
    Raised(const Object& reference, float above, SpriteRenderer& halo)
        : reference_(reference), above_(above), halo_(halo) {}

    void OnLateUpdate() override {
        const bool raised = object.Position().y > reference_.Position().y + above_;
        object.Require<CircleCollider2D>().SetEnabled(raised);
        halo_.color.a = raised ? 1 : kLoweredAlpha;
    }

private:
    static constexpr float kLoweredAlpha = 0.3F;

    const Object& reference_;
    float above_;
    SpriteRenderer& halo_;
};

// Of the figure's height: a hand about the navel, and a foot higher than a step to the side lifts it.
constexpr float kHandAboveHips = 0.08F * Player::kHeight;
constexpr float kFootAboveGround = 0.047F * Player::kHeight;

// With a halo in the colour of the bubbles that it is good for.
Object& AddLimb(Object& scene, const char* tag, Object& joint, Color color) {
    Object& limb = scene.AddChild(tag);
    limb.tag = tag;
    limb.Add<OnJoint>(joint, anatomy::kPalm);
    limb.Add<CircleCollider2D>(kLimbRadius).material = {.friction = 0, .frictionCombine = Combine::Minimum};
    Object& halo = limb.AddChild("Halo");
    halo.Add<SpriteRenderer>(Sprite("bubbles/halo").WithHeight(2 * kLimbRadius)).color = color;
    halo.Add<Pulse>(0.06F, 1.2F);
    return limb;
}

}  // namespace

void Player::OnUpdate() {
    if (!MotionModuleV2::Instance) return;
    BodyPose pose;
    for (int i = 0; i < kBodyPointCount; ++i)
        pose[i] = MotionModuleV2::Instance->BodyPosition(BodyPointIndex(i));
    figure_.Mimic(pose);
}

void BuildPlayer(Object& scene) {
    Look look = ReadyLook(1);
    look.shoes = kBlue;
    look.gloves = kGreen;
    Figure& figure = BuildFigure(scene, {.look = look, .height = Player::kHeight, .yaw = 180});
    figure.object.Add<Player>(figure);
    AddSideShadow(scene, figure.object, kShadowRadius, kFloorY, kShadowDepth);
    figure.object.Add<BodyFollower>(BodyMapping{.point = BodyPointIndex::LeftHip,
                                                .midwayTo = BodyPointIndex::RightHip,
                                                .scale = {Player::kWalkScale, 0},
                                                .offset = {0, kFloorY, 0},
                                                .min = {-kWalkLimit, kFloorY},
                                                .max = {kWalkLimit, kFloorY},
                                                .smoothing = 0.09F});
    for (const Figure::Side* side : {&figure.left, &figure.right}) {
        Object& foot = AddLimb(scene, "Foot", *side->foot, kBlue);
        foot.Add<Raised>(figure.object, kFootAboveGround, foot.Child(0).Require<SpriteRenderer>());
        Object& hand = AddLimb(scene, "Hand", *side->hand, kGreen);
        hand.layer = kHandLayer;
        hand.Add<Raised>(*figure.hips, kHandAboveHips, hand.Child(0).Require<SpriteRenderer>());
    }
}

}  // namespace trellis::PopTheBubble
