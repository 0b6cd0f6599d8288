/*
 * Checks where rectangles end up from their anchors, pivots and layout groups, comparing world
 * centres in canvas units. The default canvas is 1600 by 900 with its origin in the middle, and
 * rectangles without a given size are 100 by 100. Layout groups and screen changes are applied by
 * a frame, so each change is followed by Frames before the check.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "support/world_test.h"

namespace trellis {
namespace {

class RectTransformTest : public WorldTest {
protected:
    static void ExpectAt(const RectTransform& rect, Vec2 point) {
        EXPECT_THAT(rect.WorldCenter(), IsNear(point, 0.01f)) << rect.object.name;
    }

    Object& canvas = AddCanvas(root, "Canvas").object;
};

TEST_F(RectTransformTest, AnchoredAndLocalPositionAreOneValue) {
    RectTransform& rect = AddRect(canvas, "Corner", {.position = {-100, -50}, .anchor = anchor::kTopRight});
    ExpectAt(rect, {700, 400});

    rect.object.SetLocalPosition({0, 0, 0});
    EXPECT_THAT(rect.AnchoredPosition(), IsNear(Vec2(-800, -450), 0.01f));

    tween::AnchoredMove(rect, tween::Axis::Y, -10, 0.2f);
    Pass(0.3f);
    // The tween moves Y alone: 450 - 10 = 440, while X keeps the 0 set through the local position.
    ExpectAt(rect, {0, 440});
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheScreenChanges) {
    RectTransform& sheet = AddRect(canvas.AddChild("Plain"), "Sheet").Stretch({20, 10});
    RectTransform& corner =
        AddRect(sheet.object, "Corner", {.anchor = anchor::kLeft, .pivot = anchor::kLeft});
    sheet.object.SetActive(false);
    Frames(1);
    // Layout works while the sheet is hidden: its left side is at -800 + 20, and half the corner's
    // width brings -730.
    ExpectAt(corner, {-730, 0});

    services.screen = {.width = 800, .height = 600};
    Frames(1);
    EXPECT_THAT(sheet.Size(), IsNear(Vec2(1160, 880), 0.01f));
    ExpectAt(corner, {-530, 0});
}

TEST_F(RectTransformTest, RowsAndColumnsSkipHiddenChildrenAndCanRunBackwards) {
    Object& holder = AddRect(canvas, "Row", {.size = {600, 200}}).object;
    auto& row = holder.Add<HorizontalLayoutGroup>(10.0f);
    row.childAlignment = Alignment::TopLeft;
    RectTransform& first = AddRect(holder, "First");
    AddRect(holder, "Hidden").object.SetActive(false);
    RectTransform& second = AddRect(holder, "Second", {.size = {200, 40}});
    Frames(1);
    ExpectAt(first, {-250, 50});
    // The hidden child takes neither room nor spacing: -300 + 100 + 10 + 100 = -90.
    ExpectAt(second, {-90, 80});

    row.childAlignment = Alignment::Right;
    row.reverseArrangement = true;
    Frames(1);
    // Reversed, the first child stands at the right end, and the second ends 10 units before it.
    ExpectAt(first, {250, 0});
    ExpectAt(second, {90, 0});

    row.SetEnabled(false);
    holder.Add<VerticalLayoutGroup>();
    Frames(1);
    ExpectAt(first, {0, 20});
    ExpectAt(second, {0, -50});
}

TEST_F(RectTransformTest, AGridFillsFromItsStartCorner) {
    auto& grid = AddRect(canvas, "Grid", {.size = {250, 400}}).object.Add<GridLayoutGroup>();
    grid.spacing = {20, 20};
    RectTransform& first = AddRect(grid.object, "First");
    AddRect(grid.object, "Second");
    RectTransform& third = AddRect(grid.object, "Third");
    Frames(1);
    // Two cells and a gap take 220 of the 250 units, so the third starts a new row.
    ExpectAt(first, {-60, 60});
    ExpectAt(third, {-60, -60});

    grid.startCorner = Corner::LowerRight;
    Frames(1);
    ExpectAt(first, {60, -60});
    ExpectAt(third, {60, 60});
}

}  // namespace
}  // namespace trellis
