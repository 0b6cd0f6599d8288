/*
 * Builds the figure's tree of joints, dresses it in meshes from the shared wardrobe and drives it
 * through an animator. The constructor needs its order: joints first, then the look that hangs
 * meshes on them, then the animator and its rest state. Moves become animator states, and the
 * first entry of restAndFlagStates_ is the rest that they return to. Each late update then blends
 * the mimicked player over the joints, picks the face for the mood and blink, and swings the
 * ponytail from the resulting pose.
 */
#include "art/figure/figure.h"

#include "art/figure/meshes.h"
#include "art/figure/wardrobe.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace trellis::art {
namespace {

using namespace anatomy;

constexpr float kBlinkSeconds = 0.12F;
/// Per second: quick enough to feel attached to the player, slow enough to join up the tracker's updates.
constexpr float kMimicRate = 22, kMimicFadeRate = 4;
constexpr float kGripTilt = 32;
/// The faint glow keeps a face warm and readable when it is turned from the sun.
const Material kPaintwork{.gloss = 0.2F, .emission = 0.22F};

/// Gives the joint this mesh in place of any that it has.
MeshRenderer& Wear(Object& joint, const MeshPtr& mesh) {
    if (auto* renderer = joint.Get<MeshRenderer>()) {
        renderer->SetMesh(mesh);
        return *renderer;
    }
    auto& renderer = joint.Add<MeshRenderer>(mesh, kPaintwork);
    // At a shadow map's grain, the shadows of its own parts would only blotch it.
    renderer.receiveShadows = false;
    return renderer;
}

}  // namespace

// The blink generator is seeded with the world's object count, which grows as figures are built,
// so that a crowd does not blink in step.
Figure::Figure(const FigureOptions& options)
    : restAndFlagStates_{options.rest.name}, blinkRandom_(GetWorld().ObjectCount()) {
    BuildJoints();
    SetLook(options.look);
    animator = object.Add<Animator>();
    // Connected before the first step, so that a mood signalled as the rest clip starts is heard.
    // Signals that name no mood leave it unchanged.
    animator->signalled.Connect(*this, [this](const std::string& signal) {
        for (int index = 0; index < kMoodCount; ++index) {
            if (signal == MoodSignal(static_cast<Mood>(index))) mood = static_cast<Mood>(index);
        }
    });
    animator->AddState(options.rest);
    animator->Step(0);
    untilBlink_ = blinkRandom_.Range(1.F, 4.F);
}

void Figure::BuildJoints() {
    hips = object.AddChild(kHipsName, kHips);
    chest = hips->AddChild(kChestName, kWaist);
    head = chest->AddChild(kHeadName, kNeck);
    // Has no mesh until SetLook ends by calling UpdateFace, which looks at this renderer's first
    // part.
    face_ = head->AddChild("Face").Add<MeshRenderer>(MeshPtr(), kPaintwork);
    face_->castShadows = face_->receiveShadows = false;
    ponytail_ = head->AddChild("Ponytail", figure_mesh::PonytailRoot());
    left = BuildSide(0);
    right = BuildSide(1);
}

Figure::Side Figure::BuildSide(int index) {
    const SideNames& names = kSideNames[index];
    // The anatomy gives places for the right side, so the left only negates x: its shoulder is at
    // -0.19.
    const Vec3 flip{Outward(index), 1, 1};
    Side side;
    side.upperArm = chest->AddChild(names.upperArm, kShoulder * flip);
    side.forearm = side.upperArm->AddChild(names.forearm, -kUp * kUpperArm);
    side.hand = side.forearm->AddChild(names.hand, -kUp * kForearm);
    side.thigh = hips->AddChild(names.thigh, kHipSocket * flip);
    side.shin = side.thigh->AddChild(names.shin, -kUp * kThigh);
    side.foot = side.shin->AddChild(names.foot, -kUp * kShin);

    const Vec3 along = AngleAxis(-kGripTilt, kRight) * -kUp;
    // The butt lies 0.09 back along the handle, so that the handle passes through the palm. The
    // rotation below sets the prop's y along the handle and its z towards the other hand.
    side.grip = side.hand->AddChild("Grip", kPalm - along * 0.09F);
    side.grip->SetLocalRotation(LookRotation(-kRight * flip, along));
    return side;
}

