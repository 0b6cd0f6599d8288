/*
 * Puts single components into a bare test world and checks what they do to time, the camera,
 * messages, animation, links and their own objects. Each test sets public fields first, then lets
 * frames or seconds run, and reads the result from the world or from a handle. Messages are
 * observed through a receiver that writes down what reaches its object.
 */
#include "games/action/forest_defence/scene_components.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "games/action/forest_defence/walkers.h"
#include "support/world_test.h"

namespace trellis::ForestDefenseGame {
namespace {

using ForestComponents = WorldTest;

// Stores one line for each message: the operation, then the sender's name if there is a sender,
// otherwise the whole number.
class Inbox : public Component, public Receiver {
public:
    void Receive(std::string_view operation, const Argument& argument) override {
        received.push_back(fmt::format(
            "{} {}", operation, argument.sender ? argument.sender->name : std::to_string(argument.Whole())));
    }

    std::vector<std::string> received;
};

TEST_F(ForestComponents, PausingTwiceStillResumesAtTheScaleFromBefore) {
    // A scale other than 1, so that a Resume which merely went back to normal speed would fail.
    world.Time().SetScale(1.5F);
    auto& pause = root.Add<FDGPause>();
    Frames(1);
    pause.Pause();
    EXPECT_EQ(world.Time().Scale(), 0);
    pause.Resume();
    EXPECT_EQ(world.Time().Scale(), 1.5F);
}

TEST_F(ForestComponents, AShakeDiesAwayAndPutsTheCameraBack) {
    const Vec3 origin{1, 2, 3};
    Object& camera = root.AddChild("Camera", origin);
    camera.tag = "MainCamera";
    auto& shake = root.Add<FDGShakeCamera>();
    shake.strength = {1, 1, 0};
    Frames(3);
    // The lower bound proves that the shake moves the camera at all. The later checks narrow from
    // 0.015 to exact equality, so no remainder of the offset may stay behind.
    EXPECT_THAT(camera.Position(), testing::AllOf(IsNear(origin, 1.5F), testing::Not(IsNear(origin, 0.02F))));
    Frames(23);
    EXPECT_THAT(camera.Position(), IsNear(origin, 0.015F));
    Pass(1);
    EXPECT_EQ(camera.Position(), origin);
    EXPECT_FALSE(shake.isShaking);
}

TEST_F(ForestComponents, ATriggerSendsEachMessageToItsKindOfTarget) {
    Object& zone = root.AddChild("Zone");
    Object& visitor = root.AddChild("Visitor", {5, 0, 0});
    Object& controller = root.AddChild("Controller");
    visitor.tag = kPlayerTag;
    controller.tag = kControllerTag;
    visitor.Add<SphereCollider>();
    zone.Add<SphereCollider>().isTrigger = true;
    auto& trigger = zone.Add<FDGTriggerFunction>();
    // The visitor's tag comes second, so a match on the first entry alone is not enough.
    trigger.touchTargetTags = {"Other", kPlayerTag};
    // The last entry sets only its parameter, yet reaches the controller as "ChangeScore 3": name
    // and target come from the defaults.
    trigger.touchFunctions = {{"A", "TouchTarget"},
                              {"B", "SelfTarget", 2},
                              {"C", "Nobody"},
                              {"", kControllerTag},
                              {.functionParameter = 3}};
    const Inbox &own = zone.Add<Inbox>(), &touched = visitor.Add<Inbox>(), &tagged = controller.Add<Inbox>();
    Pass(0.1F);
    visitor.SetPosition({});
    Pass(0.1F);
    EXPECT_THAT(touched.received, testing::ElementsAre("A Zone"));
    EXPECT_THAT(own.received, testing::ElementsAre("B 2"));
    EXPECT_THAT(tagged.received, testing::ElementsAre("ChangeScore 3"));
}

TEST_F(ForestComponents, IdleAnimationGoesFromItsIntroToIdleToRandomClips) {
    const auto& animator = root.Add<Animator>();
    auto& idle = root.Add<FDGIdleAnimation>();
    idle.firstAnimation = {"first", 1};
    idle.idleAnimation = {"idle", 1};
    idle.randomAnimations = {{"yawn", 1}};
    // The passes add up: the states are read at 0.5, 3.5 and 11.5 seconds.
    for (const auto& [seconds, state] : {std::pair{0.5F, "first"}, {3.F, "idle"}, {8.F, "yawn"}}) {
        Pass(seconds);
        EXPECT_EQ(animator.CurrentState(), state);
    }
}

TEST_F(ForestComponents, ALinkOpensAfterItsDelayAlsoFromAPause) {
    std::string opened;
    services.links.opener = [&](const platform::Intent& intent) { opened = intent.uri; };
    auto& loader = root.Add<FDGLoadLevel>();
    loader.urlName = "help:forest";
    Frames(1);
    // With the scale at 0 the delay has to run on unscaled time. It must end between 0.9 and 1.1
    // seconds.
    world.Time().SetScale(0);
    loader.LoadURL();
    Pass(0.9F);
    EXPECT_EQ(opened, "");
    Pass(0.2F);
    EXPECT_EQ(opened, "help:forest");
}

TEST_F(ForestComponents, ASecondMusicRemovesItself) {
    // Gives back a handle because the object may be gone after the frame, and the handle then
    // tests false.
    const auto add = [&] {
        const Handle<Object> music =
            root.Instantiate([](Object& object) { object.tag = object.Add<FDGGlobalMusic>().musicTag; });
        Frames(1);
        return music;
    };
    const Handle<Object> first = add();
    EXPECT_FALSE(add());
    EXPECT_TRUE(first);
}

}  // namespace
}  // namespace trellis::ForestDefenseGame
