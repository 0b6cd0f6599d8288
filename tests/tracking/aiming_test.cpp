/*
 * Checks that ReachFit maps an outstretched arm to the same world position for players of
 * different size and place.
 */
#include "tracking/aiming.h"

#include "tracking/module_test.h"

namespace trellis {
namespace {

using ReachFitTest = ModuleTest;

TEST_F(ReachFitTest, AdultAndChildReachTheSamePlaceFromWhereverTheyStand) {
    Recognise();
    root.AddChild("Shoulder", {1, 3, 0}).Add<ReachFit>(ReachOptions{.from = RightShoulder, .armLength = 9});
    for (const auto& [size, shift] : {std::pair{1.F, Vec2(0)}, {0.6F, Vec2(-200, -90)}}) {
        pose = platform::StandingPose();
        pose[RightWrist] = pose[RightShoulder] + Vec2(310, 0);
        for (Vec2& point : pose) point = point * size + shift;
        Pass(8);
        // The shoulder's x of 1 plus the arm length of 9 gives 10. The child's wrist offset is
        // only 310 * 0.6 = 186.
        EXPECT_THAT(motion._bodyPoints[RightWrist]->Position(), IsNear(Vec3(10, 3, 0), 0.2F)) << size;
    }
}

}  // namespace
}  // namespace trellis
