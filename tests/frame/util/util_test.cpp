/*
 * Runs the Util helpers and a few small frame components in a test world. Cases that use UtilTest
 * build objects under its root and move time on with Pass, then read the result off the
 * components. The template case first fills the world's TemplateCache, because the lookups by path
 * and by name both draw on what was registered there.
 */
#include "frame/util/util.h"

#include "frame/util/fps_counter.h"
#include "frame/util/layout_helpers.h"
#include "frame/util/template_cache.h"
#include "support/world_test.h"

namespace trellis {
namespace {

using UtilTest = WorldTest;

// The upper bound is left out: four values from -1 up to 3 are -1, 0, 1 and 2. From 0 up to 3
// there are just three, so asking for four throws, while asking for none of an empty range gives
// an empty list.
TEST_F(UtilTest, DistinctIntegersRunOutWithAnError) {
    EXPECT_THAT(Util::RandomIntOverlapNone(world.Random(), 4, -1, 3),
                testing::UnorderedElementsAre(-1, 0, 1, 2));
    EXPECT_THAT(Util::RandomIntOverlapNone(world.Random(), 0, 0, 0), testing::IsEmpty());
    EXPECT_THROW(Util::RandomIntOverlapNone(world.Random(), 4, 0, 3), std::invalid_argument);
}

TEST(Util, TheNamedColourAndTheCostTypesHaveTheirValues) {
    EXPECT_EQ(MyColor::InventoryGray, Rgb(0x222527));
    EXPECT_THAT((std::array{Util::CostType::Gold, Util::CostType::Dia, Util::CostType::SpecialMedal}),
                testing::ElementsAre(Util::CostType{0}, Util::CostType{1}, Util::CostType{2}));
    static_assert(std::is_empty_v<ExtendClass>);
}

TEST_F(UtilTest, ElementsAdaptToTheAspect) {
    // The aspects are 1.5, 1.6 and 2, and x falls by 600 for each unit of aspect: 204 - 0.1 * 600
    // = 144, then 144 - 0.4 * 600 = -96. The tablet scale of 0.8 holds at 1.5 and is gone at 1.6.
    for (const auto& [width, scale, x] : {std::tuple(1200, 0.8f, 204.0f), {1280, 1, 144}, {1600, 1, -96}}) {
        services.screen = {.width = width, .height = 800};
        Object& element = root.AddChild("Element", {0, 7, 0});
        element.Add<SetScaleForTablets>(0.8f);
        auto& placer = element.Add<SetXForAspect>();
        placer.lX = -300;
        placer.rX = 300;
        Pass(0.3f);
        EXPECT_FLOAT_EQ(element.LocalScale().z, scale) << width;
        EXPECT_THAT(element.LocalPosition(), IsNear(Vec3(x, 7, 0), 0.01f)) << width;
    }
}

TEST_F(UtilTest, TheFrameRateIsMeasuredInRealTime) {
    // At this scale 3.6 real seconds are 0.036 scaled ones, so a counter that used scaled time
    // would still show nothing at the end.
    world.Time().SetScale(0.01f);
    auto& text = root.AddChild("Text").Add<Text>();
    text.object.Add<FPSCounter>().m_Text = text;
    Pass(3.4f);
    EXPECT_EQ(text.text, "");
    Pass(0.2f);
    EXPECT_EQ(text.text, "60 FPS");
}

TEST_F(UtilTest, TemplatesAreCopiedByPathOrName) {
    auto& cache = world.Use<Util::TemplateCache>();
    // A table line gives a name, a question mark and the path of its template, so "Note" leads to
    // "ui/Note" below.
    cache.SetTable("Note?ui/Note\r\n");
    cache.Provide("ui/Note", [](Object& note) { note.SetLocalScale(3).Add<Text>("from the template"); });
    Object& holder = root.AddChild("Menu").AddChild("List");

    Object& copy = Util::Instantiate("ui/Note", root);
    EXPECT_EQ(Util::Instantiate(copy, root).name, "Note");
    const Util::TypedTemplate<Text> typed{*cache.Load("ui/Note")};
    EXPECT_EQ(Util::Instantiate(copy.Require<Text>(), typed, {1, 2, 3}).object.Position(), Vec3(1, 2, 3));
    EXPECT_THROW(Util::Instantiate("ui/Other", root), std::out_of_range);

    // The last part of the path names the object and its template, and the parts before it must
    // lead to an existing parent. The new copy has scale 1 although the template has 3, and a
    // second call finds the first copy again. "Bare" has no entry in the table and still gets an
    // object with a Text.
    Text* note = Util::InstantiateUI<Text>(world, "Menu/List/Note");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text, "from the template");
    EXPECT_EQ(note->object.Parent(), &holder);
    EXPECT_EQ(note->object.LocalScale(), Vec3(1));
    EXPECT_EQ(Util::InstantiateUI<Text>(world, "Menu/List/Note"), note);
    EXPECT_EQ(Util::InstantiateUI<Text>(world, "Menu/Bare")->object.Parent(), holder.Parent());

    // The capture has to exist before the call, so that the one error about the absent parent is
    // counted.
    const platform::ErrorCapture capture;
    EXPECT_FALSE(Util::InstantiateUI<Text>(world, "Nowhere/Note"));
    EXPECT_EQ(capture.Errors().size(), 1u);
}

}  // namespace
}  // namespace trellis
