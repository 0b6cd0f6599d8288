/*
 * Drives the tracking module from one pose that a test may change at will: write `pose`, run
 * frames, then read the module or what Host recorded. The constructor puts the feed in place
 * before it switches the module on, and Recognise takes it on to a started game.
 */
#pragma once

#include "platform/body/skeleton.h"
#include "support/world_test.h"
#include "tracking/module_builder.h"
#include "tracking/motion_module_v2.h"

namespace trellis {

// The tracking module, switched on, over a feed that reports `pose` on every frame.
class ModuleTest : public WorldTest {
protected:
    using enum BodyPointIndex;

    struct Host : ModuleHost {
        void StartGame() override { ++starts; }
        void PauseGame() override { paused = true; }
        void ResumeGame() override { paused = false; }
        float SmallestPlayer() const override { return smallest; }
        bool IsEnglish() const override { return english; }
        std::string Text(std::string_view key) const override { return std::string(key); }

        float smallest = 0;
        int starts = 0;
        bool paused = false;
        bool english = true;
    };

    struct Feed : platform::BodyFeed {
        explicit Feed(const BodyPose& shown) : pose(shown) {}
        std::optional<BodyPose> Poll(float) override { return pose; }

        // A reference, so what a test writes to the fixture's `pose` is reported at the next poll.
        const BodyPose& pose;
    };

    ModuleTest() {
        MotionModuleV2::isInMenu = false;
        services.body = std::make_unique<Feed>(pose);
        motion.object.SetActive(true);
    }

    // Leaves the player standing at ease, in a game that has started.
    void Recognise() {
        // The wrists touch their markers, the left one mirrored in x, for three frames. The arms
        // may then drop, as recognition lasts.
        pose[RightWrist] = kOutlineWrist;
        pose[LeftWrist] = kOutlineWrist * Vec2(-1, 1);
        Frames(3);
        pose = platform::StandingPose();
        Pass(4.5F);
        ASSERT_EQ(host.starts, 1);
    }

    BodyPose pose = platform::StandingPose();
    // The module's unique_ptr owns the host; this reference is for looking in. It must be declared
    // before `motion`, whose initialiser uses it.
    Host& host = *new Host;
    MotionModuleV2& motion = BuildMotionModule(root, std::unique_ptr<Host>(&host)).Require<MotionModuleV2>();
};

}  // namespace trellis
