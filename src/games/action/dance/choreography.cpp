/*
 * Makes the dancer's clips out of a small set of arm and foot poses. Step and Both join these into
 * a whole pose; Routine strings poses into a loop with a swaying beat, ToEachSide does so with a
 * pose and its mirror image, and Posture goes into one pose and back. A function for each level
 * lists its clips, and ClipsFor calls the right one. Lengths are those at speed 1, and the game
 * controller times its waits by them.
 */
#include "games/action/dance/choreography.h"

#include "art/figure/pose.h"

namespace trellis::DancePose {
namespace {

using namespace art;

// At the first round's speed a step lasts two seconds, so that each is compared once, while it is held.
constexpr float kStepSeconds = 1.19F;
// The opening routine is this much shorter, which moves all later comparisons towards the ends of the steps.
constexpr float kHeadStartSeconds = 0.21F;
constexpr int kBeatsPerStep = 4;
constexpr float kPostureSeconds = 3.4F;

// Degrees outwards from hanging down: 90 is level.
constexpr ArmPose Arm(float upperArm, float forearm) {
    // The forearm is given from hanging down but stored as a bend from the upper arm: kMuscle,
    // with 92 and 172, has an elbow of 80, and kOnHip, with 52 and -42, one of -94.
    return {.out = upperArm, .forward = 4, .elbow = forearm - upperArm, .twist = 90};
}

constexpr ArmPose kDown = Arm(16, 16), kLow = Arm(48, 48), kOut = Arm(90, 90), kHigh = Arm(138, 140);
constexpr ArmPose kOnHip = Arm(52, -42), kMuscle = Arm(92, 172), kPuppet = Arm(88, 6), kTray = Arm(42, 132);
constexpr ArmPose kArch = Arm(122, 172), kFlipper = Arm(30, 88);

constexpr std::array<FootPose, 2> kTogether = BothFeet({0.03F}), kWide = BothFeet({.out = 0.17F, .turn = 25});
constexpr std::array<FootPose, 2> kToeOut{{{0.02F}, {.out = 0.22F, .pitch = 35, .turn = 40}}};
constexpr std::array<FootPose, 2> kHeelOut{
    {{0.02F}, {.out = 0.16F, .forward = 0.14F, .pitch = -30, .turn = 25}}};
constexpr std::array<FootPose, 2> kKneeUp{{{-0.04F}, {.out = -0.06F, .up = 0.24F, .pitch = 40, .turn = 80}}};
constexpr std::array<FootPose, 2> kLegOut{{{-0.05F}, {.out = 0.36F, .up = 0.2F, .pitch = 30, .turn = 60}}};
constexpr std::array<FootPose, 2> kLunge{{{.out = 0.24F, .turn = 70}, {.out = 0.24F, .turn = 15}}};

// `lean` tips the trunk to the figure's left; the arms keep their angles to the ground.
Pose Step(ArmPose left, ArmPose right, const std::array<FootPose, 2>& feet, float lean = 0,
          float sink = 0.04F) {
    // Only `out` needs the correction, as the elbow is relative to the upper arm. With a lean of
    // 24, the triangle's arms at 45 and 135 become 69 and 111 against the trunk.
    left.out += lean;
    right.out -= lean;
    return {.shift = {lean / 400, -sink, 0},
            .chest = {0, 0, lean},
            .head = {0, 0, lean / 2},
            .arms = {left, right},
            .feet = feet};
}

Pose Both(ArmPose arm, const std::array<FootPose, 2>& feet, float sink = 0.04F) {
    return Step(arm, arm, feet, 0, sink);
}

// The arms arrive on the first beat and stay, while the knees, hips and head keep time.
AnimationClip Routine(std::string name, const std::vector<Pose>& steps, float shorterBy = 0) {
    constexpr int kKeysPerStep = 2 * kBeatsPerStep;
    const int keyCount = static_cast<int>(steps.size()) * kKeysPerStep;
    const float seconds = kStepSeconds * static_cast<float>(steps.size()) - shorterBy;
    std::vector<PoseKey> keys;
    for (int key = 0; key < keyCount; ++key) {
        // Looks one key back, so a step's pose is in place one key after the step begins and lasts
        // through the first key of the next. With two steps, keys 1 to 8 take the first, and keys
        // 9 to 15 and key 0 the second, which also closes the loop.
        Pose pose = steps[(key + keyCount - 1) % keyCount / kKeysPerStep];
        // Runs 1, 0, -1, 0: a swing to both sides takes four keys, or two beats.
        const float sway = key % 4 == 0 ? 1 : key % 4 == 2 ? -1 : 0;
        pose.shift += Vec3(0.035F * sway, -0.04F * std::abs(sway), 0);
        pose.hips.z += 6 * sway;
        // The chest takes back what the hips add, so that the two still sum to the step's lean.
        pose.chest.z -= 6 * sway;
        pose.head += Vec3(5 * std::abs(sway), 0, -5 * sway);
        for (ArmPose& arm : pose.arms) arm.wrist = 22 * sway;
        // Spread evenly over the length, so a shorter routine has quicker keys: two steps take
        // 2.38 seconds, or 2.17 with the head start taken off.
        keys.push_back({seconds * static_cast<float>(key) / static_cast<float>(keyCount), pose});
    }
    return PoseLoop(std::move(name), seconds, keys, Mood::Joyful);
}

AnimationClip ToEachSide(std::string name, const Pose& step, float shorterBy = 0) {
    return Routine(std::move(name), {step, Mirrored(step)}, shorterBy);
}

AnimationClip Posture(std::string name, const Pose& pose) {
    // The pose stands from 1.36 to 2.04 seconds of the 3.4. PlayYoga stops the animation after
    // half the length, at 1.7, which has to fall inside that stretch.
    constexpr float kReach = 0.4F * kPostureSeconds;
    return PoseClip(std::move(name),
                    {{0, {}}, {kReach, pose}, {kPostureSeconds - kReach, pose}, {kPostureSeconds, {}}});
}

std::vector<AnimationClip> FirstSteps() {
    return {Routine("wings", {Both(kOut, kWide), Both(kHigh, kTogether)}, kHeadStartSeconds),
            Routine("strongman", {Both(kMuscle, kWide, 0.1F), Both(kOnHip, kTogether)}),
            ToEachSide("pointer", Step(kOnHip, kHigh, kToeOut, 6)),
            ToEachSide("teapot", Step(kOnHip, kOut, kHeelOut, -8))};
}

std::vector<AnimationClip> MorningYoga() {
    return {Posture("star", Both(kOut, kWide)), Posture("sun", Both(kHigh, kTogether, 0)),
            Posture("goddess", Both(kMuscle, kWide, 0.16F)), Posture("hero", Both(kOnHip, kWide))};
}

std::vector<AnimationClip> Calypso() {
    return {ToEachSide("aeroplane", Step(Arm(62, 62), Arm(118, 118), kToeOut, 16), kHeadStartSeconds),
            ToEachSide("waiter", Step(kOnHip, kTray, kHeelOut, 5)),
            Routine("crab", {Both(kPuppet, kWide, 0.12F), Both(kMuscle, kWide, 0.06F)}),
            ToEachSide("hula", Step(kArch, kOut, kToeOut, -8))};
}

std::vector<AnimationClip> WarriorYoga() {
    const Pose warrior = Both(kOut, kLunge, 0.13F);
    // Postures with unequal arms appear a second time mirrored, since a Posture shows one side
    // only.
    const Pose reverse = Step(kArch, kLow, kLunge, -12, 0.12F);
    return {Posture("warrior", warrior), Posture("reverseWarrior", reverse),
            Posture("tree", Both(kArch, kKneeUp, 0.01F)), Posture("reverseWarriorRight", Mirrored(reverse)),
            Posture("lotus", Both(kTray, kWide, 0.18F))};
}

std::vector<AnimationClip> Robot() {
    const Pose signal = Step(kOut, kMuscle, kHeelOut);
    return {Routine("semaphore", {signal, Both(kOut, kWide), Mirrored(signal), Both(kPuppet, kTogether)},
                    kHeadStartSeconds),
            ToEachSide("robot", Step(kPuppet, kMuscle, kWide, 0, 0.1F)),
            Routine("penguin", {Both(kFlipper, kTogether), Both(kArch, kWide)}),
            ToEachSide("traffic", Step(kOut, kHigh, kToeOut, 8))};
}

std::vector<AnimationClip> BalanceYoga() {
    const Pose triangle = Step(Arm(45, 45), Arm(135, 135), kWide, 24);
    const Pose moon = Step(kOnHip, Arm(150, 175), kLegOut, 20, 0.02F);
    return {Posture("triangle", triangle), Posture("crane", Both(kPuppet, kKneeUp, 0.03F)),
            Posture("halfMoon", moon), Posture("triangleRight", Mirrored(triangle)),
            Posture("halfMoonRight", Mirrored(moon))};
}

std::vector<AnimationClip> Pharaoh() {
    const Pose sand = Step(kPuppet, kTray, kHeelOut, -6);
    const Pose archer = Step(kMuscle, kHigh, kLunge, 10, 0.1F);
    return {ToEachSide("fan", Step(kFlipper, kArch, kKneeUp, 8), kHeadStartSeconds),
            Routine("sandDance", {sand, Mirrored(sand), Both(kTray, kWide, 0.14F), Both(kHigh, kTogether)}),
            ToEachSide("archer", archer)};
}

std::vector<AnimationClip> Finale() {
    const Pose fever = Step(kLow, kHigh, kToeOut, 10);
    const Pose kick = Step(kMuscle, kOut, kLegOut, 8);
    const Pose wave = Step(kDown, kArch, kHeelOut, 10);
    return {Routine("cheerleader", {Both(kHigh, kWide), Both(kTray, kTogether), wave, Mirrored(wave)},
                    kHeadStartSeconds),
            Routine("fever", {fever, Both(kOnHip, kWide, 0.12F), Mirrored(fever), Both(kMuscle, kWide)}),
            ToEachSide("canCan", kick)};
}

}  // namespace

std::vector<AnimationClip> ClipsFor(int level) {
    // In the order of kLevels, whose `isDance` has to fit: routines for dance, postures for yoga.
    // Only the set asked for is built, and a level outside the table makes `at` throw.
    constexpr std::array kSets{FirstSteps, MorningYoga, Calypso, WarriorYoga,
                               Robot,      BalanceYoga, Pharaoh, Finale};
    return kSets.at(level)();
}

}  // namespace trellis::DancePose
