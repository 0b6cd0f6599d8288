/*
 * Dresses a bare drum with meshes, lights and effects, and ties them to its events. DressDrum
 * nests three objects so that no two movements fight over one transform: Look carries the size and
 * the shaking, Swell the growth of a lit drum, and Body the strike animation. The pulse object,
 * with its sun, badge and countdown ring, hangs from Look beside Swell. The Drum switches it on
 * and off, and Highlight reads that state every frame.
 */
#include "art/curves.h"
#include "art/effects.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/music_notes.h"
#include "art/shapes.h"
#include "engine/animation/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "games/action/drums/looks.h"

namespace trellis::DrumsGame {
namespace {

using namespace art;

// In drum radii, as is everything below Look, so the sun stays in proportion behind a drum of any
// size.
constexpr float kSunZ = 1.1F;
constexpr Color kUnlitTint{0.86F, 0.84F, 0.9F, 1};
// A tom is drawn larger than where a mallet strikes it, which is just its head.
constexpr float kTomLook = 1.3F;

// Drums and cymbals are 1 in radius, with the face that is struck at the origin and looking up y.
void AddDrum(MeshBuilder& b, float depth, Color color) {
    constexpr int kLugs = 8;
    b.Sides(22).Cylinder({0, -depth, 0}, 0.92F, depth - 0.02F, Shaded(color));
    // The head, ring and star lie at heights 0, 0.01 and 0.015, so that each shows over the one
    // before instead of flickering with it.
    b.Disc({}, 0.9F, kCream).Ring({0, 0.01F, 0}, 0.56F, 0.63F, Paler(color, 0.45F));
    b.Polygon({0, 0.015F, 0}, StarOutline(0.42F, 0.2F), color, {90, 0, 0});
    for (const float y : {0.F, -depth}) {
        b.Lathe({0, y, 0}, {{0.9F, -0.12F}, {1, -0.1F}, {1, 0.06F}, {0.86F, 0.08F}, {0.84F, 0}}, color);
    }
    b.Sides(5);
    for (int i = 0; i < kLugs; ++i) {
        const Vec2 at = shapes::OnCircle(360.F * i / kLugs) * 0.97F;
        b.Rod({at.x, -depth, at.y}, {at.x, 0, at.y}, 0.05F, kWhite);
    }
}

void AddCymbal(MeshBuilder& b) {
    b.Sides(24).Lathe({}, {{0, -0.1F}, {1, -0.12F}, {1, -0.08F}, {0.3F, 0.05F}}, {kYellowDark, kYellow});
    // The height follows the cymbal's slope, which falls from 0.05 at radius 0.3 to -0.08 at the
    // edge, or 0.186 for each unit of radius. At 0.52 the metal is at 0.009 and the ring at 0.018,
    // just above it.
    for (const float radius : {0.52F, 0.76F})
        b.Ring({0, 0.115F - 0.186F * radius, 0}, radius, radius + 0.04F, kYellowLight);
    // The dome covers the hole that the profile above leaves inside a radius of 0.3.
    b.Sides(14).Dome({0, 0.04F, 0}, {0.32F, 0.22F, 0.32F}, {kYellowDark, kYellowLight});
    b.Sides(8).Sphere({0, 0.29F, 0}, 0.1F, kRed);
}

Object& BuildBody(Object& parent, const DrumSpot& spot) {
    MeshBuilder b;
    if (spot.kind == DrumKind::Cymbal) {
        AddCymbal(b);
    } else {
        AddDrum(b, spot.kind == DrumKind::Bass ? 1.1F : 0.9F, spot.color);
    }
    // A tom shows its shell below its head, as a drum on a stand in front of the drummer rather than a badge
    // on his shirt.
    const float tilt = spot.kind == DrumKind::Bass ? -90 : spot.kind == DrumKind::Tom ? -38 : -52;
    // Multiplied by the side, so that the left and right halves of the kit mirror each other.
    const float yaw = spot.kind == DrumKind::Bass ? 38 : 24;
    return AddModel(parent, "Body", b,
                    {.turn = {tilt, spot.Side() * yaw, 0}, .material = {.gloss = 0.7F, .emission = 0.3F}});
}

void BuildStand(Object& parent, const DrumSpot& spot) {
    if (spot.kind == DrumKind::Bass) return;
    const bool boom = spot.kind == DrumKind::Cymbal;
    // A drum in front of the drummer stands on the floor below it, the rest from beside them.
    const Vec3 foot = spot.front > 0 ? Vec3(spot.at.x + spot.Side() * 0.12F, 0, -spot.front - 0.08F)
                                     : Vec3(spot.Side() * (boom ? 1.42F : 1.06F), 0, boom ? 0.6F : 0.25F);
    // Coordinates here are metres in the kit's space, not drum radii. The left tom's foot comes to
    // (-0.26, 0, -0.5), with its joint 0.62 above that.
    const Vec3 joint = foot + kUp * (boom ? 1.2F : 0.62F), hub = foot + kUp * 0.24F;
    MeshBuilder b;
    b.Sides(6).Rod(hub, joint, 0.018F, kSilver).Rod(joint, {spot.at, 0.12F - spot.front}, 0.014F, kSilver);
    b.Sphere(joint, 0.04F, spot.color).Sphere(hub, 0.04F, kCharcoal);
    for (const float degrees : {30.F, 150.F, 270.F}) {
        const Vec2 out = shapes::OnCircle(degrees) * 0.18F;
        const Vec3 toe = foot + Vec3(out.x, 0.02F, out.y);
        b.Rod(hub, toe, 0.014F, kSilver).Sphere(toe, 0.028F, kCharcoal);
    }
    AddModel(parent, "Stand", b, {.material = {.gloss = 1, .emission = 0.2F}});
}

// Squashes and rocks the body, each swing smaller and opposite to the last: a cymbal tips by 24,
// -16.8, 9.6 and -4.8 degrees before it rests. The tracks find their target by the name "Body",
// which BuildBody must keep. At 0.8 seconds the clip ends before Drum::Play allows another strike
// to restart it.
AnimationClip StrikeClip(const DrumSpot& spot) {
    const Vec3 rock = spot.kind == DrumKind::Cymbal ? Vec3(24, 0, 16 * spot.Side()) : Vec3(5, 0, 0);
    const Vec3 squash{1.22F, 0.6F, 1.22F}, stretch{0.93F, 1.2F, 0.93F};
    return AnimationClip("strike", 0.8F)
        .Scale("Body", {{0, Vec3(1)}, {0.05F, squash}, {0.18F, stretch}, {0.32F, Vec3(1)}, {0.8F, Vec3(1)}})
        .Turn("Body", {{0, {}},
                       {0.08F, rock},
                       {0.24F, rock * -0.7F},
                       {0.42F, rock * 0.4F},
                       {0.6F, rock * -0.2F},
                       {0.8F, {}}});
}

// Brightens and swells a lit drum, and draws the time that it has left as a ring round it.
class Highlight : public Component {
public:
    Highlight(Drum& drum, MeshRenderer& body, LineRenderer& ring) : drum_(drum), body_(body), ring_(ring) {
        drum.lit.Connect(*this, [this](float interval) { left_ = interval_ = interval; });
    }

