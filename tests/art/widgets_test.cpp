/*
 * Lays a popup over a button and taps through both, counting the taps that reach the button
 * behind.
 */
#include "art/widgets/widgets.h"

#include "support/tap.h"
#include "support/world_test.h"

namespace trellis {
namespace {

using WidgetsTest = WorldTest;

TEST_F(WidgetsTest, APopupTakesTapsAtOnceAndGivesThemBackWhenDismissedEvenWhileTimeStands) {
    Object& canvas = AddCanvas(root, "Canvas").object;
    Button& behind = art::PillButton(canvas, "Behind", {.at = {600, 380}});
    const art::PopupParts popup = art::Popup(canvas, "Title");
    Button& ok = art::PillButton(popup.card, "OK", {.at = {300, -180}});
    int tapsBehind = 0;
    behind.onClick.Connect(root, [&] { ++tapsBehind; });
    ok.onClick.Connect(root, [&] { art::Dismiss(popup.root); });
    // With time at a standstill, a popup that waited for scaled time to open or close would never
    // get there.
    world.Time().SetScale(0);

    // The second round shows that a dismissed popup can be used again. The count behind may rise
    // only after the dismissal, hence `showing` before it and `showing + 1` after.
    for (int showing = 0; showing < 2; ++showing) {
        popup.root.SetActive(true);
        Tap(behind.object);
        EXPECT_EQ(tapsBehind, showing);
        Tap(ok.object);
        Pass(0.3f);
        EXPECT_FALSE(popup.root.IsActive());
        Tap(behind.object);
        EXPECT_EQ(tapsBehind, showing + 1);
    }
}

}  // namespace
}  // namespace trellis
