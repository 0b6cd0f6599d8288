/*
 * Builds the clips that go with moving about, falling and sitting, all played on the spot while
 * the game moves the figure. The left and right steps come from one set of keys, and small helpers
 * give the poses that several clips or keys share. `Fall` ends in the pose in which `GetUp`
 * begins, so the second is meant to follow the first. Hips and feet are keyed separately
 * throughout: a foot that should stay on the ground needs an `up` of 0 however the hips move.
 */
#include "art/figure/moves.h"
#include "art/figure/pose.h"

// Arms are {out, forward, elbow, twist, wrist} and feet {out, up, forward, pitch, turn}.
// clang-format off
namespace trellis::art::moves {
namespace {

/// Skips to the right, or mirrored to the left.
AnimationClip SideStep(std::string name, bool left) {
    // Written for a step to the right. The right foot, on the ground, draws in from 0.15 to 0.02
    // by 0.13 s while the left one lifts; both are in the air and close together at 0.23 s; then
    // the left foot lands and the right reaches out to 0.14, ready for the loop to start again
    // with both feet wide.
    std::vector<PoseKey> keys{
        {0, {.shift = {0, -0.13, 0}, .hips = {8, 0, -4}, .chest = {8, 0, -3}, .head = {-14, 0, 6},
             .arms = BothArms({34, 18, 55}),
             .feet = BothFeet({0.15, 0, 0, 0, 14})}},
        {0.13, {.shift = {0.03, -0.03, 0}, .hips = {6, 0, -6}, .chest = {6, 0, -2}, .head = {-10, 0, 6},
                .arms = BothArms({42, 14, 45}),
                .feet = {{{0.1, 0.04, 0, 30}, {0.02, 0, 0, 20}}}}},
        {0.23, {.shift = {0, 0.02, 0}, .hips = {4, 0, -2}, .chest = {4, 0, 0}, .head = {-8, 0, 2},
                .arms = BothArms({36, 14, 45}),
                .feet = {{{-0.02, 0.06, 0, 25}, {-0.01, 0.05, 0, 25}}}}},
        {0.34, {.shift = {-0.02, -0.07, 0}, .hips = {6, 0, 2}, .chest = {6, 0, -5}, .head = {-10, 0, 3},
                .arms = BothArms({28, 18, 55}),
                .feet = {{{0.03, 0, 0, 8}, {0.14, 0.07, 0, 10, 14}}}}},
    };
    // Only the poses are mirrored. The times stay as they are, so both directions keep the same
    // rhythm and a change to the keys above reaches both clips.
    if (left) {
        for (PoseKey& key : keys) key.pose = Mirrored(key.pose);
    }
    return PoseLoop(std::move(name), 0.44, keys, Mood::Focused);
}

Pose SeatedPose() {
    // The hips' drop of 0.28 belongs with `kSeatHeight` in moves.h. It is written again in the
    // second key of `Sit` and in `Ride`, so a new value has to go into all three, or the figure
    // bobs on its seat or leaves it.
    return {.shift = {0, -0.28, 0}, .hips = {-8, 0, 0}, .chest = {8, 0, 0},
            .arms = BothArms({20, 28, 48, -25}),
            .feet = BothFeet({0.03, 0, 0.34, -8})};
}

Pose LandingPose() {
    // The deepest crouch of the jump, a little lower than its take-off: -0.17 against -0.15. The
    // head tips back by 14 degrees to offset part of the forward lean of hips and chest.
    return {.shift = {0, -0.17, -0.04}, .hips = {18, 0, 0}, .chest = {14, 0, 0}, .head = {-14, 0, 0},
            .arms = BothArms({34, 22, 40}),
            .feet = BothFeet({0.05})};
}

// The end of `Fall` and the start of `GetUp`. Sharing it keeps the figure from jumping between the
// two clips when one follows the other.
Pose FlooredPose() {
    return {.shift = {0, -0.565, -0.3}, .hips = {-20, 0, 0}, .chest = {22, 0, 4}, .head = {14, 0, -8},
            .arms = BothArms({32, -32, 14, 0, -50}),
            .feet = BothFeet({0.13, 0, 0.2, -55, 22})};
}

}  // namespace

const AnimationClip& Walk() {
    // The left foot is on the ground in all four keys and sets the speed: it goes from 0.21 in
    // front to 0.1 behind in 0.35 s, about 0.89 a second, which agrees with moves.h. Changing its
    // `forward` values or the length without that figure makes the feet slide. The arms swing
    // against the legs, with the right arm forward as the left foot is.
    static const AnimationClip clip = PoseCycle("walk", 0.9, {
        {0, {.shift = {0, -0.028, 0}, .hips = {2, 8, 0}, .chest = {2, -15, 0}, .head = {-2, 7, 0},
             .arms = {{{12, -28, 14}, {10, 26, 36}}},
             .feet = {{{0, 0, 0.21, -20}, {0, 0, -0.19, 28}}}}},
        {0.11, {.shift = {-0.014, -0.02, 0}, .hips = {2, 5, -2}, .chest = {4, -9, 3}, .head = {0, 4, -1},
                .arms = {{{13, -20, 14}, {11, 18, 34}}},
                .feet = {{{0, 0, 0.11}, {0, 0.04, -0.19, 48}}}}},
        {0.24, {.shift = {-0.02, 0.003, 0}, .hips = {2, 0, -3}, .chest = {2, 0, 4}, .head = {-2, 0, -1},
                .arms = {{{14, 0, 20}, {14, -2, 20}}},
                .feet = {{{0, 0, 0}, {0, 0.08, 0, 20}}}}},
        {0.35, {.shift = {-0.012, -0.006, 0}, .hips = {2, -5, -1}, .chest = {1, 10, 2}, .head = {-3, -5, 0},
                .arms = {{{11, 19, 30}, {13, -20, 14}}},
                .feet = {{{0, 0, -0.1, 8}, {0, 0.05, 0.17, -10}}}}},
    });
    return clip;
}

const AnimationClip& Run() {
    // As in the walk, the planted left foot gives the speed: from 0.2 to -0.26 in 0.16 s, about
    // 2.9 a second. At 0.23 s both feet are off the ground, at 0.11 and 0.17, and the hips are at
    // their highest, so that key is the flight between two steps.
    static const AnimationClip clip = PoseCycle("run", 0.6, {
        {0, {.shift = {0, -0.035, 0}, .hips = {9, 9, 0}, .chest = {6, -22, 0}, .head = {-11, 12, 0},
             .arms = {{{18, -48, 72}, {12, 42, 98, -12}}},
             .feet = {{{0, 0, 0.2, -10, 3}, {0, 0.2, -0.33, 80, 3}}}}},
        {0.08, {.shift = {-0.016, -0.085, 0}, .hips = {11, 2, -3}, .chest = {9, -6, 4}, .head = {-12, 4, -1},
                .arms = {{{20, -14, 82}, {18, 6, 84}}},
                .feet = {{{-0.01, 0, -0.02, 0, 3}, {0, 0.22, -0.14, 75, 3}}}}},
        {0.16, {.shift = {-0.012, -0.02, 0}, .hips = {10, -7, -2}, .chest = {5, 16, 2}, .head = {-11, -8, 0},
                .arms = {{{13, 32, 95, -10}, {19, -40, 76}}},
                .feet = {{{0, 0, -0.26, 42, 3}, {0, 0.24, 0.14, 28, 3}}}}},
        {0.23, {.shift = {0, 0.03, 0}, .hips = {8, -11, 0}, .chest = {3, 25, 0}, .head = {-10, -13, 0},
                .arms = {{{11, 50, 100, -14}, {18, -56, 68}}},
                .feet = {{{0, 0.11, -0.39, 70, 3}, {0, 0.17, 0.3, -6, 3}}}}},
    });
    return clip;
}

const AnimationClip& StepLeft() {
    static const AnimationClip clip = SideStep("stepLeft", true);
    return clip;
}

const AnimationClip& StepRight() {
    static const AnimationClip clip = SideStep("stepRight", false);
    return clip;
}

const AnimationClip& Jump() {
    // The shift never exceeds 0.04, because the game supplies the height; a larger one would be
    // added to it. The feet tuck up to 0.32 and 0.24 at 0.46 s and come down before the landing
    // pose at 0.88 s, just after the 0.85 s at which moves.h has the figure back on the ground. It
    // ends in a slight crouch, not in the default pose.
    static const AnimationClip clip = PoseClip("jump", {
        {0, {.shift = {0, -0.15, -0.03}, .hips = {18, 0, 0}, .chest = {12, 0, 0}, .head = {-18, 0, 0},
             .arms = BothArms({20, -45, 25}),
             .feet = BothFeet({0.03})}},
        {0.16, {.shift = {0, 0.04, 0}, .hips = {-2, 0, 0}, .chest = {-7, 0, 0}, .head = {-8, 0, 0},
                .arms = BothArms({85, 95, 20}),
                .feet = BothFeet({0, 0, -0.05, 50})}},
        {0.46, {.shift = {0, 0.04, 0}, .hips = {4, 0, 0}, .chest = {6, 0, 0}, .head = {-4, 0, 0},
                .arms = BothArms({115, 30, 30, 60}),
                .feet = {{{0.04, 0.32, 0.14, 20}, {0.03, 0.24, -0.2, 65}}}}},
        {0.74, {.shift = {0, 0.02, 0}, .hips = {4, 0, 0}, .chest = {2, 0, 0}, .head = {6, 0, 0},
                .arms = BothArms({95, 10, 20, 40, -20}),
                .feet = {{{0.04, 0.04, 0.07, 20}, {0.04, 0.05, 0, 30}}}}},
        {0.88, LandingPose()},
        {1, {.shift = {0, -0.06, 0}, .hips = {6, 0, 0}, .chest = {5, 0, 0},
             .arms = BothArms({18, 8, 25}),
             .feet = BothFeet({0.05})}},
    });
    return clip;
}

const AnimationClip& Hop() {
    // Unlike the jump, this one carries its own height: at 0.28 s the hips are 0.24 up and the
    // feet 0.36. A figure lifted by the game as well would rise twice. The keys at 0.08 s and 0.48
    // s give no feet and so use the default ones, on either side of the flight.
    static const AnimationClip clip = PoseClip("hop", {
        {0, {}},
        {0.08, {.shift = {0, -0.1, 0}, .hips = {8, 0, 0}, .chest = {6, 0, 0}, .head = {-8, 0, 0},
                .arms = BothArms({24, -6, 50, 40})}},
        {0.17, {.shift = {0, 0.12, 0}, .chest = {-4, 0, 0},
                .arms = BothArms({38, 10, 55, 55}),
                .feet = BothFeet({0, 0.08, -0.02, 45})}},
        {0.28, {.shift = {0, 0.24, 0}, .chest = {2, 0, 0}, .head = {-4, 0, 0},
                .arms = BothArms({44, 10, 45, 55}),
                .feet = BothFeet({0.01, 0.36, -0.12, 55})}},
        {0.4, {.shift = {0, 0.08, 0},
               .arms = BothArms({38, 4, 40, 50}),
               .feet = BothFeet({0.01, 0.05, 0, 30})}},
        {0.48, {.shift = {0, -0.11, 0}, .hips = {8, 0, 0}, .chest = {8, 0, 0}, .head = {2, 0, 0},
                .arms = BothArms({22, 4, 45, 35})}},
        {0.6, {}},
    });
    return clip;
}

const AnimationClip& Slide() {
    // The keys at 0.2 s and 0.72 s differ only in a small forward drift of the hips and right
    // foot, which holds the low pose between them. They mark the time for which the figure is
    // under half its height, so moving either one changes when it fits below an obstacle. The
    // first and last keys have one foot ahead of the other, as in mid-stride.
    static const AnimationClip clip = PoseClip("slide", {
        {0, {.shift = {0, -0.1, 0}, .hips = {8, 0, 0}, .chest = {6, 0, 0},
             .arms = BothArms({25, -20, 70}),
             .feet = {{{0, 0.03, -0.1, 20}, {0, 0.06, 0.2, -10}}}}},
        {0.2, {.shift = {0, -0.54, 0.04}, .hips = {-62, 12, 0}, .chest = {-6, -8, 0}, .head = {38, -4, 0},
               .arms = {{{58, -34, 20, 0, -40}, {62, 48, 40, 30}}},
               .feet = {{{0.05, 0, 0.34, -20, 50}, {0.02, 0.04, 0.56, -45}}}}},
        {0.72, {.shift = {0, -0.54, 0.08}, .hips = {-62, 12, 0}, .chest = {-6, -8, 0}, .head = {38, -4, 0},
                .arms = {{{58, -34, 20, 0, -40}, {62, 48, 40, 30}}},
                .feet = {{{0.05, 0, 0.34, -20, 50}, {0.02, 0.04, 0.60, -45}}}}},
        {0.88, {.shift = {0, -0.26, 0.04}, .hips = {14, 0, 0}, .chest = {18, 0, 0}, .head = {-16, 0, 0},
                .arms = BothArms({28, 30, 60}),
                .feet = {{{0.02, 0, -0.08, 25}, {0.02, 0, 0.2}}}}},
        {1, {.shift = {0, -0.06, 0}, .hips = {10, 0, 0}, .chest = {6, 0, 0}, .head = {-10, 0, 0},
             .arms = BothArms({18, 0, 75}),
             .feet = {{{0, 0.04, -0.14, 35}, {0, 0, 0.08}}}}},
    }, Mood::Focused);
    return clip;
}

const AnimationClip& Stumble() {
    // The right foot is caught behind at -0.32 while the trunk pitches forwards, then comes down
    // 0.3 in front at 0.36 s to stop the fall. The clip starts startled and signals the happy mood
    // at 0.8 s, shortly before it is back in the default pose.
    static const AnimationClip clip = PoseClip("stumble", {
        {0, {}},
        {0.16, {.shift = {0, -0.06, 0.12}, .hips = {26, 0, 4}, .chest = {16, 0, 0}, .head = {-30, 0, 0},
                .arms = {{{70, -40, 20}, {75, 50, 30}}},
                .feet = {{{0, 0, 0.04}, {0.02, 0.2, -0.32, 70}}}}},
        {0.36, {.shift = {0.03, -0.17, 0.15}, .hips = {30, 0, -6}, .chest = {14, 10, -6}, .head = {-24, 0, 8},
                .arms = {{{100, 55, 30, 40}, {95, -30, 20, 40}}},
                .feet = {{{0.02, 0.04, -0.18, 50}, {0.06, 0, 0.3}}}}},
        {0.58, {.shift = {0, -0.07, 0.05}, .hips = {2, 0, 4}, .chest = {-8, -6, 5}, .head = {4, 0, -8},
                .arms = {{{70, -10, 25, 30}, {60, 30, 30, 30}}},
                .feet = {{{0.03, 0, -0.06, 10}, {0.04, 0.05, 0.14}}}}},
        {0.9, {}},
    }, Mood::Startled).Signal(0.8, MoodSignal(Mood::Happy));
    return clip;
}

const AnimationClip& Fall() {
    // The hips are down by 0.4 s, the legs fly up to about 0.5 at 0.56 s, and the feet are on the
    // ground by 0.84 s. From there the hips' shift and the place of the feet match the final pose,
    // so the last 0.46 s only settles the angles. The sad mood is signalled at 0.9 s, after the
    // impact.
    static const AnimationClip clip = PoseClip("fall", {
        {0, {.chest = {8, 0, 0}, .head = {14, 0, 0},
             .arms = BothArms({25, 35, 40})}},
        {0.16, {.shift = {0, 0.06, -0.14}, .hips = {-26, 0, 0}, .chest = {-10, 0, 0}, .head = {16, 0, 0},
                .arms = BothArms({65, 70, 20, 30, -30}),
                .feet = {{{0.05, 0.2, 0.2, -25}, {0.05, 0.08, 0.08, 10}}}}},
        {0.4, {.shift = {0, -0.55, -0.3}, .hips = {-58, 0, 0}, .chest = {2, 0, 0}, .head = {14, 0, 0},
               .arms = BothArms({95, 45, 30, 40}),
               .feet = {{{0.1, 0.36, 0.12, -70}, {0.1, 0.24, 0.18, -60}}}}},
        {0.56, {.shift = {0, -0.5, -0.32}, .hips = {-72, 0, 0}, .chest = {-4, 0, 0}, .head = {6, 0, 0},
                .arms = BothArms({85, 0, 20, 40}),
                .feet = {{{0.12, 0.44, 0.04, -85}, {0.12, 0.5, 0, -90}}}}},
        {0.84, {.shift = {0, -0.565, -0.3}, .hips = {-16, 0, 0}, .chest = {26, 0, -5}, .head = {18, 0, 12},
                .arms = BothArms({36, -22, 20, 0, -40}),
                .feet = BothFeet({0.13, 0, 0.2, -50, 22})}},
        {1.3, FlooredPose()},
    }, Mood::Startled).Signal(0.9, MoodSignal(Mood::Sad));
    return clip;
}

const AnimationClip& GetUp() {
    // The feet come under the body first, at 0 forward by 0.26 s, and stay there while the hips
    // rise from -0.53 through -0.3 to 0. Raising the hips sooner would lift the figure with its
    // feet still out in front. The trunk leans forwards on the way up and slightly back at 0.8 s
    // before it stands straight.
    static const AnimationClip clip = PoseClip("getUp", {
        {0, FlooredPose()},
        {0.26, {.shift = {0, -0.53, -0.26}, .hips = {4, 0, 0}, .chest = {26, 0, 0}, .head = {-4, 0, 0},
                .arms = BothArms({30, -20, 20, 0, -50}),
                .feet = BothFeet({0.06, 0, 0, 0, 20})}},
        {0.52, {.shift = {0, -0.3, -0.12}, .hips = {36, 0, 0}, .chest = {20, 0, 0}, .head = {-26, 0, 0},
                .arms = BothArms({22, 55, 30}),
                .feet = BothFeet({0.06, 0, 0, 0, 16})}},
        {0.8, {.shift = {0, 0, 0.01}, .hips = {-2, 0, 0}, .chest = {-7, 0, 0}, .head = {-4, 0, 0},
               .arms = BothArms({24, -10, 25}),
               .feet = BothFeet({0.04, 0, 0, 10})}},
        {1, {}},
    }, Mood::Focused).Signal(0.7, MoodSignal(Mood::Happy));
    return clip;
}

const AnimationClip& Sit() {
    // The second key lies halfway, so the sway out and the way back take 1.5 s each. Hips and feet
    // keep their places; only the trunk, head, arms and the pitch of the feet change.
    static const AnimationClip clip = PoseLoop("sit", 3, {
        {0, SeatedPose()},
        {1.5, {.shift = {0, -0.28, 0}, .hips = {-8, 0, 0}, .chest = {5, 0, 0}, .head = {-2, 5, 3},
               .arms = BothArms({22, 29, 46, -25}),
               .feet = BothFeet({0.03, 0, 0.34, -16})}},
    });
    return clip;
}

const AnimationClip& Ride() {
    // Arms and feet are the same on both sides, so the slight turn and roll of hips, chest and
    // head are all that is uneven in this single key. The pitches come to 14 + 14 - 24 = 4
    // degrees, which keeps the face towards the road while the body leans to the handlebar.
    static const AnimationClip clip = PoseCycle("ride", 1, {
        {0, {.shift = {0, -0.28, 0}, .hips = {14, 0, 2}, .chest = {14, 2, -4}, .head = {-24, -2, 2},
             .arms = BothArms({18, 72, 28, -20}),
             .feet = {{{0.05, 0, 0.24, 0, 0}, {0.05, 0, 0.24, 0, 0}}}}},
    });
    return clip;
}

}  // namespace trellis::art::moves