void Figure::SetLook(const Look& look) {
    meshes_ = GetWorld().Use<Wardrobe>().MeshesOf(look);
    Wear(*hips, meshes_->hips);
    Wear(*chest, meshes_->chest);
    Wear(*head, meshes_->head);
    for (const Side* side : {&left, &right}) {
        Wear(*side->upperArm, meshes_->upperArm);
        Wear(*side->forearm, meshes_->forearm);
        Wear(*side->hand, meshes_->hand);
        Wear(*side->thigh, meshes_->thigh);
        Wear(*side->shin, meshes_->shin);
        Wear(*side->foot, meshes_->shoe);
    }
    ponytail_->SetActive(meshes_->ponytail != nullptr);
    if (meshes_->ponytail) Wear(*ponytail_, meshes_->ponytail);
    // The face still belongs to the old look. Zero seconds swaps it without bringing the next
    // blink nearer.
    UpdateFace(0);
}

// Later moves can interrupt earlier ones but not the reverse. After While("run") and While("hit"),
// there are ways from rest to both and from run to hit; when hit is cleared the figure goes to
// rest, and from there back to run if that flag is still set.
Figure& Figure::While(const std::string& flag, const AnimationClip& move) {
    // A stroke must answer at once; a gait can ease in.
    const float fadeIn = move.wrap == Wrap::Once ? 0.07F : 0.14F;
    animator->AddState(move, {.name = flag});
    for (const std::string& from : restAndFlagStates_) {
        animator->AddTransition({.from = from, .to = flag, .when = {when::On(flag)}, .fade = fadeIn});
    }
    animator->AddTransition(
        {.from = flag, .to = restAndFlagStates_[0], .when = {when::Off(flag)}, .fade = 0.2F});
    // Added after the loop, so that the state gets no transition to itself.
    restAndFlagStates_.push_back(flag);
    return *this;
}

// The state is kept out of restAndFlagStates_, so moves added by While have no transition out of
// it and do not cut it short.
Figure& Figure::AddOnce(const AnimationClip& move, const std::string& state) {
    const std::string& name = state.empty() ? move.name : state;
    animator->AddState(move, {.name = name})
        .AddTransition({.from = name, .to = restAndFlagStates_[0], .exitTime = 1, .fade = 0.2F});
    return *this;
}

void Figure::Play(const AnimationClip& move, float fade) {
    if (!animator->HasState(move.name)) animator->AddState(move);
    // A looping move that is already current carries on, so repeated calls do not restart it; a
    // stroke starts afresh each time.
    if (move.wrap == Wrap::Once || animator->CurrentState() != move.name)
        animator->CrossFade(move.name, fade);
}

void Figure::PlayOnce(const AnimationClip& move, float fade) {
    if (!animator->HasState(move.name)) AddOnce(move);
    animator->CrossFade(move.name, fade);
}

void Figure::Rest(float fade) {
    if (animator->CurrentState() != restAndFlagStates_[0]) animator->CrossFade(restAndFlagStates_[0], fade);
}

void Figure::Mimic(const BodyPose& body, const MimicOptions& options) {
    // One bad point drops the whole pose. A NaN let into smoothBody_ would stay there, as each
    // frame blends from the last.
    if (!std::ranges::all_of(body, [](Vec2 point) { return IsFinite(Vec3(point, 0)); })) return;
    // With nothing showing yet, start at the player's pose instead of gliding over from wherever
    // the last session ended.
    if (mimicWeight_ == 0) smoothBody_ = body;
    latestBody_ = body;
    mimicOptions_ = options;
    mimicking_ = true;
}

IkGoal& Figure::Pin(const Handle<Object>& handOrFoot, Object& target) {
    // Whatever is not one of this figure's hands counts as a foot, as knees fold the opposite way
    // to elbows.
    const bool isHand = handOrFoot == left.hand || handOrFoot == right.hand;
    return animator->AddGoal({.end = handOrFoot, .target = target, .fold = isHand ? -1.F : 1.F});
}

void Figure::OnLateUpdate() {
    // Must come before the ponytail, which reads the hips, chest and head rotations that this may
    // change.
    FollowBody(Time().RealDelta());
    UpdateFace(Time().RealDelta());
    if (ponytail_->IsActive()) SwingPonytail(Time().Delta());
}

