/*
 * Builds the looping clips for moods and gestures from a few key poses each. Every method makes
 * its clip on the first call, keeps it in a local static and returns that same object from then
 * on, so callers can hold the reference. The clips made by `PoseCycle` have all their keys in the
 * first half of their length. A field left out of a key takes the default of `Pose`, not the value
 * from the key before.
 */
#include "art/figure/moves.h"
#include "art/figure/pose.h"

// Arms are {out, forward, elbow, twist, wrist} and feet {out, up, forward, pitch, turn}.
// clang-format off
namespace trellis::art::moves {

const AnimationClip& Idle() {
    // Both keys hold the feet 0.03 out, so the weight shifts over feet that stay where they are.
    static const AnimationClip clip = PoseCycle("idle", 4.8, {
        {0, {.shift = {0, -0.009, 0}, .chest = {2.5, 0, 0},
             .arms = BothArms({12, 2, 14}),
             .feet = BothFeet({0.03})}},
        {1.2, {.shift = {-0.016, -0.003, 0}, .hips = {0, -2, -2}, .chest = {-2.5, -1, 3.5}, .head = {-3, -5, -3},
               .arms = {{{16, -2, 20}, {15, 1, 22}}},
               .feet = BothFeet({0.03})}},
    });
    return clip;
}

const AnimationClip& Cheer() {
    // The clip does its own jump. Hips and feet are set separately and have to rise together: at
    // 0.3 s the shift is 0.27 and the feet are 0.34 and 0.44 up, and by 0.58 s the hips are at
    // -0.11 with both feet down.
    static const AnimationClip clip = PoseCycle("cheer", 1.4, {
        {0, {.shift = {0, -0.15, -0.02}, .hips = {12, 0, 0}, .chest = {8, 0, 0}, .head = {-6, 0, 0},
             .arms = BothArms({48, 30, 115, 55}),
             .feet = BothFeet({0.05})}},
        {0.15, {.shift = {0, 0.1, 0}, .chest = {-8, 0, 3}, .head = {-10, 0, 0},
                .arms = BothArms({128, 30, 25, 70}),
                .feet = BothFeet({0.03, 0.06, 0, 45})}},
        {0.3, {.shift = {0, 0.27, 0}, .hips = {-3, 0, 4}, .chest = {-9, 0, 5}, .head = {-12, 0, 7},
               .arms = {{{125, 14, 14, 80}, {146, 14, 6, 80}}},
               .feet = {{{0.1, 0.34, -0.08, 50}, {0.1, 0.44, -0.2, 75}}}}},
        {0.47, {.shift = {0, 0.06, 0}, .chest = {-3, 0, 2}, .head = {-6, 0, 3},
                .arms = BothArms({125, 20, 30, 75}),
                .feet = BothFeet({0.05, 0.03, 0, 30})}},
        {0.58, {.shift = {0, -0.11, -0.01}, .hips = {8, 0, 0}, .chest = {6, 0, 0}, .head = {2, 0, 0},
                .arms = BothArms({75, 28, 90, 70}),
                .feet = BothFeet({0.05})}},
    }, Mood::Joyful);
    return clip;
}

const AnimationClip& Sad() {
    static const AnimationClip clip = PoseCycle("sad", 2.4, {
        {0, {.shift = {0, -0.035, -0.02}, .hips = {-2, 0, 0}, .chest = {17, -4, 0}, .head = {6, -14, 3},
             .arms = BothArms({9, 16, 6}),
             .feet = BothFeet({0, 0, 0, 0, -8})}},
        {0.6, {.shift = {0, -0.02, -0.02}, .hips = {-2, 0, 0}, .chest = {12, 0, 0}, .head = {6, 0, 0},
               .arms = BothArms({11, 11, 10}),
               .feet = BothFeet({0, 0, 0, 0, -8})}},
    }, Mood::Sad);
    return clip;
}

const AnimationClip& Wave() {
    // Only the right arm, the second of the pair, waves: its elbow goes from 4 to 52 degrees by
    // the middle of the loop, then back.
    static const AnimationClip clip = PoseLoop("wave", 0.7, {
        {0, {.shift = {-0.02, -0.008, 0}, .hips = {0, 0, -1}, .chest = {-2, 0, 6}, .head = {-3, 0, 5},
             .arms = {{{16, 0, 18}, {104, 22, 4, 85, -10}}},
             .feet = BothFeet({0.03})}},
        {0.35, {.shift = {-0.026, -0.018, 0}, .hips = {0, 0, -2}, .chest = {-2, 0, 9}, .head = {-3, 0, 8},
                .arms = {{{18, 0, 22}, {114, 22, 52, 85, -10}}},
                .feet = BothFeet({0.03})}},
    });
    return clip;
}

const AnimationClip& Clap() {
    // The hands close in 0.16 s, as the arms go from 20 degrees out to -2, and have the other 0.24
    // s to open.
    static const AnimationClip clip = PoseLoop("clap", 0.4, {
        {0, {.shift = {0, -0.006, 0}, .chest = {-3, 0, 0}, .head = {-4, 0, 0},
             .arms = BothArms({20, 46, 76, -2, -20}),
             .feet = BothFeet({0.03})}},
        {0.16, {.shift = {0, -0.03, 0}, .chest = {3, 0, 0}, .head = {1, 0, 0},
                .arms = BothArms({-2, 54, 70, -42, -24}),
                .feet = BothFeet({0.03})}},
    }, Mood::Joyful);
    return clip;
}

const AnimationClip& Dance() {
    static const AnimationClip clip = PoseCycle("dance", 1, {
        {0, {.shift = {0.07, -0.1, 0}, .hips = {0, 8, 8}, .chest = {0, 8, -4}, .head = {0, -8, -10},
             .arms = {{{42, -8, 88, -80}, {140, 25, 8, 70}}},
             .feet = {{{0.13, 0, 0.05, -20, 25}, {0.08}}}}},
        {0.25, {.shift = {0, -0.015, 0},
                .arms = BothArms({50, 28, 95, 25}),
                .feet = BothFeet({0.09, 0, 0, 14})}},
    }, Mood::Joyful);
    return clip;
}

}  // namespace trellis::art::moves
