/*
 * Checks the small time-driven components of the circular dodge game, each on a bare object in a
 * test world. The cases set the time scale or the playing flag, let time pass and compare a scale,
 * colour or height. The playing flag is static, so the case that sets it also has to put it back.
 */
#include "games/action/circular_dodge/helpers.h"

#include "engine/render/camera.h"
#include "games/action/circular_dodge/globals.h"
#include "support/world_test.h"

namespace trellis::CircularDodge {
namespace {

using DodgeHelpers = WorldTest;

TEST_F(DodgeHelpers, AWaitIsInRealTimeAndAScalingInScaledTime) {
    Object& gem = root.AddChild("Gem");
    auto& lerper = root.Add<ScaleLerper>();
    // With scaled time standing still, the wait of 1.1 seconds must run out while the scaling
    // makes no progress. Once time runs again, the scaling given a length of 0.7 is still under
    // way after 0.3 seconds and done after 0.37.
    world.Time().SetScale(0);
    Frames(1);
    bool called = false;
    ExtendedBehavior::Wait(lerper, 1.1F, [&] { called = true; });
    lerper.LerpTheObject(gem, Vec3(0), Vec3(2), 0.7F);
    Pass(1.2F);
    EXPECT_TRUE(called);
    world.Time().SetScale(1);
    Pass(0.3F);
    EXPECT_LT(gem.LocalScale().x, 2);
    Pass(0.07F);
    EXPECT_EQ(gem.LocalScale(), Vec3(2));
}

TEST_F(DodgeHelpers, TheGradientGoesThereAndBack) {
    const auto& camera = root.AddChild("Camera").Add<Camera>();
    root.Add<ColorLerpGradiant>().myGradient = {Rgb(0x000000), Rgb(0xFFFFFF)};
    // One second covers half the way from black to white, so there and back takes four.
    for (const float grey : {0.5F, 1.F, 0.5F, 0.F}) {
        Pass(1);
        EXPECT_NEAR(camera.backgroundColor.r, grey, 0.02);
    }
}

TEST_F(DodgeHelpers, RandomColoursBlendOnWithoutAJump) {
    const auto& camera = root.AddChild("Camera").Add<Camera>();
    const auto& lerp = root.Add<ColorLerp>();
    Frames(3);
    const Color firstGoal = lerp.color2;
    for (int frame = 0; frame < 300; ++frame) {
        const float before = camera.backgroundColor.g;
        Frames(1);
        ASSERT_NEAR(camera.backgroundColor.g, before, 0.01);
    }
    // Shows that a new goal was chosen during the 300 frames, so the limit on each step also
    // covered the change.
    EXPECT_NE(lerp.color2, firstGoal);
}

TEST_F(DodgeHelpers, TheClimberWaitsForARunAndThenReachesItsFullSpeed) {
    Object& climber = root.AddChild("Climber");
    climber.Add<TranslatePlayer>();
    Pass(1);
    EXPECT_EQ(climber.Position().y, 0);
    TheGlobals::playingMode = true;
    Pass(1);
    const float y = climber.Position().y;
    Pass(1);
    // Put back before the checks, so that a failing one can't leave the flag set for other tests.
    TheGlobals::playingMode = false;
    // The first second gives about half of the 5 units that the next one does, because the speed
    // is still building up.
    EXPECT_NEAR(y, 2.55, 0.11);
    EXPECT_NEAR(climber.Position().y - y, 5, 0.11);
}

}  // namespace
}  // namespace trellis::CircularDodge
