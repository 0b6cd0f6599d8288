/*
 * Builds the catwalk around the game and the puppet that copies the player. The puppet has no
 * skeleton: in each late update its separate parts are laid between the player's points, and
 * AddBehindPlane sets it further back without shifting it in the picture. Both the puppet and the
 * photo cameras listen to the controller's `checked` event, so they react to the early comparisons
 * of a long card as well as to its last.
 */
#include "games/action/pose_match/stage.h"

#include "art/crowd.h"
#include "art/curves.h"
#include "art/effects.h"
#include "art/figure/anatomy.h"
#include "art/figure/wardrobe.h"
#include "art/landscape.h"
#include "art/model.h"
#include "art/props.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace trellis::PoseGame {
namespace {

using namespace art;

constexpr float kMetre = 5;
// The ground lies at -5.5 - 0.8 - 0.5 = -6.8, so that catwalk and podium stacked on it bring the
// podium's top to -5.5.
constexpr float kPodiumTop = -5.5F, kPodiumHeight = 0.8F, kCatwalkHeight = 0.5F;
constexpr float kPuppetScale = 5.4F, kHeadScale = 3.9F;
const Vec3 kLens{0, 6, -1.2F};

class Puppet : public Component {
public:
    // Copies the handles of the points, so game.bodyPoints must be filled before the puppet is
    // built, as BuildPlayer does.
    explicit Puppet(GameController_PoseGame& game)
        : points_(game.bodyPoints), meshes_(GetWorld().Use<Wardrobe>().MeshesOf(ReadyLook(0))) {
        head_ = AddPart(meshes_->head);
        face_ = head_->Require<MeshRenderer>().AddPart(meshes_->faces[0], kPaintwork);
        chest_ = AddPart(meshes_->chest);
        hips_ = AddPart(meshes_->hips);
        for (const auto [shoulder, elbow, wrist] : {std::array{kLeftShoulder, kLeftElbow, kLeftWrist},
                                                    std::array{kRightShoulder, kRightElbow, kRightWrist}}) {
            bones_.push_back({AddPart(meshes_->upperArm), shoulder, elbow, anatomy::kUpperArm});
            bones_.push_back(
                {AddPart(meshes_->forearm), elbow, wrist, anatomy::kForearm, AddPart(meshes_->hand)});
        }
        for (const auto [hip, knee, ankle] :
             {std::array{kLeftHip, kLeftKnee, kLeftAnkle}, std::array{kRightHip, kRightKnee, kRightAnkle}}) {
            bones_.push_back({AddPart(meshes_->thigh), hip, knee, anatomy::kThigh});
            bones_.push_back({AddPart(meshes_->shin), knee, ankle, anatomy::kShin, AddPart(meshes_->shoe)});
        }
    }

    // The mood's value is the index of its face, so the enum and the face meshes must keep the
    // same order.
    void Show(Mood mood) { face_->SetMesh(meshes_->faces[static_cast<int>(mood)], 1); }

    void OnLateUpdate() override {
        for (const Bone& bone : bones_) {
            Hang(*bone.part, At(bone.from), At(bone.to) - At(bone.from), bone.length);
            if (bone.tip)
                bone.tip->SetLocalPosition(At(bone.to)).SetLocalRotation(bone.part->LocalRotation());
        }
        const Vec3 neck = (At(kLeftShoulder) + At(kRightShoulder)) / 2.F;
        const Vec3 pelvis = (At(kLeftHip) + At(kRightHip)) / 2.F;
        // The waist lies a fifth of the way up from pelvis to neck. On a trunk 3 units long the
        // chest is fitted to the upper 2.4 and the hips to a length of 0.6.
        const Vec3 waist = Lerp(pelvis, neck, 0.2F);
        Hang(*chest_, waist, waist - neck, anatomy::kShoulder.y);
        Hang(*hips_, Lerp(pelvis, neck, 0.08F), (pelvis - neck) * 0.2F, anatomy::kWaist.y * 1.3F);
        // The head is not stretched: it slides 0.42 from its point towards the neck and tilts
        // along the line between them.
        const Vec3 up = Normalized(At(kHead) - neck);
        head_->SetLocalPosition(At(kHead) - up * 0.42F)
            .SetLocalRotation(Upright(up))
            .SetLocalScale(kHeadScale);
    }

private:
    struct Bone {
        Handle<Object> part;
        Point from, to;
        float length;        // Of the part as it is made.
        Handle<Object> tip;  // A hand or a shoe.
    };

    static inline const Material kPaintwork{.gloss = 0.2F, .emission = 0.3F};

    // Facing the camera.
    static Quat Upright(Vec3 up) {
        // Turns the part about to face the camera, then rolls it in the picture plane. Only x and
        // y of `up` count, so a limb that points at the camera is not tipped in depth. An `up` of
        // (1, 0, 0) gives a roll of -90 degrees.
        return Euler(0, 0, std::atan2(-up.x, up.y) * kRadToDeg) * Euler(0, 180, 0);
    }

    static void Hang(Object& part, Vec3 at, Vec3 down, float length) {
        // Fits the part to the distance between its points, but never below the length it was made
        // with. A part made 0.3 long is stretched 5 times over a distance of 1.5; at 0.15 the
        // factor would be 0.5 and is held at 1, so a foreshortened limb does not shrink to
        // nothing.
        const float stretch = std::max(glm::length(down) / length, 1.F);
        part.SetLocalPosition(at)
            .SetLocalRotation(Upright(-down))
            .SetLocalScale({kPuppetScale, stretch, kPuppetScale});
    }