void Figure::FollowBody(float seconds) {
    // At 4 per second a full fade takes a quarter of a second. After StopMimicking the last pose
    // goes on being blended in until the weight is back to 0.
    mimicWeight_ = MoveTowards(mimicWeight_, mimicking_ ? 1.F : 0.F, kMimicFadeRate * seconds);
    if (mimicWeight_ == 0) return;
    const float step = Approach(kMimicRate, seconds);
    for (int i = 0; i < kBodyPointCount; ++i) smoothBody_[i] = Lerp(smoothBody_[i], latestBody_[i], step);

    const Pose pose = PoseOfBody(smoothBody_, mimicOptions_);
    const JointRotations rotations(pose);
    const auto turn = [this](const Handle<Object>& joint, Quat rotation) {
        joint->SetLocalRotation(Slerp(joint->LocalRotation(), rotation, mimicWeight_));
    };
    turn(chest, rotations.chest);
    turn(head, rotations.head);
    for (const auto& [side, wanted] : {std::pair{&left, rotations.sides[0]}, {&right, rotations.sides[1]}}) {
        turn(side->upperArm, wanted.upperArm);
        turn(side->forearm, wanted.forearm);
        turn(side->hand, wanted.hand);
        if (!mimicOptions_.legs) continue;
        turn(side->thigh, wanted.thigh);
        turn(side->shin, wanted.shin);
        turn(side->foot, wanted.foot);
    }
    // Without legs the hips keep the animator's place and rotation, so its leg movement still fits
    // them.
    if (!mimicOptions_.legs) return;
    turn(hips, rotations.hips);
    hips->SetLocalPosition(Lerp(hips->LocalPosition(), kHips + pose.shift, mimicWeight_));
}

void Figure::UpdateFace(float seconds) {
    untilBlink_ -= seconds;
    // The eyes are shut while the count is between 0 and -0.12. From 0.05, a step of 0.1 s gives
    // -0.05 and shuts them; another gives -0.15, which draws a new wait and opens them.
    if (untilBlink_ < -kBlinkSeconds) untilBlink_ = blinkRandom_.Range(1.8F, 4.5F);
    const MeshPtr& face = (untilBlink_ < 0 ? meshes_->blinkingFaces : meshes_->faces)[static_cast<int>(mood)];
    if (face_->Parts()[0].mesh != face) face_->SetMesh(face);
}

/// The tip chases its hanging place on a loose spring. In the figure's own space, so that neither its scale
/// nor a fast ride changes the swing.
void Figure::SwingPonytail(float seconds) {
    constexpr float kLength = 0.26F, kStiffness = 130, kDamping = 7, kLongestStep = 0.03F, kMaxSwing = 50;
    const Quat trunk = hips->LocalRotation() * chest->LocalRotation();
    const Quat skull = trunk * head->LocalRotation();
    const Vec3 root = hips->LocalPosition() + trunk * kNeck + skull * ponytail_->LocalPosition();
    const Vec3 hanging = Normalized(Vec3(0, -1, -0.45F));
    const Vec3 rest = root + skull * hanging * kLength;

    // A long frame would overshoot the spring, so after a hitch the hair loses time instead.
    const float step = std::min(seconds, kLongestStep);
    Vec3 tip = ponytailTip_.value_or(rest);
    // The velocity is updated before the tip that uses it, which keeps a stiff spring from gaining
    // energy.
    ponytailVelocity_ += ((rest - tip) * kStiffness - ponytailVelocity_ * kDamping) * step;
    tip += ponytailVelocity_ * step;
    ponytailTip_ = tip;

    // Only the direction is used, so the hair does not stretch. The limits below shape what is
    // shown; the stored tip swings on without them.
    Vec3 direction = glm::inverse(skull) * (tip - root);
    direction.z = std::min(direction.z, hanging.z * kLength * 0.7F);  // Not into the head.
    ponytail_->SetLocalRotation(RotateTowards(kNoRotation, FromToRotation(hanging, direction), kMaxSwing));
}

// Meshes and joints stay at natural size and the object's scale sets the height: 9 gives 9 / 1.7,
// about 5.3.
Figure& BuildFigure(Object& parent, const FigureOptions& options) {
    Object& object = parent.AddChild("Figure", options.at);
    object.SetLocalEuler({0, options.yaw, 0}).SetLocalScale(options.height / kHeight);
    return object.Add<Figure>(options);
}

}  // namespace trellis::art
