/*
 * Builds the visible bird from simple solids and sets it in motion. BuildBirdModel hangs a trunk
 * under the bird's body, BuildWing adds a two-part wing on either side, and their swings, the
 * trunk's heave and a sound signal go into one looping clip. The clip finds its parts by object
 * name, so a renamed part must be renamed in its track too. Gliding then turns the whole model to
 * follow the bird's state and drives the flap and wind sounds.
 */
#include "games/riding/sky_flight/bird.h"

#include "art/effects.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"

namespace trellis::SkyFlight {
namespace {

using namespace art;

// At animator speed 1 the wings keep time with arms that beat one and a half times a second.
constexpr float kBeatSeconds = 0.67F;
// Also the distance from the shoulder to the joint where BuildWing hangs the outer wing, so mesh
// and joint move together.
constexpr float kInnerWing = 0.62F;
constexpr float kOuterWing = 0.85F;
const Material kFeathers{.gloss = 0.25F, .emission = 0.35F};

// The bird banks in the tracker's jittery steps: this draws it gliding between them, and sounds its flight.
class Gliding : public Component {
public:
    Gliding(Seagul& bird, Animator& wings) : bird_(bird) {
        // The clip sends a single signal, so its name is ignored. Below the audible beat the wings
        // hardly move, and a flap would sound out of place.
        wings.signalled.Connect(*this, [this](const std::string&) {
            if (bird_.animSpeed > kAudibleBeat) PlaySound(*this, sound::kWingFlap, {.volume = 0.6F});
        });
    }

    void OnLateUpdate() override {
        bank_ = Lerp(bank_, bird_.bodyAngle, Approach(kBankRate, Time().Delta()));
        // Built from the bird's own rotation, with just the pitch taken from body, so the
        // unsmoothed bank does not show. A bank of 20 gives a yaw of 8 and a roll of -20.
        object.SetRotation(bird_.object.Rotation() * Euler(bird_.body->LocalEuler().x, bank_ * 0.4F, -bank_));
        // Half of the full wind speed, 3.5, gives a volume of 0.3; from 7 upwards it stays at 0.6.
        wind_.volume = 0.6F * Clamp01(bird_.moveSpeed / kFullWindSpeed);
    }

private:
    static constexpr float kBankRate = 9;
    static constexpr float kAudibleBeat = 0.2F;
    static constexpr float kFullWindSpeed = 7;

