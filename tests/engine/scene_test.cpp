/*
 * Pins down the order of component callbacks in a frame, the lifetime of objects, handles and
 * scenes, and the arithmetic of transforms and random ranges. Recorder writes a word for each
 * callback into a list that the fixture owns, and the tests compare that list with the expected
 * order. Destruction and scene changes are asked for first and checked after a frame has run,
 * because they take effect within the frame and not at the call.
 */
#include <set>

#include "engine/core/event.h"
#include "engine/scene/tween.h"
#include "support/world_test.h"

namespace trellis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Calls = std::vector<std::string>;

class Recorder : public Component {
public:
    explicit Recorder(Calls& calls) : calls_(calls) {}

    void OnCreate() override { calls_.push_back("create" + label); }
    void OnEnable() override { calls_.push_back("enable" + label); }
    void OnStart() override { calls_.push_back("start" + label); }
    void OnFixedUpdate() override { calls_.push_back("fixed" + label); }
    void OnUpdate() override { calls_.push_back("update" + label); }
    void OnLateUpdate() override { calls_.push_back("late" + label); }
    void OnDisable() override { calls_.push_back("disable" + label); }
    void OnDestroy() override { calls_.push_back("destroy" + label); }

    // Tells recorders apart in the shared list. It is set after Add returns, so a callback made
    // inside Add is recorded without it.
    std::string label;

private:
    Calls& calls_;
};

struct Plain : Component {};

struct CallLog {
    Calls calls;
};

// The list is a base placed before WorldTest, so it is built first and destroyed last: recorders
// hold a reference to it, and it must outlive the world's teardown.
class SceneTest : protected CallLog, public WorldTest {};

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
    Object& object = root.AddChild("a");
    auto& recorder = object.Add<Recorder>(calls);
    recorder.After(EndOfFrame(), [&] { calls.push_back("end of frame"); });
    recorder.After(NextFrame(), [&] { calls.push_back("wait"); });
    tween::Custom(object, 1, [&](float) { calls.push_back("tween"); });
    // Destroy is asked for before the frame, yet the object still goes through every phase and is
    // disabled and destroyed after the end of the frame.
    object.Destroy();

    // 0.045 seconds hold two fixed steps, hence "fixed" twice before the single update.
    world.Step(0.045F, [&] { calls.push_back("draw"); });

    EXPECT_THAT(calls, ElementsAre("create", "enable", "start", "fixed", "fixed", "update", "wait", "tween",
                                   "late", "draw", "end of frame", "disable", "destroy"));
}

TEST_F(SceneTest, CreationWaitsForTheTemplateAndForTheFirstShowing) {
    Object& copy = root.Instantiate([&](Object& made) {
        // The label is assigned after Add, so "create shown" can appear only if OnCreate waits
        // until the whole template has run.
        made.Add<Recorder>(calls).label = " shown";
        made.AddChild("hidden").SetActive(false).Add<Recorder>(calls).label = " hidden";
    });
    EXPECT_THAT(calls, ElementsAre("create shown", "enable shown"));

    calls.clear();
    copy.Child(0).SetActive(true);
    copy.SetActive(false);
    Frames(2);
    // Neither recorder starts, as both are hidden again before a frame runs. Hiding reaches the
    // parent's component before the child's.
    EXPECT_THAT(calls, ElementsAre("create hidden", "enable hidden", "disable shown", "disable hidden"));
}

TEST_F(SceneTest, HandlesAndListenersEndWithTheirTargetAtTheEndOfTheFrame) {
    Object& parent = root.AddChild("parent");
    const Handle<Plain> component = parent.AddChild("child").Add<Plain>();
    Event<> event;
    event.Connect(*component, [&] { calls.push_back("heard"); });

    parent.Destroy();
    EXPECT_TRUE(component);
    Frames(1);
    // New objects may reuse the freed storage; the old handle must stay empty and not point at one
    // of them.
    for (int i = 0; i < 5; ++i) root.AddChild("takes the freed place").Add<Plain>();
    event.Raise();

    EXPECT_FALSE(component);
    EXPECT_THROW((void)component->object, std::logic_error);
    EXPECT_THAT(calls, testing::IsEmpty());
}

