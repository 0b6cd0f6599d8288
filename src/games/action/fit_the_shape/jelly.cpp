/*
 * Draws the block as a soft body and answers its touches with sound, particles and camera shake.
 * PlayerLogic decides the shape; Jelly follows it on a spring, so what is seen lags and overshoots
 * what the colliders use. DressPlayer builds the parts, connects them to the touched and jumped
 * events, and gives PlayerLogic the two path objects that LayPath moves.
 */
#include "art/effects.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "games/action/fit_the_shape/looks.h"
#include "games/action/fit_the_shape/player_logic.h"

namespace trellis::ShiftTheShape {
namespace {

using namespace art;

// Critical damping would be about 41 for this stiffness. At 17 the shape swings past its target
// before it settles.
constexpr float kStiffness = 420;
constexpr float kDamping = 17;
// A longer frame counts as this much, since the spring's integration diverges with steps above
// about 0.065 seconds.
constexpr float kLongestStep = 0.03F;

// Springs after the block's shape, and keeps the face and the path in step with it.
class Jelly : public Component {
public:
    Jelly(PlayerLogic& player, Object& body, Object& face, Object& guide)
        : player_(player), body_(body), face_(face), guide_(guide) {}

    void OnLateUpdate() override {
        const float seconds = std::min(Time().Delta(), kLongestStep);
        speed_ += ((player_.scaleDelat - shape_) * kStiffness - speed_ * kDamping) * seconds;
        // A little past PlayerLogic's 1.5, which leaves room for overshoot while the width stays
        // at 0.37 or more.
        shape_ = Clamp(shape_ + speed_ * seconds, -1.6F, 1.6F);
        const float breath = 0.03F * static_cast<float>(std::sin(Time().Now() * 7));
        const Vec2 size{2 - shape_ - breath, 2 + shape_ + breath};
        body_.SetLocalScale({size / 2.F, 1});
        // At rest the face sits at 1.2 with scale 1. At shape 1.5 the body is only 0.5 wide, and
        // the face shrinks to about 0.29 to stay on it.
        face_.SetLocalPosition({0, size.y * 0.6F, -0.5F})
            .SetLocalScale(std::min({size.x / 1.7F, size.y / 1.3F, 1.F}));
        guide_.SetLocalScale({size, 1});
    }

    // Leaves scaleDelat alone, so the collider keeps its shape. From rest, -22 flattens the jelly
    // by about 0.6 and 7 stretches it by about 0.2.
    void Wobble(float strength) { speed_ += strength; }

private:
    PlayerLogic& player_;
    Object& body_;
    Object& face_;
    Object& guide_;
    float shape_ = 0;
    float speed_ = 0;
};

Object& BuildBody(Object& parent) {
    MeshBuilder b;
    b.Sides(16).RoundedBox({0, 1, 0}, {2, 2, 1}, 0.3F, {kPinkDark, Paler(kPink, 0.2F)});
    return AddModel(parent, "Body", b, {.material = {.gloss = 1, .emission = 0.25F}});
}

Object& BuildFace(Object& parent) {
    MeshBuilder b;
    for (const float side : {-1.F, 1.F}) {
        b.Ellipsoid({side * 0.36F, 0.1F, 0}, {0.25F, 0.3F, 0.08F}, kWhite);
        b.Ellipsoid({side * 0.33F, 0.09F, -0.06F}, {0.135F, 0.17F, 0.05F}, kInk);
        b.Sphere({side * 0.33F + 0.05F, 0.16F, -0.1F}, 0.04F, kWhite);
        b.Ellipsoid({side * 0.6F, -0.28F, 0}, {0.14F, 0.09F, 0.03F}, kPinkLight);
    }
    b.Dome({0, -0.28F, 0}, {0.22F, 0.22F, 0.05F}, kInk, {0, 0, 180});
    return AddModel(parent, "Face", b, {.material = {.emission = 0.3F}, .castsShadow = false});
}

// A strip as wide as the block, and the block's outline at its end.
Object& BuildGuide(PlayerLogic& player) {
    // On the player and not on Lift, so the path stays down during a jump, 0.02 above the track.
    Object& guide = player.object.AddChild("Guide", {0, -0.98F, 0});
    const ModelOptions glass{.material = {.color = kPink.WithAlpha(0.22F), .unlit = true},
                             .castsShadow = false};
    player.showPath = AddModel(guide, "Path", MeshBuilder().Quad({}, {1, 1}, kWhite), glass);
    player.showPathEndBox =
        AddModel(guide, "PathEnd", MeshBuilder().Box({0, 0.5F, 0}, {1, 1, 0.1F}, kWhite), glass);
    player.showPathEndBox->SetLocalPosition({0, 0, 75});
    return guide;
}

void Answer(Jelly& jelly, Object& camera, const Object& touched) {
    const Vec3 at = jelly.object.Position() + kUp * 1.4F;
    if (touched.tag == "Obstacle") {
        PlaySound(jelly, sound::kWoodBreak);
        PlayHit(jelly.object, at, 2.4F, kRed);
        for (const float x : {-2.5F, 0.F, 2.5F}) PlaySmoke(jelly.object, at + Vec3(x, 0.5F, 1), 2, kCream);
        Shake(camera, 0.2F);
        return jelly.Wobble(-22);
    }
    const bool gem = touched.tag == "Fruit";
    PlaySound(jelly, gem ? sound::kGem : sound::kWhoosh);
    // The points show once, as the HUD's marker beside the score.
    PlaySparkles(jelly.object, at + kUp * 0.6F, 2.2F, gem ? kTealLight : kYellow);
    jelly.Wobble(7);
}

}  // namespace

void DressPlayer(PlayerLogic& player, Object& camera) {
    // Hangs from Lift beside the cube, so it jumps with the block but does not take on the cube's
    // scale. The -1 puts its foot where the block's is.
    Object& root = player.cube->Parent()->AddChild("Jelly", {0, -1, 0});
    Object& body = BuildBody(root);
    Object& face = BuildFace(root);
    auto& jelly = root.Add<Jelly>(player, body, face, BuildGuide(player));
    player.cube->Require<CubeCollisionDetection>().touched.Connect(
        jelly, [&jelly, &camera](const Object& touched) { Answer(jelly, camera, touched); });
    player.jumped.Connect(jelly, [&jelly] {
        PlaySound(jelly, sound::kBoing);
        PlayDust(jelly.object, jelly.object.Position(), 1.6F);
    });
}

}  // namespace trellis::ShiftTheShape