    Object& AddPart(const MeshPtr& mesh) {
        // Hands and shoes keep this scale, as only their position and rotation are set later; the
        // other parts get a new one in each late update.
        Object& part = AddModel(object, "Part", mesh, {.scale = kPuppetScale, .material = kPaintwork});
        part.Require<MeshRenderer>().receiveShadows = false;
        return part;
    }

    // A world position, which the callers use as a local one. The puppet's own offset and scale
    // then carry it back along the line of sight.
    Vec3 At(Point point) const { return points_[point]->Position(); }

    PerPoint<Handle<Object>> points_;
    std::shared_ptr<const FigureMeshes> meshes_;
    std::vector<Bone> bones_;
    Handle<Object> head_, chest_, hips_;
    Handle<MeshRenderer> face_;
};

void BuildRunway(Object& ground) {
    constexpr float kHalfWidth = 7, kNear = -7, kFar = 44;
    MeshBuilder b;
    b.BevelBox({0, kCatwalkHeight / 2, (kNear + kFar) / 2}, {2 * kHalfWidth, kCatwalkHeight, kFar - kNear},
               0.2F, kCream);
    // Raised by 0.02, so that the carpet does not flicker against the catwalk's top.
    b.Quad({0, kCatwalkHeight + 0.02F, (kNear + kFar) / 2}, {2 * kHalfWidth - 2.4F, kFar - kNear - 0.4F},
           kPinkDark);
    b.Extrude({0, kCatwalkHeight + kPodiumHeight / 2, 0.4F}, RoundedRectOutline({8.4F, 4.4F}, 2),
              kPodiumHeight, 0.15F, Shaded(kYellow), {90, 0, 0});
    // From -6 in steps of 3.5 the last pair of domes lands at 43, just short of the far end.
    for (float z = kNear + 1; z < kFar; z += 3.5F) {
        for (const float side : {-1.F, 1.F})
            b.Sides(8).Dome({side * (kHalfWidth - 0.6F), kCatwalkHeight, z}, Vec3(0.35F), kGold);
    }
    AddModel(ground, "Runway", b, {.castsShadow = false});

    MeshBuilder dressing;
    for (const float side : {-1.F, 1.F})
        AddBalloons(dressing, {.at = {side * 13, 0, kFar}, .scale = kMetre, .sides = 8});
    AddModel(ground, "Dressing", dressing, {.castsShadow = false});
}

Object& BuildPhotoCamera(Object& ground, float side, Color color) {
    MeshBuilder b;
    b.Sides(6);
    for (const float yaw : {0.F, 120.F, 240.F})
        b.Rod(Euler(0, yaw, 0) * kForward * 1.6F, {0, 4.2F, 0}, 0.16F, kWood);
    b.BevelBox({0, 4.9F, 0}, {2.6F, 1.8F, 1.3F}, 0.25F, Shaded(color));
    b.Sides(14).Cylinder({0, 4.9F, -0.6F}, 0.7F, 0.6F, kCream, {-90, 0, 0});
    b.Glow({0, 4.9F, -1.22F}, Vec2(0.52F), kBlueLight, kInk);
    b.BevelBox({0, 6.15F, -0.1F}, {1.1F, 0.7F, 0.7F}, 0.12F, kYellowLight);
    // At the catwalk's far end, between the likeness and the cards that come beside it, turned to it.
    return AddModel(ground, "PhotoCamera", b, {.at = {side * 11, 0, 38}, .turn = {0, side * 10, 0}});
}

}  // namespace

// Scales the child about the camera's position, so that each point slides along its own line of
// sight: it looks unmoved and unchanged in size, but what lay at z = 0 now lies at `depth`. With a
// camera at z = -30, a depth of 3 would give a scale of 1.1 and an offset of 3 in z. This holds
// only while the parent itself is neither moved, turned nor scaled.
Object& AddBehindPlane(Object& parent, std::string name, float depth) {
    const float scale = 1 - depth / kCameraPosition.z;
    return parent.AddChild(std::move(name), kCameraPosition * (1 - scale)).SetLocalScale(scale);
}

void BuildCatwalk(Object& scene, GameController_PoseGame& game) {
    Object& ground = scene.AddChild("Ground", {0, kPodiumTop - kPodiumHeight - kCatwalkHeight, 0});
    BuildLandscape(ground, Theme::Blossom, {.centre = {0, 40}, .clear = {96, 150}, .scale = kMetre});
    BuildRunway(ground);
    for (const float side : {-1.F, 1.F}) {
        BuildStand(ground, {.at = {side * 30, 0, 44},
                            .yaw = side * 55,
                            .length = 30,
                            .rows = 2,
                            .scale = 4,
                            .color = kPurple,
                            .seed = side < 0 ? 1U : 2U});
        Object& camera = BuildPhotoCamera(ground, side, side < 0 ? kTeal : kRed);
        // The point is in the photo camera's own space, so the flash follows the way that camera
        // is placed and turned.
        game.checked.Connect(
            camera, [&camera](int, int) { PlayHit(camera, camera.TransformPoint(kLens), 3, kWhite); });
    }
}

void BuildPuppet(Object& scene, GameController_PoseGame& game) {
    auto& puppet = AddBehindPlane(scene, "Puppet", 1.2F).Add<Puppet>(game);
    game.checked.Connect(puppet, [&puppet](int points, int most) {
        // Drops the return to Happy still waiting from an earlier comparison. Those of a long card
        // come half a second apart, and the old timer would cut the new mood short.
        puppet.StopAllSequences();
        // Exactly half is not enough: 3 points of 6 startle the puppet, 4 please it.
        puppet.Show(2 * points > most ? Mood::Joyful : Mood::Startled);
        puppet.After(Seconds(2), [&puppet] { puppet.Show(Mood::Happy); });
    });
}

}  // namespace trellis::PoseGame