TEST_F(SceneTest, AComponentThatThrowsIsNamedAndTheFrameGoesOn) {
    struct Faulty : Component {
        // Reaching through an empty handle throws. The error must be logged under the object's
        // name while the other object still gets its update.
        void OnUpdate() override { Handle<Object>()->SetActive(false); }
    };
    root.AddChild("culprit").Add<Faulty>();
    root.AddChild("other").Add<Recorder>(calls);
    const platform::ErrorCapture log;
    Frames(1);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("culprit")));
    EXPECT_THAT(calls, testing::Contains("update"));
}

TEST_F(SceneTest, ScenesTakeTheirCopiesWithThemAndLeaveWhatWasKept) {
    SceneManager& scenes = world.Scenes();
    scenes.Register("first", [](Object& scene) { scene.AddChild("maker").Add<Plain>(); });
    scenes.Register("second", [](Object& scene) { scene.AddChild("thing").tag = "Coin"; });
    scenes.Load(0);
    scenes.Load("second", LoadMode::Additive);
    Frames(1);
    // This component goes with the scene "first", so the reference must not be used after the
    // unload below. Copies made through it belong to that scene too, unless they are kept.
    const Plain& maker = *world.FindOfType<Plain>();
    const Handle<Object> copy = maker.Instantiate([](Object&) {});
    const Handle<Object> kept = maker.Instantiate([](Object&) {});
    kept->KeepAcrossLoads();

    scenes.Unload("first");
    Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_NE(world.FindWithTag("Coin"), nullptr);

    const platform::ErrorCapture log;
    scenes.Load("first");
    // An unregistered name only logs an error. The load of "first" before it still replaces
    // "second".
    scenes.Load("third");
    Frames(1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(scenes.IsLoaded("second"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("third")));
}

TEST_F(SceneTest, TransformsAreLeftHandedAndSurviveReparenting) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-5));
    EXPECT_THAT(Euler(0, 0, 90) * kRight, IsNear(kUp, 1e-5));
    // Fixes the order of the turns as Z, X, Y: right goes to up, then to forward, then back to
    // right. Starting with X would end elsewhere.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight, 1e-5));
    EXPECT_THAT(EulerAngles(Euler(-20, 200, -45)), IsNear(Vec3(340, 200, 315), 1e-2));

    Object& parent = root.AddChild("parent", {1, 0, 0}).SetLocalEuler({0, 90, 0}).SetLocalScale(2);
    Object& child = parent.AddChild("child", {0, 0, 1});
    // The child's offset of 1 forward is doubled by the scale, turned to the right and added to
    // the parent's 1, which gives 3.
    EXPECT_THAT(child.Position(), IsNear(Vec3(3, 0, 0), 1e-5));
    const std::uint32_t version = child.TransformVersion();
    parent.Translate({0, 1, 0});
    EXPECT_NE(child.TransformVersion(), version);

    child.SetParent(root);
    // Reparenting keeps the place, turn and size in the world, so the local values take over what
    // the old parent had contributed.
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(3, 1, 0), 1e-5));
    EXPECT_THAT(child.Forward() * child.LocalScale().x, IsNear(kRight * 2.F, 1e-5));
}

TEST(Rng, RangesKeepTheirEndsInEitherOrderAndASeedRepeats) {
    const auto draws = [](int a, int b, std::uint64_t seed = 7) {
        Rng rng(seed);
        std::vector<int> values(200);
        for (int& value : values) value = rng.Range(a, b);
        return values;
    };
    const auto distinct = [&](int a, int b) {
        const std::vector<int> values = draws(a, b);
        return std::set<int>(values.begin(), values.end());
    };
    // The first end is included and the second left out, whichever is larger; equal ends give that
    // value. With 200 draws over three values, each is sure enough to turn up.
    EXPECT_THAT(distinct(-1, 2), ElementsAre(-1, 0, 1));
    EXPECT_THAT(distinct(-14, -17), ElementsAre(-16, -15, -14));
    EXPECT_THAT(distinct(4, 4), ElementsAre(4));
    EXPECT_EQ(draws(0, 1000), draws(0, 1000));
    EXPECT_NE(draws(0, 1000), draws(0, 1000, 8));

    Rng rng;
    for (int i = 0; i < 200; ++i) EXPECT_NEAR(rng.Range(3.F, 1.F), 2, 1);
}

}  // namespace
}  // namespace trellis