    Seagul& bird_;
    AudioSource& wind_ = AddLoop(object, sound::kWind, {.volume = 0});
    float bank_ = 0;
};

// It lies flat, and runs from `root` at this yaw.
void AddFeather(MeshBuilder& b, Vec3 root, float yaw, float length, float width, Color color) {
    const auto scope = b.Push({.at = root, .turn = {0, yaw, 0}, .sides = 8});
    // Centred half a length ahead, so that one end rests on the root and the yaw swings the
    // feather about it. A yaw of 180 points it at the tail.
    b.Ellipsoid({0, 0, length / 2}, {width / 2, 0.03F, length / 2}, color);
}

MeshPtr TrunkMesh(const Plumage& plumage) {
    MeshBuilder b;
    b.Sides(14).Limb({0, 0, -0.55F}, {0, 0, 0.12F}, 0.13F, 0.31F, Shaded(plumage.body, 0.15F));
    b.Limb({0, 0.06F, 0.2F}, {0, 0.3F, 0.52F}, 0.22F, 0.17F, plumage.body);
    b.Sphere({0, 0.38F, 0.58F}, 0.24F, plumage.body);
    b.Ellipsoid({0, 0.18F, -0.08F}, {0.22F, 0.13F, 0.4F}, plumage.wing, {-12, 0, 0});
    b.Sides(8).Limb({0, 0.35F, 0.78F}, {0, 0.3F, 1.08F}, 0.09F, 0.03F, plumage.beak);
    for (const float side : {-1.F, 1.F}) {
        b.Sphere({side * 0.19F, 0.45F, 0.66F}, 0.055F, kInk);
        b.Ellipsoid({side * 0.15F, -0.2F, -0.5F}, {0.08F, 0.04F, 0.2F}, plumage.beak, {0, side * -14, 0});
    }
    // Five feathers fan out in steps of 15 degrees, from 150 to 210. The outermost are 16 percent
    // shorter and lie slightly lower, which keeps overlapping feathers from sharing one plane.
    for (const float fan : {-2.F, -1.F, 0.F, 1.F, 2.F}) {
        const float length = plumage.tailLength * (1 - 0.08F * std::abs(fan));
        const Vec3 root{0, 0.06F - 0.012F * std::abs(fan), -0.45F};
        AddFeather(b, root, 180 + fan * 15, length, 0.2F, fan == 0 ? plumage.body : plumage.feathers);
        // A second feather just beneath, longer by 0.12, so that its end shows past the first as a
        // coloured tip.
        AddFeather(b, root - kUp * 0.02F, 180 + fan * 15, length + 0.12F, 0.2F, plumage.tips);
    }
    if (plumage.crest) {
        for (const float back : {0.F, 0.1F, 0.2F})
            b.Limb({0, 0.55F, 0.6F - back}, {0, 0.82F - back, 0.5F - 2 * back}, 0.03F, 0.06F, plumage.wing);
    } else {
        // A bird without a crest wears a red scarf instead: a ring round the neck and two tails
        // blowing back.
        b.Sides(12).Torus({0, 0.2F, 0.38F}, 0.21F, 0.065F, kRed, {50, 0, 0});
        for (const float yaw : {160.F, 195.F}) AddFeather(b, {0, 0.38F, 0.27F}, yaw, 0.42F, 0.15F, kRed);
    }
    return b.Build();
}

MeshPtr InnerWingMesh(const Plumage& plumage, float side) {
    MeshBuilder b;
    // The wing is modelled for the right side; a stretch of -1 along x mirrors it for the left.
    const auto scope = b.Push({.stretch = {side, 1, 1}, .sides = 10});
    b.Ellipsoid({kInnerWing / 2, 0, 0}, {kInnerWing * 0.72F, 0.08F, 0.27F}, plumage.wing);
    for (const float x : {0.08F, 0.25F, 0.42F, 0.59F})
        AddFeather(b, {x, -0.01F, 0.05F}, 176, 0.55F, 0.22F, plumage.feathers);
    return b.Build();
}

MeshPtr OuterWingMesh(const Plumage& plumage, float side) {
    MeshBuilder b;
    const auto scope = b.Push({.stretch = {side, 1, 1}, .sides = 10});
    b.Ellipsoid({0.22F, 0, 0}, {0.36F, 0.065F, 0.23F}, plumage.wing, {0, 10, 0});
    // The feathers turn from nearly straight out, at 100 degrees, to nearly straight back, at 164,
    // while shortening from 0.73 to 0.57.
    for (const float i : {0.F, 1.F, 2.F, 3.F, 4.F}) {
        AddFeather(b, {0.26F - 0.055F * i, -0.004F * i, 0.07F}, 100 + 16 * i, kOuterWing - 0.12F - 0.04F * i,
                   0.2F, i < 3 ? plumage.tips : plumage.feathers);
    }
    return b.Build();
}

void BuildWing(Object& trunk, AnimationClip& beat, const Plumage& plumage, float side) {
    const std::string name = side < 0 ? "Left" : "Right";
    Object& inner = AddModel(trunk, name + "Wing", InnerWingMesh(plumage, side),
                             {.at = {side * 0.18F, 0.14F, 0.08F}, .material = kFeathers});
    // A child of the inner wing, so its swing adds to the inner one's.
    Object& outer = AddModel(inner, name + "Tip", OuterWingMesh(plumage, side),
                             {.at = {side * kInnerWing, 0, 0}, .material = kFeathers});
    AddTrail(outer.AddChild("Streamer", {side * kOuterWing, 0, -0.1F}), 0.04F, kWhite, 0.45F);
    // Takes the angles at four quarters of a beat. The fifth key wraps round to the first angle,
    // so the loop closes without a jerk, and side mirrors the swing.
    const auto swing = [&](const Object& part, std::array<float, 4> degrees) {
        std::vector<AnimationClip::Key> keys;
        for (int i = 0; i <= 4; ++i)
            keys.push_back({kBeatSeconds * static_cast<float>(i) / 4, {0, 0, side * degrees[i % 4]}});
        beat.Turn(part.name, keys);
    };
    swing(inner, {14, 40, 6, -24});
    // The tip peaks at half a beat, a quarter later than the inner wing, so it seems to trail
    // through the air.
    swing(outer, {-24, -6, 20, -10});
}

}  // namespace

Object& BuildBirdModel(Seagul& bird, const Plumage& plumage) {
    Object& model = bird.body->AddChild("Model").SetActive(false);
    Object& trunk = AddModel(model, "Trunk", TrunkMesh(plumage), {.turn = {-8, 0, 0}, .material = kFeathers});
    AnimationClip beat("beat", kBeatSeconds, Wrap::Loop);
    for (const float side : {-1.F, 1.F}) BuildWing(trunk, beat, plumage, side);
    // The trunk is lowest when the inner wings are highest, and highest when they are lowest, as
    // if the beat carried it.
    beat.Move(
        "Trunk",
        {{0, {}}, {kBeatSeconds / 4, kUp * -0.07F}, {kBeatSeconds * 0.75F, kUp * 0.07F}, {kBeatSeconds, {}}});
    // At about 0.23 seconds, shortly after the wings have passed their peak at a quarter of the
    // beat.
    beat.Signal(kBeatSeconds * 0.35F, "downstroke");
    // Runs after the trunk and both wings have been added, since it reaches just the parts that
    // exist by now.
    for (MeshRenderer* part : model.GetAllInChildren<MeshRenderer>()) part->receiveShadows = false;

    auto& wings = model.Add<Animator>();
    wings.AddState(beat);
    model.Add<Gliding>(bird, wings);
    model.Add<Bob>(kUp * 0.06F, 2.6F);
    return model;
}

}  // namespace trellis::SkyFlight
