/*
 * Simulates pointer and keyboard input and checks which button or field receives it. Buttons made
 * by AddButton append their names to a shared list when clicked, and ClicksOfTapAt empties that
 * list, taps a point and returns what was added. Input set directly on the services is seen only
 * when a frame runs.
 */
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "support/tap.h"
#include "support/world_test.h"

namespace trellis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public WorldTest {
protected:
    Button& AddButton(Object& parent, const std::string& name, const Placement& placement = {}) {
        auto& button = AddRect(parent, name, placement).object.Add<Button>();
        // The name is captured by value because the listener is called long after this method has
        // returned.
        button.onClick.Connect(root, [this, name] { clicks_.push_back(name); });
        return button;
    }

    std::vector<std::string> ClicksOfTapAt(Vec2 point) {
        clicks_.clear();
        TapAt(world, point);
        return clicks_;
    }

    Canvas& canvas = AddCanvas(root, "Canvas");
    std::vector<std::string> clicks_;
};

TEST_F(PointerTest, TheFrontMostTargetTakesTheTap) {
    Canvas& overlay = AddCanvas(canvas.object, "Overlay", 1);
    AddButton(overlay.object, "overlay");
    AddButton(canvas.object, "back");
    Button& front = AddButton(canvas.object, "front");
    EXPECT_THAT(ClicksOfTapAt({}), ElementsAre("overlay"));

    overlay.raycaster = false;
    EXPECT_THAT(ClicksOfTapAt({}), ElementsAre("front"));

    front.interactable = false;
    // A button that cannot be used still covers the one behind it, so the tap is lost and does not
    // fall through.
    EXPECT_THAT(ClicksOfTapAt({}), IsEmpty());
    EXPECT_TRUE(IsPointerOverInterface(world));

    front.object.SetActive(false);
    EXPECT_THAT(ClicksOfTapAt({}), ElementsAre("back"));

    overlay.raycaster = true;
    canvas.raycaster = false;
    // Switching off the outer canvas also silences the one nested in it, even with its own
    // raycaster on.
    EXPECT_THAT(ClicksOfTapAt({}), IsEmpty());
    EXPECT_FALSE(IsPointerOverInterface(world));
}

TEST_F(PointerTest, ATargetIsWhereItsObjectIsTurnedAndScaledTo) {
    Button& bar = AddButton(canvas.object, "bar", {.position = {300, 100}, .size = {200, 20}});
    bar.object.SetLocalEuler({0, 0, 90}).SetLocalScale(2);
    // Turned and doubled, the bar covers x from 280 to 320 and y from -100 to 300. The second
    // point would be inside only if the turn were ignored.
    EXPECT_THAT(ClicksOfTapAt({315, 290}), ElementsAre("bar"));
    EXPECT_THAT(ClicksOfTapAt({390, 100}), IsEmpty());

    bar.object.SetLocalScale(0);
    EXPECT_THAT(ClicksOfTapAt({300, 100}), IsEmpty());
}

TEST_F(PointerTest, ATapBeginsAndEndsOnOneButton) {
    AddButton(canvas.object, "left", {.position = {-200, 0}});
    AddButton(canvas.object, "right", {.position = {200, 0}});
    for (const float x : {-200, 200}) {
        services.input.pointer = CanvasToScreen(world, {x, 0});
        // Pressed over the left button and released over the right one, which must click neither.
        services.input.primary.Set(x < 0);
        Frames(1);
    }
    EXPECT_THAT(clicks_, IsEmpty());

    services.input.primary.Set(true);
    services.input.primary.Set(false);
    Frames(1);
    EXPECT_THAT(clicks_, ElementsAre("right")) << "a tap shorter than a frame";
}

TEST_F(PointerTest, AFieldEditsWholeCharactersWhileSelected) {
    auto& field = AddRect(canvas.object, "Field").object.Add<TextInput>();
    field.characterLimit = 6;
    Type(world, "a\tسلام");
    // The tab is dropped, and the length counts five characters although they take nine bytes.
    EXPECT_EQ(field.Length(), 5);

    services.input[platform::Key::Backspace].Set(true);
    Frames(1);
    EXPECT_EQ(field.text, "aسلا");

    TapAt(world, {500, 0});
    Type(world, "x");
    Tap(field.object);
    Type(world, "1234");
    // The "x" typed after a tap elsewhere is lost, and the limit of six leaves room for two of the
    // four digits.
    EXPECT_EQ(field.text, "aسلا12");
}

}  // namespace
}  // namespace trellis