    void OnUpdate() override {
        const bool lit = drum_._pulse->IsActive();
        // Counts down in the controller's play time, as Drum::Light waits in it too, so the ring
        // and the light run out together. Below zero it does no harm, since the share is clamped.
        left_ -= GameController_Drums::_instance->PlayDelta();
        // Lights up at a rate of 20 but fades at 5, so a drum answers quickly and dims gently.
        glow_ = Lerp(glow_, lit ? 1.F : 0.F, Approach(lit ? 20 : 5, Time().Delta()));
        body_.color = Mix(kUnlitTint, kWhite, glow_);
        body_.GetMaterial().emission = Lerp(0.3F, 0.8F, glow_);
        // Scales Swell, the body's parent, because the strike clip sets the scale of the body
        // itself.
        body_.object.Parent()->SetLocalScale(1 + 0.1F * glow_);
        if (lit) DrawRing(Clamp01(left_ / interval_));
    }

private:
    // Draws an arc from the top of the circle, with 41 points for 40 steps so that a full share
    // closes it. A share of 0.25 runs from 90 to 180 degrees. With an interval of 5, the ring
    // turns red for the last 1.5 seconds.
    void DrawRing(float share) {
        constexpr int kSteps = 40;
        ring_.points.clear();
        for (int i = 0; i <= kSteps; ++i)
            ring_.points.emplace_back(shapes::OnCircle(90 + 360 * share * i / kSteps) * 1.26F, kSunZ - 0.1F);
        ring_.color = share > 0.3F ? kWhite : kRedLight;
    }

