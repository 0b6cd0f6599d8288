/*
 * Turns a figure's look into the meshes of its trunk and limbs, each built in the space of the
 * joint that wears it, with that joint at the origin and limbs hanging down -y. Trunk and skirt
 * are wrapped over surfaces that map degrees round and a height to a point; sleeves and bare limbs
 * are lathed from profiles of radius and height. Neighbouring pieces overlap or share a ring, so a
 * changed radius or length has to be checked against the piece it meets.
 */
#include "art/curves.h"
#include "art/figure/anatomy.h"
#include "art/figure/meshes.h"
#include "art/figure/sculpt.h"
#include "engine/animation/curve.h"

// Every limb ends in a ball centred on its joint, so that no pose opens a gap.
namespace trellis::art::figure_mesh {
namespace {

using namespace anatomy;

constexpr int kTrunkSides = 14, kLimbSides = 8;
/// The trunk's depth over its width.
constexpr float kTrunkDepth = 0.8F;

Vec3 Down(float length) {
    return {0, -length, 0};
}

MeshBuilder LimbBuilder() {
    MeshBuilder b;
    b.Sides(kLimbSides);
    return b;
}

/// An open, tapering length of limb between two distances below its joint.
void AddSegment(MeshBuilder& b, float from, float to, float fromRadius, float toRadius, Color color) {
    b.Lathe({}, {{toRadius, -to}, {fromRadius, -from}}, color);
}

/// A sleeve or a leg of a pair of shorts: round at the joint and ending in a coloured hem.
void AddSleeve(MeshBuilder& b, float length, float radius, Color color, Color hem) {
    constexpr float kHem = 0.026F;
    const float wide = radius * 1.04F;
    // The upper four points lie on a quarter circle about the joint, as 0.85 squared plus 0.53
    // squared is about 1. This cap keeps the joint closed as it bends.
    b.Lathe({},
            {{wide, kHem - length},
             {radius, 0},
             {radius * 0.85F, radius * 0.53F},
             {radius * 0.48F, radius * 0.88F},
             {0, radius}},
            color);
    // Shares the ring at kHem - length with the cloth above. The underside turns in to half the
    // radius, 0.036 on a short sleeve, so the limb inside must be thicker than that.
    b.Lathe({}, {{radius * 0.5F, -length}, {wide, -length}, {wide, kHem - length}}, hem);
}

sculpt::Surface Trunk(AnimationCurve radiusByHeight, float lift = 0) {
    // The closure owns its curve, since the surface outlives this call. The lift is added after
    // the depth factor, so it is equal in front and at the side: radius 0.18 and lift 0.005 give
    // 0.185 across and 0.149 deep.
    return [radius = std::move(radiusByHeight), lift](Vec2 at) {
        return sculpt::Around(at.x) * (radius.Evaluate(at.y) * Vec3(1, 0, kTrunkDepth) + lift) + kUp * at.y;
    };
}

sculpt::Surface Shirt(float lift = 0) {
    return Trunk(
        {{-0.06F, 0.192F}, {0.12F, 0.18F}, {0.28F, 0.188F}, {0.35F, 0.18F}, {0.4F, 0.125F}, {0.425F, 0.06F}},
        lift);
}

/// A star `radius` across on the shirt, x degrees round and y up.
void AddBadge(MeshBuilder& b, Vec2 at, float radius, Color color) {
    constexpr float kDegreesPerMetre = 310;
    Outline star = StarOutline(radius, radius * 0.5F);
    // Patches take x in degrees but y in metres. At a radius of about 0.185 a metre spans 310
    // degrees, so a point 0.1 out lands 31 degrees round and the star keeps its shape.
    for (Vec2& point : star) point.x *= kDegreesPerMetre;
    sculpt::AddPatch(b, Shirt(0.005F), at, star, color, color);
}

void AddSkirt(MeshBuilder& b, const Look& look) {
    constexpr int kPleats = 10;
    const auto pleated = [](Vec2 at) {
        const float drop = InverseLerp(0.04F, -0.17F, at.y);
        const float pleat = 0.012F * std::cos(at.x * kDegToRad * kPleats);
        // The pleats scale with the drop: the waist is a plain 0.172, while the hem swings between
        // about 0.275 and 0.299.
        const float radius = 0.172F + drop * (0.115F + pleat);
        return sculpt::Around(at.x) * Vec3(radius, 0, radius * Lerp(kTrunkDepth, 0.92F, drop)) + kUp * at.y;
    };
    // Two sides to a pleat are the fewest that can carry its crest and its trough.
    b.Sides(2 * kPleats);
    sculpt::AddWrap(b, pleated, {-0.14F, 0.04F}, Shaded(look.bottomsColor, 0.1F));
    sculpt::AddWrap(b, pleated, {-0.168F, -0.14F}, look.shirt);
}

}  // namespace

MeshPtr Chest(const Look& look) {
    MeshBuilder b;
    b.Sides(kTrunkSides);
    sculpt::AddWrap(b, Shirt(), {-0.05F, -0.015F}, look.trim);
    sculpt::AddWrap(b, Shirt(), {-0.015F, 0.12F, 0.28F, 0.35F, 0.395F, 0.425F},
                    Paint(Deeper(look.shirt, 0.1F), Paler(look.shirt, 0.06F)));
    AddBadge(b, {180, 0.2F}, 0.1F, look.trim);
    AddBadge(b, {-28, 0.26F}, 0.042F, look.trim);
    b.Sides(kLimbSides).Torus({0, 0.412F, 0}, 0.078F, 0.024F, look.trim, {6, 0, 0});
    // Ends 0.06 above the head's joint, well inside the skull, so that a turning head shows no
    // gap.
    b.Rod({0, 0.4F, 0}, kNeck + Vec3(0, 0.06F, 0), 0.062F, Deeper(look.skin, 0.1F));
    return b.Build();
}

MeshPtr Hips(const Look& look) {
    MeshBuilder b;
    b.Sides(kTrunkSides - 2);
    // Zero radius at the bottom closes the seat. The top, 0.14 up, reaches inside the shirt, which
    // starts 0.01 above this joint, so the waist can bend.
    const auto seat = Trunk({{-0.16F, 0}, {-0.14F, 0.1F}, {-0.05F, 0.18F}, {0.04F, 0.17F}, {0.14F, 0.12F}});
    sculpt::AddWrap(b, seat, {-0.16F, -0.135F, -0.05F, 0.04F, 0.14F}, look.bottomsColor);
    if (look.bottoms == Bottoms::Skirt) AddSkirt(b, look);
    return b.Build();
}

MeshPtr UpperArm(const Look& look) {
    MeshBuilder b = LimbBuilder();
    if (look.longSleeves) return b.Limb({}, Down(kUpperArm), 0.07F, 0.056F, look.shirt).Build();
    AddSleeve(b, 0.125F, 0.072F, look.shirt, look.trim);
    // Starts 0.025 inside the sleeve, which ends at 0.125. The forearm's round top, 0.054 against
    // 0.053, fills the open lower end.
    AddSegment(b, 0.1F, kUpperArm, 0.056F, 0.053F, look.skin);
    return b.Build();
}

MeshPtr Forearm(const Look& look) {
    MeshBuilder b = LimbBuilder();
    if (!look.longSleeves) return b.Limb({}, Down(kForearm), 0.054F, 0.046F, look.skin).Build();
    AddSleeve(b, kForearm, 0.055F, look.shirt, look.trim);
    return b.Build();
}

MeshPtr Hand(const Look& look) {
    const Color color = look.gloves.value_or(look.skin);
    MeshBuilder b = LimbBuilder();
    // Scales about the wrist, so a glove's palm also hangs lower: 0.078 below the joint instead of
    // 0.06.
    const auto size = b.Push({.scale = look.gloves ? 1.3F : 1.F, .sides = 10});
    b.Ellipsoid(kPalm, {0.056F, 0.084F, 0.075F}, color);
    b.Sides(6).Ellipsoid(kPalm + Vec3(0, 0.012F, 0.068F), {0.028F, 0.05F, 0.028F}, color, {-52, 0, 0});
    return b.Build();
}

MeshPtr Thigh(const Look& look) {
    MeshBuilder b = LimbBuilder();
    if (look.bottoms == Bottoms::Trousers) {
        return b.Limb({}, Down(kThigh), 0.092F, 0.074F, look.bottomsColor).Build();
    }
    const bool shorts = look.bottoms == Bottoms::Shorts;
    AddSleeve(b, shorts ? 0.19F : 0.17F, shorts ? 0.092F : 0.08F, look.bottomsColor,
              shorts ? look.trim : look.bottomsColor);
    AddSegment(b, 0.1F, kThigh, 0.07F, 0.061F, look.skin);
    return b.Build();
}

MeshPtr Shin(const Look& look) {
    constexpr float kSockTop = 0.14F, kStripe = 0.028F;
    MeshBuilder b = LimbBuilder();
    if (look.bottoms == Bottoms::Trousers) {
        AddSleeve(b, kShin - 0.03F, 0.072F, look.bottomsColor, Paler(look.bottomsColor, 0.35F));
    } else {
        b.Limb({}, Down(kSockTop), 0.063F, 0.056F, look.skin);
        AddSegment(b, kSockTop, kSockTop + kStripe, 0.062F, 0.061F, look.shirt);
    }
    // Runs 0.03 past the ankle into the shoe. Trousers end at 0.24, so they hide its top at 0.168
    // and leave a band of sock showing.
    AddSegment(b, kSockTop + kStripe, kShin + 0.03F, 0.061F, 0.052F, kWhite);
    return b.Build();
}

MeshPtr Shoe(const Look& look) {
    constexpr float kSole = 0.034F, kHalfWidth = 0.085F;
    const float halfLength = (kToe + kHeel) / 2 + 0.022F;
    MeshBuilder b;
    // Moves the origin to the ground below the middle of the foot, 0.045 ahead of the ankle.
    const auto last = b.Push({.at = {0, -kAnkleHeight, (kToe - kHeel) / 2}, .sides = 10});
    b.Dome({0, kSole, 0}, {kHalfWidth, 0.088F, halfLength}, Shaded(look.shoes, 0.12F));
    {
        // Stretches the round sole into an oval. The block ends the stretch before the ankle and
        // the tongue are added.
        const auto oval = b.Push({.stretch = {1, 1, halfLength / kHalfWidth}});
        b.Cylinder({}, kHalfWidth + 0.004F, kSole, kCream);
    }
    b.Sides(kLimbSides).Taper({0, kSole, -0.048F}, 0.072F, 0.064F, 0.085F, Shaded(look.shoes, 0.12F));
    b.Box({0, kSole + 0.078F, 0.042F}, {0.07F, 0.014F, 0.02F}, kWhite, {18, 0, 0});
    return b.Build();
}

}  // namespace trellis::art::figure_mesh
