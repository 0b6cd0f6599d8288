#include "platform/window.h"

#include <gtest/gtest.h>

namespace trellis::platform {
namespace {

TEST(Window, OpensNoLargerThanTheDisplayLeavesFreeAndNoSmallerThanTheMenuNeeds) {
    constexpr WindowSize kWanted{1280, 720};
    constexpr WindowSize kLeast{480, 270};
    struct Case {
        WindowSize room;
        WindowSize opens;
    };
    const Case cases[] = {
        {{1920, 1080}, {1280, 720}},  // room to spare: as wanted
        {{1280, 720}, {1280, 720}},   // exactly the screen
        {{960, 720}, {960, 720}},     // a 4:3 screen: narrower, not off its edges
        {{1366, 680}, {1280, 680}},   // a laptop whose panel takes some height
        {{320, 240}, {480, 270}},     // a tiny screen: the least that still lays out
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitWindow(kWanted, c.room, kLeast), c.opens) << c.room.width << "x" << c.room.height;
    }
}

}  // namespace
}  // namespace trellis::platform
