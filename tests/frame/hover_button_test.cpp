/*
 * Points a hand at buttons and checks when they fill, what completes a fill, and what must stop
 * one. A pointed-at button fills for about a second and then counts as clicked, while the menu's
 * btnIsFilling tells whether a fill is under way. Most outcomes are read from the recorded events,
 * since a page may change for other reasons. Later tests follow the hand through the end screen
 * and back into the menu, where a hand left over from the game must choose nothing.
 */
#include "frame/menu/menu_btn.h"
#include "frame/menu_session.h"
#include "frame/progress.h"
#include "support/tap.h"

namespace trellis {
namespace {

class HoverButtons : public testing::Test {
protected:
    void SetUp() override { app.VisitGame(); }

    // Returns as soon as the fill starts, so callers can time the rest themselves. It uses EXPECT
    // because an ASSERT can't stand in a function that returns a value.
    MenuBtn& BeginFilling(std::string_view id) {
        MenuBtn& button = app.On<MenuBtn>(id);
        app.PointAt(id);
        EXPECT_TRUE(app.PassUntil([&] { return button.isFilling; }, 2));
        return button;
    }

    MenuSession app;
};

TEST_F(HoverButtons, AHandThatLeavesEarlyStartsAfreshOnTheNextButton) {
    const MenuBtn& sport = BeginFilling("sport");
    app.Pass(0.5f);
    // The first button had half a second of its fill. If that carried over, this one would
    // complete at about 0.5 seconds, not between 0.95 and 1.05 as checked below.
    BeginFilling("casual");
    EXPECT_EQ(sport.fill.fillAmount, 0);
    app.Pass(0.95f);
    EXPECT_EQ(app.EventCount("SelectCat:Casual"), 0);
    app.Pass(0.1f);
    EXPECT_EQ(app.EventCount("SelectCat:Casual"), 1);
    EXPECT_EQ(app.EventCount("SelectCat:Sport"), 0);
}

TEST_F(HoverButtons, ATapDuringAFillCompletesOnce) {
    // Taken before the fill, as earlier steps may already have recorded clicks.
    const long clicks = app.EventCount("Click:GameBtn");
    const MenuBtn& music = BeginFilling("music");
    app.Pass(0.8f);
    Tap(music.object);
    // Long enough for the interrupted fill to have run out, which would add a second click.
    app.Pass(2);
    EXPECT_EQ(app.EventCount("Click:GameBtn"), clicks + 1);
}

TEST_F(HoverButtons, AButtonHiddenWhileFillingFreesTheLock) {
    // A hidden button can't finish its fill. If the flag stayed set, no other button could begin,
    // which the fill of "music" then tries.
    BeginFilling("casual").object.SetActive(false);
    EXPECT_FALSE(app.Menu().btnIsFilling);
    BeginFilling("music");
    app.Pass(1.5f);
    EXPECT_EQ(app.EventCount("SelectCat:Casual"), 0);
    EXPECT_TRUE(app.IsShown("load:quick"));
}

TEST_F(HoverButtons, AHandRemovedWhileFillingCompletesNothing) {
    BeginFilling("casual");
    app.Pass(0.5f);
    // The fill is half done and has to be dropped with the hand, flag included, although nothing
    // moved off the button.
    app.Menu().rHand->Destroy();
    app.Pass(1.5f);
    EXPECT_EQ(app.EventCount("SelectCat:Casual"), 0);
    EXPECT_FALSE(app.Menu().btnIsFilling);
}

TEST_F(HoverButtons, TheHandIsRefusedOffTheScreenUnderAPopUpOnAGameAndOnALockedLevel) {
    // Waits for the page to settle, gives the fill a second to begin, then lowers the hand, so
    // that one check can't leave a fill behind for the next.
    const auto isRefused = [&](std::string_view id) {
        app.Pass(1);
        app.PointAt(id);
        const bool filled = app.PassUntil([&] { return app.On<MenuBtn>(id).isFilling; }, 1);
        app.LowerHand();
        app.Pass(1);
        return !filled;
    };
    // The back button waits below the screen, about where a hanging hand points.
    app.On<RectTransform>("back").SetAnchoredPosition({0, -540});
    EXPECT_TRUE(isRefused("back"));
    // Brings up the pop-up, which has to shield the category behind it.
    app.Tap("rate");
    EXPECT_TRUE(isRefused("casual"));
    app.Tap("close");
    app.Tap("music");
    EXPECT_TRUE(isRefused("load:quick"));
    app.Tap("load:quick");
    app.Tap("start");
    // No stars are recorded here, so the second level is still locked. The first one, open on the
    // same panel, shows that the hand works there at all.
    EXPECT_TRUE(isRefused("lvl:1"));
    EXPECT_FALSE(isRefused("lvl:0"));
}

// From 4:3 to 21:9, standing where the calibration put the player.
TEST(HandMarker, ReachesEveryMenuButtonOnEveryScreen) {
    for (const int width : {960, 1680}) {
        SCOPED_TRACE(width);
        MenuSession app({.width = width, .height = 720});
        Progress kicks(app.Platform().settings, "kicks");
        // Three stars in each level but the last open the one after it, so that no level button
        // refuses the hand for being locked.
        for (int level = 0; level + 1 < MenuSession::kKicksLevels; ++level) kicks.RecordStars(level, 3);
        app.VisitGame();
        const auto reaches = [&](const std::string& id) {
            app.PointAt(id);
            const bool filling = app.PassUntil([&] { return app.On<MenuBtn>(id).isFilling; }, 1.5f);
            // Lowered as soon as the fill has begun, well before it completes, so nothing is
            // chosen and the same page is there for the next button.
            app.LowerHand();
            app.Pass(0.6f);
            return filling;
        };
        for (const char* category : {"sport", "casual", "music"}) EXPECT_TRUE(reaches(category)) << category;
        app.Tap("music");
        app.Tap("load:kicks");
        app.Tap("start");
        app.Pass(1);
        for (int level = 0; level < MenuSession::kKicksLevels; ++level) {
            EXPECT_TRUE(reaches(fmt::format("lvl:{}", level))) << level;
        }
        EXPECT_TRUE(reaches("back"));
    }
}

TEST(HudButtons, TheHandReachesReplayAndHomeOnEveryScreen) {
    for (const int width : {960, 1280, 1680}) {
        SCOPED_TRACE(width);
        MenuSession app({.width = width, .height = 720});
        // Stars in level 0 open level 1, which the game then starts with.
        Progress(app.Platform().settings, "quick").RecordStars(0, 3);
        app.StartGame("quick", 1);
        app.Controller().EndTime();
        app.Pass(1);
        app.PointAt("re");
        // The first start counts as one, so two means that the hand's replay really began.
        ASSERT_TRUE(app.PassUntil([&] { return app.EventCount("StartGame:quick") == 2; }, 8));
        EXPECT_EQ(app.Controller().lvl, 1) << "the same level again";
        // This is the button shown during the game just restarted; the one on the end screen gets
        // its own turn below.
        app.PointAt("quit");
        EXPECT_TRUE(app.PassUntil([&] { return app.IsShown("sport"); }, 2));

        app.StartGame("quick");
        app.Controller().EndTime();
        app.Pass(1);
        app.PointAt("home");
        EXPECT_TRUE(app.PassUntil([&] { return app.IsShown("sport"); }, 8));
    }
}

TEST(HudButtons, TheHandThatChoseHomeChoosesNothingInTheMenuUntilItMoves) {
    MenuSession app;
    app.StartGame("quick");
    app.Controller().EndTime();
    app.Pass(1);
    app.PointAt("home");
    // Home is chosen and the menu loads in this time while the arm stays where it is, perhaps over
    // a category.
    app.Pass(6);
    ASSERT_TRUE(app.IsShown("casual"));
    app.PointAt("casual");
    app.Pass(2);
    // Exactly one: the deliberate pointing counts, and the resting hand before it added nothing.
    EXPECT_EQ(app.EventCount("SelectCat:Casual"), 1);
}

// The game's own hand lies over a tile of the menu in the frame in which the menu comes, and goes with the
// game's scene, which says nothing to the tile.
TEST(HudButtons, TheGamesHandLeavesNothingFillingInTheMenu) {
    MenuSession app;
    app.Pass(1);
    // Where the tile is as it begins to drop in.
    const Vec2 casual = app.On<RectTransform>("casual").WorldCenter() + Vec2(0, 330);
    app.StartGame("quick");
    // Dividing by half the canvas gives a share from -1 to 1, which the reach turns into an arm
    // offset. A point halfway from the middle to the edge needs half the reach.
    app.Body().rightArm.fromShoulder = casual / (CanvasSize(app.GetWorld()) / 2.0f) * kPointingReach;
    app.Pass(2);
    app.Tap("quit");
    app.Pass(3);
    EXPECT_EQ(app.EventCount("SelectCat:Casual"), 0);
    EXPECT_TRUE(app.CanTap("sport"));
}

TEST(HudButtons, HomeLoadsOneMenuHoweverOftenItIsTapped) {
    MenuSession app;
    app.StartGame("quick");
    // Fetched while the game is running, as it is raised together with the end screen's button
    // below.
    const Button& quit = app.On<Button>("quit");
    app.Controller().EndTime();
    app.Pass(1);
    for (int tap = 0; tap < 2; ++tap) {
        // Raised directly, past any check of what can be tapped, so that four requests to go home
        // arrive in the same frame.
        app.On<Button>("home").onClick.Raise();
        quit.onClick.Raise();
    }
    app.Pass(2);
    // A second root would mean that two menus had been loaded over each other.
    EXPECT_EQ(app.GetWorld().Scenes().LoadedRoots().size(), 1U);
    EXPECT_TRUE(app.IsShown("sport"));
}

}  // namespace
}  // namespace trellis