    Drum& drum_;
    MeshRenderer& body_;
    LineRenderer& ring_;
    float interval_ = 1;
    float left_ = 0;
    float glow_ = 0;
};

// A sun behind the drum, and a badge that says whether a hand or a foot strikes it.
Object& BuildPulse(Object& parent, const DrumSpot& spot) {
    // A drum's shell shows on its outer side.
    const float aside = spot.kind == DrumKind::Bass ? 0.4F : spot.kind == DrumKind::Tom ? 0.25F : 0.1F;
    // Starts inactive, which Highlight takes as unlit until Drum::Light switches it on.
    Object& pulse = parent.AddChild("Pulse", kRight * spot.Side() * aside).SetActive(false);
    MeshBuilder sun;
    // A high cymbal's glow stops short of the star bar.
    const float glow = spot.kind == DrumKind::Cymbal ? 2.3F : 2.7F;
    sun.Sides(20).Glow({0, 0, 0.02F}, Vec2(glow), kYellow, kOrange.WithAlpha(0));
    sun.Polygon({}, StarOutline(1.95F, 1.55F, 16), kYellow);
    sun.Polygon({0, 0, -0.02F}, EllipseOutline(Vec2(1.42F)), kInk);
    Object& rays = AddModel(pulse, "Sun", sun, {.at = {0, 0, kSunZ}, .material = {.unlit = true}});
    rays.Add<Spin>(Vec3(0, 0, 40));
    rays.Add<Pulse>(0.07F, 0.5F);

    // The icon is advice only: Drum::OnTriggerEnter accepts a hand or a foot on any drum.
    const char* icon = spot.kind == DrumKind::Bass ? "icons/running-shoe" : "icons/raised-hand-default";
    MeshBuilder disc;
    disc.Polygon({0, 0, 0.04F}, EllipseOutline(Vec2(0.66F)), kWhite);
    disc.Polygon({0, 0, 0.02F}, EllipseOutline(Vec2(0.58F)), kNavy);
    Object& badge = AddModel(
        pulse, "Badge", disc,
        {.at = {spot.Side() * 1.2F, 0.65F, -1.3F}, .material = {.unlit = true}, .castsShadow = false});
    badge.Add<SpriteRenderer>(Sprite(icon).WithHeight(0.88F), 6).flipX = spot.Side() > 0;
    badge.Add<Pulse>(0.12F, 0.5F);
    return pulse;
}

void ConnectEffects(Drum& drum, Object& look, const DrumSpot& spot) {
    // In the kit's space, a quarter of a metre nearer the camera than the drum.
    const Vec3 front{spot.at, -0.25F - spot.front};
    drum.lit.Connect(drum, [&drum](float) { PopIn(*drum._pulse, 1, 0.2F); });
    drum.struck.Connect(drum, [&drum, front, color = spot.color] {
        PlayHit(drum.object, front, 0.4F, Paler(color));
        PlayShockWave(drum.object, front, 0.55F);
        PlayNotes(drum.object, front, 0.5F, Paler(color), 4);
    });
    drum.missed.Connect(drum, [&look, front] {
        PlaySmoke(look, front, 0.25F);
        Shake(look, 0.03F, 0.4F);
    });
}

}  // namespace

void DressDrum(Drum& drum, const DrumSpot& spot) {
    // Goes on the drum's parent, so it keeps still when the look swells or shakes.
    BuildStand(*drum.object.Parent(), spot);
    Object& look =
        drum.object.AddChild("Look").SetLocalScale(spot.radius * (spot.kind == DrumKind::Tom ? kTomLook : 1));
    Object& swell = look.AddChild("Swell");
    auto& body = BuildBody(swell, spot).Require<MeshRenderer>();
    drum._animName = "strike";
    drum._anim = swell.Add<Animator>();
    drum._anim->AddState(AnimationClip("idle", 1)).AddState(StrikeClip(spot));
    drum._pulse = BuildPulse(look, spot);
    // Sits on the pulse rather than on the sun, so it hides with the light but does not spin with
    // the rays.
    auto& ring = drum._pulse->Add<LineRenderer>(std::vector<Vec3>{}, 0.035F);
    ring.worldSpace = false;
    ring.sortingOrder = 5;
    look.Add<Highlight>(drum, body, ring);
    ConnectEffects(drum, look, spot);
}

}  // namespace trellis::DrumsGame
