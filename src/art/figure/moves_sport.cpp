/*
 * Builds the clips for racket games, goalkeeping and football from timed key poses. `ReadyPose`
 * ties them together: the ready loop passes through it, the three racket strokes start and end in
 * it, and the header ends in it, so a stroke can follow the ready stance without a jump in the
 * pose. Each clip that hits a ball also carries the `kContact` signal, whose time is written apart
 * from the keys. Moving the key of the hit therefore means moving the signal, and the times given
 * in moves.h, as well.
 */
#include "art/figure/moves.h"
#include "art/figure/pose.h"

// Arms are {out, forward, elbow, twist, wrist} and feet {out, up, forward, pitch, turn}.
// clang-format off
namespace trellis::art::moves {
namespace {

// A change here moves both ends of the strokes as well as the ready loop. The pitches of hips,
// chest and head nearly cancel, 12 + 7 - 16 = 3 degrees, so the trunk leans forwards while the
// face stays almost level.
Pose ReadyPose() {
    return {.shift = {0, -0.1, -0.02}, .hips = {12, 0, 0}, .chest = {7, 0, 0}, .head = {-16, 0, 0},
            .arms = {{{24, 20, 62, -12}, {30, 14, 74, 48}}},
            .feet = BothFeet({0.1, 0, 0, 0, 14})};
}

/// The top of the ready stance's bounce, swayed to the left (-1) or right (1).
Pose OnToes(float sway) {
    // `sway` scales only the sideways parts, so the two sides mirror each other in the trunk while
    // the arms keep their bat pose. The rolls cancel: for 1 they are 2 - 4 + 2 = 0, which keeps
    // the head upright as the body sways.
    return {.shift = {0.035 * sway, -0.06, -0.01}, .hips = {10, 0, 2 * sway}, .chest = {5, 0, -4 * sway},
            .head = {-13, 0, 2 * sway},
            .arms = {{{27, 17, 62, -8}, {33, 12, 70, 52}}},
            .feet = BothFeet({0.1, 0, 0, 12, 14})};
}

}  // namespace

const AnimationClip& Ready() {
    // Two bounces make one loop: it is low at 0 and 0.6 s, and on its toes at 0.3 s to the left
    // and at 0.9 s to the right.
    static const AnimationClip clip = PoseLoop("ready", 1.2, {
        {0, ReadyPose()}, {0.3, OnToes(-1)}, {0.6, ReadyPose()}, {0.9, OnToes(1)},
    }, Mood::Focused);
    return clip;
}

const AnimationClip& Guard() {
    // Lower and wider than the ready stance, with the hips at -0.14 against -0.1 and the feet 0.15
    // out against 0.1. Both arms are posed alike, as no bat is held.
    static const AnimationClip clip = PoseCycle("guard", 1.1, {
        {0, {.shift = {0, -0.14, -0.03}, .hips = {12, 0, 0}, .chest = {5, 0, 0}, .head = {-15, 0, 0},
             .arms = BothArms({44, 24, 72, 55, -15}),
             .feet = BothFeet({0.15, 0, 0, 0, 18})}},
        {0.27, {.shift = {-0.03, -0.09, -0.02}, .hips = {10, 0, -2}, .chest = {3, 0, 3}, .head = {-12, 0, -1},
                .arms = BothArms({50, 22, 68, 60, -20}),
                .feet = BothFeet({0.15, 0, 0, 14, 18})}},
    }, Mood::Focused);
    return clip;
}

const AnimationClip& Forehand() {
    // The trunk winds up and swings through while the head turns against it to keep looking ahead.
    // Hips and chest together turn 28 + 38 = 66 degrees at 0.11 s, -6 at the contact and -66 at
    // 0.33 s, yet with the head added the face stays within 16 degrees of the front. A change to
    // one of the three turns needs a matching one in the others.
    static const AnimationClip clip = PoseClip("forehand", {
        {0, ReadyPose()},
        {0.11, {.shift = {0.07, -0.14, -0.04}, .hips = {8, 28, 0}, .chest = {4, 38, -4}, .head = {-10, -52, 0},
                .arms = {{{30, 62, 30}, {62, -28, 38, 70, -35}}},
                .feet = {{{0.1, 0, 0.05, 12, 0}, {0.12, 0, -0.04, 0, 35}}}}},
        {0.2, {.shift = {0.01, -0.1, 0.03}, .hips = {8, -4, 0}, .chest = {4, -2, 2}, .head = {-10, 14, 0},
               .arms = {{{45, 15, 55}, {64, 22, 14, 72, -12}}},
               .feet = {{{0.1, 0, 0.07, 0, 12}, {0.12, 0, -0.04, 18, 15}}}}},
        {0.33, {.shift = {-0.05, -0.05, 0.06}, .hips = {6, -30, 0}, .chest = {2, -36, 4}, .head = {-6, 50, 0},
                .arms = {{{36, -25, 75}, {14, 98, 48, -30, 20}}},
                .feet = {{{0.1, 0, 0.07, 0, 22}, {0.09, 0, -0.07, 48, -18}}}}},
        {0.52, {.shift = {-0.06, -0.06, 0.05}, .hips = {6, -32, 0}, .chest = {3, -42, 5}, .head = {-6, 58, 0},
                .arms = {{{30, -22, 80}, {0, 94, 58, -56, 14}}},
                .feet = {{{0.1, 0, 0.07, 0, 22}, {0.09, 0, -0.07, 52, -20}}}}},
        {0.9, ReadyPose()},
    }, Mood::Focused).Signal(0.2, kContact);
    return clip;
}

const AnimationClip& Backhand() {
    // Turns the opposite way to the forehand, starting with the bat arm across the body at -26
    // degrees out and finishing at 108. The key times are the same as the forehand's, so one
    // timing serves for both strokes.
    static const AnimationClip clip = PoseClip("backhand", {
        {0, ReadyPose()},
        {0.11, {.shift = {-0.07, -0.14, -0.03}, .hips = {8, -32, 0}, .chest = {6, -44, 4}, .head = {-10, 58, 0},
                .arms = {{{26, -12, 65}, {-26, 55, 55, -70, 25}}},
                .feet = {{{0.12, 0, -0.04, 0, 35}, {0.08, 0, 0.07, 12, -5}}}}},
        {0.2, {.shift = {-0.02, -0.11, 0.03}, .hips = {8, -22, 0}, .chest = {4, -26, 0}, .head = {-10, 30, 0},
               .arms = {{{40, -25, 40}, {-14, 72, 14, -40, 0}}},
               .feet = {{{0.12, 0, -0.04, 15, 25}, {0.08, 0, 0.09, 0, 0}}}}},
        {0.33, {.shift = {0.04, -0.05, 0.05}, .hips = {4, 6, 0}, .chest = {-4, 12, 2}, .head = {-2, -14, 0},
                .arms = {{{55, -38, 20}, {88, 62, 14, 40, -20}}},
                .feet = {{{0.1, 0, -0.06, 42, 5}, {0.08, 0, 0.09, 0, 12}}}}},
        {0.52, {.shift = {0.05, -0.06, 0.04}, .hips = {4, 10, 0}, .chest = {-5, 16, 3}, .head = {-2, -20, 0},
                .arms = {{{50, -34, 24}, {108, 44, 28, 55, -25}}},
                .feet = {{{0.1, 0, -0.06, 45, 5}, {0.08, 0, 0.09, 0, 12}}}}},
        {0.9, ReadyPose()},
    }, Mood::Focused).Signal(0.2, kContact);
    return clip;
}

const AnimationClip& Serve() {
    // The left arm goes up to 130 degrees at 0.46 s over bent legs, then the body springs: at the
    // contact the hips are at 0.13 and both feet are off the ground. The left foot is down again
    // by 0.8 s, with the right one still trailing behind.
    static const AnimationClip clip = PoseClip("serve", {
        {0, ReadyPose()},
        {0.2, {.shift = {0.02, -0.06, -0.05}, .hips = {4, 26, 0}, .chest = {4, 16, 0}, .head = {0, -34, 0},
               .arms = {{{10, 55, 20}, {40, -35, 20, 40}}},
               .feet = {{{0.05, 0, 0.12, -10, -5}, {0.07, 0, -0.1, 0, 40}}}}},
        {0.46, {.shift = {0, -0.17, 0.02}, .hips = {-6, 32, -4}, .chest = {-14, 22, -12}, .head = {-18, -38, 0},
                .arms = {{{60, 130, 8}, {98, -22, 100, 105, -25}}},
                .feet = {{{0.05, 0, 0.12, 14, -5}, {0.07, 0, -0.1, 25, 40}}}}},
        {0.6, {.shift = {0, 0.13, 0.08}, .hips = {4, -6, 4}, .chest = {2, -12, 14}, .head = {-20, 12, -4},
               .arms = {{{25, 25, 85}, {128, 72, 6, 60}}},
               .feet = {{{0.02, 0.1, 0.08, 45}, {0.03, 0.14, -0.12, 55}}}}},
        {0.8, {.shift = {-0.02, -0.13, 0.12}, .hips = {24, -20, 0}, .chest = {20, -26, 0}, .head = {-32, 34, 0},
               .arms = {{{30, -35, 60}, {-14, 62, 24, -30, 25}}},
               .feet = {{{0.04, 0, 0.16}, {0.04, 0.17, -0.28, 70}}}}},
        {1.2, ReadyPose()},
    }, Mood::Focused).Signal(0.6, kContact);
    return clip;
}

const AnimationClip& Header() {
    // The contact falls between two keys, during the snap of the trunk: the chest goes from -22
    // degrees at 0.33 s to 22 at 0.5 s. Changing either key alters the pose in which the head
    // meets the ball. The shift stays at 0.04 or less, as the height of the jump comes from the
    // game.
    static const AnimationClip clip = PoseClip("header", {
        {0, {.shift = {0, -0.15, -0.03}, .hips = {16, 0, 0}, .chest = {10, 0, 0}, .head = {-26, 0, 0},
             .arms = BothArms({22, -42, 30}),
             .feet = BothFeet({0.04})}},
        {0.15, {.shift = {0, 0.04, 0}, .hips = {-4, 0, 0}, .chest = {-8, 0, 0}, .head = {-16, 0, 0},
                .arms = BothArms({50, 60, 50}),
                .feet = BothFeet({0, 0, -0.04, 50})}},
        {0.33, {.shift = {0, 0.04, 0.03}, .hips = {-10, 0, 0}, .chest = {-22, 0, 0}, .head = {-18, 0, 0},
                .arms = BothArms({62, 52, 70, 20}),
                .feet = BothFeet({0.04, 0.2, -0.3, 80})}},
        {0.5, {.shift = {0, 0.04, -0.04}, .hips = {14, 0, 0}, .chest = {22, 0, 0}, .head = {16, 0, 0},
               .arms = BothArms({48, -42, 70}),
               .feet = BothFeet({0.04, 0.14, 0.14, 25})}},
        {0.74, {.shift = {0, 0.02, 0}, .hips = {6, 0, 0}, .chest = {6, 0, 0}, .head = {-6, 0, 0},
                .arms = BothArms({62, -6, 35, 20}),
                .feet = BothFeet({0.05, 0.03, 0.03, 25})}},
        {0.88, {.shift = {0, -0.17, -0.03}, .hips = {16, 0, 0}, .chest = {12, 0, 0}, .head = {-16, 0, 0},
                .arms = BothArms({34, 20, 45}),
                .feet = BothFeet({0.08})}},
        {1, ReadyPose()},
    }, Mood::Focused).Signal(0.45, kContact);
    return clip;
}

const AnimationClip& Kick() {
    // The right foot swings from 0.36 behind at 0.3 s to 0.42 in front at the contact, just 0.02
    // above the ground, and then follows through up to 0.55. The left foot stays planted at 0.16
    // forward from 0.3 s to 0.4 s, so the body turns over a fixed support. Both ends are the
    // default pose, not the ready stance.
    static const AnimationClip clip = PoseClip("kick", {
        {0, {}},
        {0.14, {.shift = {0, -0.02, 0.02}, .hips = {6, 6, 0}, .chest = {4, -8, 0}, .head = {8, 0, 0},
                .arms = {{{30, -15, 40}, {22, 20, 45}}},
                .feet = {{{0.03, 0.1, 0.16, -10}, {0.02, 0, -0.08, 25}}}}},
        {0.3, {.shift = {-0.06, -0.08, 0.08}, .hips = {10, 18, 5}, .chest = {-10, -4, 0}, .head = {18, -12, 0},
               .arms = {{{78, 35, 25}, {34, -42, 30}}},
               .feet = {{{0.04, 0, 0.16}, {0.06, 0.27, -0.36, 95}}}}},
        {0.4, {.shift = {-0.06, -0.07, 0.12}, .hips = {-2, -4, 5}, .chest = {10, 10, 0}, .head = {12, -4, 0},
               .arms = {{{68, 30, 30}, {36, -25, 30}}},
               .feet = {{{0.04, 0, 0.16}, {0, 0.02, 0.42, 25}}}}},
        {0.56, {.shift = {-0.05, 0.02, 0.15}, .hips = {-20, -20, 4}, .chest = {22, 34, 0}, .head = {-2, -10, 0},
                .arms = {{{24, 65, 45}, {58, -48, 25}}},
                .feet = {{{0.04, 0, 0.14, 28}, {-0.08, 0.55, 0.74, -35}}}}},
        {0.84, {.shift = {0, -0.07, 0.09}, .hips = {4, -4, 0}, .chest = {5, 6, 0}, .head = {-8, 0, 0},
                .arms = BothArms({28, 5, 35}),
                .feet = {{{0.03, 0, 0.06, 14}, {0.02, 0, 0.16}}}}},
        {1.1, {}},
    }, Mood::Focused).Signal(0.4, kContact);
    return clip;
}

}  // namespace trellis::art::moves
