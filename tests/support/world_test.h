#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "platform/services.h"

namespace trellis {

// A headless world stepped at 60 frames a second, with `root` to build under. An error that is logged
// outside an ErrorCapture of the test's own fails it.
class WorldTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.F / 60;

    void TearDown() override { EXPECT_THAT(unexpected_.Errors(), testing::IsEmpty()); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    // Real seconds.
    void Pass(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

private:
    platform::ErrorCapture unexpected_;

protected:
    platform::Services services;
    World world{services};
    Object& root = world.PersistentRoot();
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "is " << glm::distance(arg, expected) << " away";
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace trellis
