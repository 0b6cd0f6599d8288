/*
 * Drives the whole application through its menu, by taps, keys, a pointing hand or direct calls to
 * the menu's button handler, and checks which pages, scenes, texts and analytics events result.
 * Most waits let an animation or a scene change finish, while the short ones stop in the middle of
 * one on purpose, to order something else there. The session's destructor also fails a test that
 * leaves errors behind, so an expected error has to be captured where it arises.
 */
#include <fstream>

#include "app/game_list.h"
#include "frame/init.h"
#include "frame/localization/localize_text.h"
#include "frame/menu/game_panel.h"
#include "frame/menu/item_transition.h"
#include "frame/menu/menu_btn.h"
#include "frame/menu/rate.h"
#include "frame/menu_session.h"
#include "support/drawn_area.h"
#include "support/tap.h"
#include "support/temp_folder.h"
#include "tracking/motion_module_v2.h"
#include "tracking/view/module_screens.h"

namespace trellis {
namespace {

using testing::ElementsAre;

// Lists the root of each loaded scene, so that comparing with a single name also fails when the
// scene before it has stayed loaded.
std::vector<std::string> LoadedScenes(MenuSession& app) {
    std::vector<std::string> names;
    for (const Object* root : app.GetWorld().Scenes().LoadedRoots()) names.push_back(root->name);
    return names;
}

int StarsOn(const MenuBtn& level) {
    // A star counts when its image is enabled, so three lit images under the button read as 3 and
    // a level not yet won as 0.
    return static_cast<int>(
        std::ranges::count_if(level.starts->GetAllInChildren<Image>(), &Image::IsEnabled));
}

TEST(Menu, APlayFromStartUpToHomeIsRememberedAfterARestart) {
    const TempFolder folder;
    const std::filesystem::path file = folder / "settings.db";
    {
        // The first session ends with this block, before the second opens the same file. What the
        // second one shows can then only have come through the settings file.
        MenuSession app;
        app.Platform().settings.Open(file);
        app.OpenPanel("quick");
        EXPECT_EQ(app.Find<GamePanel>().highScoreTxt->text, "Best score : 0");
        app.Tap("start");
        app.Pass(1);
        // The second level is still locked here. Had it taken the tap, the motion module would
        // have been created.
        Tap(app.On<MenuBtn>("lvl:1").object);
        EXPECT_EQ(app.GetWorld().FindOfType<MotionModuleV2>(), nullptr) << "a locked level took the tap";

        app.Tap("lvl:0");
        app.WaitForScene();
        app.WaitForStart();
        EXPECT_THAT(LoadedScenes(app), ElementsAre("quick"));
        // The game runs out after 60 seconds, and the wait of 62 leaves two to spare for the end
        // to show its stars.
        ASSERT_TRUE(
            app.PassUntil([&] { return app.EndStars().has_value(); }, MenuSession::kQuickSeconds + 2));
        app.Tap("home");
        app.Pass(2);
        EXPECT_THAT(LoadedScenes(app), ElementsAre("Menu"));
        EXPECT_TRUE(app.IsShown("sport"));
        EXPECT_EQ(app.EventCount("Scene:Menu"), 1);
        EXPECT_EQ(app.EventCount("Module1:Confirmed"), 2);
        EXPECT_EQ(app.EventCount("Permission:Pop"), 0);
    }
    {
        MenuSession app;
        app.Platform().settings.Open(file);
        app.OpenPanel("quick");
        EXPECT_EQ(app.Find<GamePanel>().highScoreTxt->text, "Best score : 45");
        // The whole 60 seconds of the timed game were kept, not only its score.
        EXPECT_EQ(app.Find<GamePanel>().playtimeTxt->text, "Play time : 1 min");
        app.Tap("start");
        EXPECT_EQ(StarsOn(app.On<MenuBtn>("lvl:0")), 3);
        EXPECT_EQ(StarsOn(app.On<MenuBtn>("lvl:1")), 0);
        // Levels count from 0. The stars of level 0 opened level 1, which has none itself and so
        // keeps level 2 locked. A game of three levels has no "lvl:3".
        EXPECT_FALSE(app.On<MenuBtn>("lvl:1").isLocked);
        EXPECT_TRUE(app.On<MenuBtn>("lvl:2").isLocked);
        EXPECT_FALSE(app.IsShown("lvl:3"));
    }
}

TEST(Menu, SaysOnceThatProgressCannotBeKept) {
    const TempFolder folder;
    // A plain file named "user" stands where the settings path needs a folder, so the database
    // cannot be created. The unnamed stream closes at the end of this statement, before the path
    // is opened.
    std::ofstream(folder / "user") << "a file where the folder should be";
    MenuSession app;
    {
        const platform::ErrorCapture expected;
        app.Platform().settings.Open(folder / "user/settings.db");
        EXPECT_THAT(expected.Errors(), ElementsAre(testing::HasSubstr("progress will not be kept")));
    }
    app.Pass(1);
    EXPECT_TRUE(app.Menu().popInfo->IsActive());
    EXPECT_EQ(app.Menu().infoTxt->text, Localized("store.notKept"));
    app.Tap("info.ok");
    app.Pass(1);
    // Playing and coming home brings the menu up a second time, which is when the message could
    // wrongly appear again.
    app.VisitGame();
    EXPECT_FALSE(app.Menu().popInfo->IsActive()) << "said once";
}

bool Overlap(Object& a, Object& b) {
    const RectTransform& one = RectTransform::Of(a);
    const RectTransform& other = RectTransform::Of(b);
    // Compares centres: the boxes overlap when they are closer than half their summed sizes on
    // both axes. Touching edges do not count: two tiles 200 wide with centres 200 apart give 200 <
    // 200, which is false. The positions are relative to anchors, so both objects need the same
    // parent and anchoring.
    const Vec2 apart = glm::abs(one.AnchoredPosition() - other.AnchoredPosition());
    return glm::all(glm::lessThan(apart, (one.Size() + other.Size()) / 2.0f));
}

// The game ids on each page of the category, read once each page has come in, turning the pages round to
// the first again. Every tile must be in reach, five a row and clear of the others.
std::vector<std::vector<std::string>> ReadPages(MenuSession& app, Category category) {
    // Ends the loop even if the list never comes round to its first page, so that a broken list
    // fails the comparison instead of hanging the test.
    constexpr std::size_t kMostPages = 10;
    app.Tap(playtest::CategoryId(category));
    const std::map<Category, Handle<ItemTransition>> lists{{Category::Sport, app.Menu().menuSport},
                                                           {Category::Casual, app.Menu().menuCasual},
                                                           {Category::Music, app.Menu().menuMusic}};
    const Handle<ItemTransition> list = lists.at(category);
    std::vector<std::vector<std::string>> pages;
    while (pages.size() < kMostPages) {
        // The page has to come to rest first, since positions and reach are checked next.
        app.Pass(1);
        std::vector<Object*> shown;
        std::vector<std::string>& ids = pages.emplace_back();
        for (Object* tile : list->object.Children()) {
            if (!tile->IsActive()) continue;
            SCOPED_TRACE(tile->name);
            EXPECT_TRUE(app.CanTap(tile->name)) << "out of reach or covered";
            // The tiles seen so far give this one's place: the first kPerRow belong in the upper
            // row and the later ones in the lower. Children must therefore stand in reading order.
            EXPECT_EQ(RectTransform::Of(*tile).AnchoredPosition().y, shown.size() < ItemTransition::kPerRow
                                                                         ? ItemTransition::kFirstRowY
                                                                         : ItemTransition::kSecondRowY);
            for (Object* other : shown) EXPECT_FALSE(Overlap(*tile, *other)) << "on " << other->name;
            shown.push_back(tile);
            // Drops the five characters of the prefix, so "load:quick" gives "quick". A tile
            // without it is still checked for place and reach, but is not listed as a game.
            if (tile->name.starts_with("load:")) ids.push_back(tile->name.substr(5));
        }
        EXPECT_LE(shown.size(), ItemTransition::kPerPage);
        // A list that fits on one page has no button to turn it.
        if (!app.IsShown("more")) break;
        app.Tap("more");
        app.Pass(1);
        // After the last page the list is back at its first, which has already been read.
        if (list->Page() == 0) break;
    }
    app.Tap("back");
    return pages;
}

// Takes the expected list from the catalogue itself, so the tests hold whichever games are built
// in.
std::vector<std::string> GamesOf(MenuSession& app, Category category) {
    std::vector<std::string> ids;
    for (const GameEntry& game : app.GetWorld().Use<GameCatalog>().Games()) {
        if (game.category == category) ids.push_back(game.id);
    }
    return ids;
}

TEST(Menu, EachCategoryListsTheGamesOfTheBuildInTheirOrderFiveARow) {
    MenuSession app;
    for (const Category category : {Category::Sport, Category::Casual, Category::Music}) {
        SCOPED_TRACE(playtest::CategoryId(category));
        std::vector<std::string> listed;
        for (const std::vector<std::string>& page : ReadPages(app, category)) {
            listed.insert(listed.end(), page.begin(), page.end());
        }
        // The pages are joined before comparing, so a game that is missing, listed twice or out of
        // order fails here.
        EXPECT_EQ(listed, GamesOf(app, category));
    }
}

TEST(Menu, ALongListShowsAPageAtATimeAndTurnsByHandFromTheLastToTheFirst) {
    // Enough for three pages, whatever the build has.
    constexpr int kAdded = 2 * ItemTransition::kPerPage;
    // One place of each page goes to the button that turns it. If a page had 10 places, the 20
    // added games alone would fill pages of 9, 9 and 2. The type matches that of an iterator
    // difference, as std::min needs both arguments alike.
    constexpr std::ptrdiff_t kPerPage = ItemTransition::kPerPage - 1;
    for (const int width : {960, 1280, 2520}) {
        SCOPED_TRACE(width);
        MenuSession app({.width = width, .height = 1080}, kAdded);
        const std::vector<std::string> games = GamesOf(app, Category::Casual);
        std::vector<std::vector<std::string>> expected;
        // The step shrinks to what is left on the last page, so the iterator lands on the end and
        // never passes it.
        for (auto first = games.begin(); first != games.end();
             first += std::min(kPerPage, games.end() - first)) {
            expected.emplace_back(first, first + std::min(kPerPage, games.end() - first));
        }
        EXPECT_EQ(ReadPages(app, Category::Casual), expected);
    }

    MenuSession app({}, kAdded);
    // A game of the last page comes back to that page, and the category again to the first.
    const std::vector<std::string> games = GamesOf(app, Category::Casual);
    const std::string last = games.back();
    // The panel covers the list while the game is open, and going back must show the page the game
    // was on.
    app.OpenPanel(last);
    app.Tap("back");
    app.Pass(1);
    EXPECT_TRUE(app.CanTap("load:" + last));
    app.Tap("back");
    app.Tap("casual");
    app.Pass(1);
    EXPECT_TRUE(app.CanTap("load:" + games.front()));

    app.Tap("back");
    // Pointing needs a tracked hand, which the menu has only after a game has been played.
    app.VisitGame();
    app.Tap("casual");
    app.Pass(1);
    // No tap here: the hand held over the button has to turn the page by itself within 2.5
    // seconds.
    app.PointAt("more");
    EXPECT_TRUE(app.PassUntil([&] { return app.Menu().menuCasual->Page() == 1; }, 2.5f));
}

// The back button, tapped or by the desktop's Esc.
TEST(Menu, BackClimbsOnePageButGoesStraightHomeOnceAfterAGame) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Esc" : "tap");
        MenuSession app;
        const auto back = [&] {
            if (byKey) {
                // The key is down for exactly one step, which makes a single press. Left down, it
                // could not be pressed again by the next call.
                app.Platform().input[platform::Key::Escape].Set(true);
                app.Step();
                app.Platform().input[platform::Key::Escape].Set(false);
            } else {
                app.Tap("back");
            }
            app.Pass(1);
        };
        app.OpenPanel("quick");
        app.Tap("start");
        // From the levels this leads to the list of games, and the game's panel must be gone as
        // well.
        back();
        EXPECT_TRUE(app.IsShown("load:quick"));
        EXPECT_FALSE(app.IsShown("lvl:0") || app.IsShown("GamePanel"));
        EXPECT_EQ(app.Menu().menuName->text, "Music & Moves");
        back();
        EXPECT_TRUE(app.IsShown("sport"));
        EXPECT_FALSE(app.IsShown("load:quick"));

        app.VisitGame();
        app.OpenPanel("quick");
        // The first step back after a game skips the list and goes home. It also has to clear the
        // static flag, or later steps would skip pages too.
        back();
        EXPECT_TRUE(app.IsShown("sport"));
        EXPECT_FALSE(GameController_Menu::isReturnFromGame);
        // What follows is for the key alone, which can be pressed where no back button is in
        // reach.
        if (!byKey) continue;
        // On the home page, and behind a pop-up, Esc does nothing.
        back();
        EXPECT_TRUE(app.IsShown("sport"));
        app.OpenPanel("quick");
        app.Menu().ShowInfo("wellDone");
        back();
        EXPECT_TRUE(app.IsShown("GamePanel"));
    }
}

// In canvas units from the screen's middle, `extent` about the object's centre.
Rect AreaOf(Object& object, Vec2 extent) {
    const Vec2 center = RectTransform::Of(object).WorldCenter();
    // The extent is scaled to the canvas before halving: 200 by 100 at scale 0.5 reaches 50 and 25
    // to each side of the centre.
    const Vec2 half = extent * Vec2(object.WorldScale()) / 2.F;
    return {center - half, center + half};
}

TEST(Menu, TheHomePagesTaglineStaysClearOfThePlayersPictureAfterAGame) {
    for (const platform::Screen screen :
         {platform::Screen{.width = 960, .height = 720}, platform::Screen{.width = 1280, .height = 720},
          platform::Screen{.width = 2520, .height = 1080}}) {
        SCOPED_TRACE(screen.width);
        MenuSession app(screen);
        // The player's picture is part of the tracking that a game leaves running, so one has to
        // be played before the home page shows it.
        app.VisitGame();
        ASSERT_TRUE(app.IsShown("sport"));
        const ModuleScreens* screens = app.GetWorld().FindOfType<ModuleScreens>();
        ASSERT_NE(screens, nullptr);
        ASSERT_TRUE(screens->corner->object.IsActiveInHierarchy()) << "the picture is not shown";
        Object& corner = screens->corner->object;
        const Rect picture = AreaOf(corner, RectTransform::Of(corner).Size());
        const Text* tagline = nullptr;
        // The tagline is found by its words, in whatever scene and under whatever object it
        // stands.
        for (Object* root : app.GetWorld().Scenes().LoadedRoots()) {
            for (const Text* text : root->GetAllInChildren<Text>()) {
                if (text->text == "Your body is the controller!") tagline = text;
            }
        }
        ASSERT_NE(tagline, nullptr);
        // Measures the text as drawn, not the box it is laid out in, whose empty margins may reach
        // under the picture.
        const Rect drawn = AreaOf(tagline->object, tagline->Extent());
        EXPECT_FALSE(Overlap(drawn, picture)) << drawn.min.x << " against " << picture.max.x;
        // Without this, a tagline scaled down to almost nothing would pass the check above.
        EXPECT_GT(drawn.Size().y, 30) << "shrunk out of sight";
    }
}

TEST(Menu, AListShownAgainOnItsWayOutStays) {
    MenuSession app;
    app.Tap("music");
    // Stops while the home page is still on its way out, so that going back shows it again before
    // it has left.
    app.Pass(0.3f);
    app.Menu().OnBtnComplete("back");
    // Long enough for the interrupted way out to have ended. If its end still took effect, it
    // would hide the home page or leave it off its row.
    app.Pass(2);
    EXPECT_FALSE(app.IsShown("load:quick"));
    ASSERT_TRUE(app.IsShown("sport"));
    EXPECT_EQ(app.On<RectTransform>("sport").AnchoredPosition().y, ItemTransition::kFirstRowY);
    app.Tap("sport");
}

TEST(Menu, ALevelChosenWhileTheModuleRestartsLoadsOneGame) {
    MenuSession app;
    app.StartGame("quick");
    app.Tap("quit");
    // The module is still restarting at this moment. Both choices below arrive with no time
    // passing between them, and the first must win.
    app.Pass(0.2f);
    app.Menu().OnBtnComplete("lvl:1");
    app.Menu().OnBtnComplete("lvl:2");
    app.Pass(3);
    EXPECT_THAT(LoadedScenes(app), ElementsAre("quick"));
    EXPECT_EQ(app.Controller().lvl, 1);
}

TEST(Menu, ARefusedCameraIsAskedForAgain) {
    struct ShyCamera : platform::BodyFeed {
        // Refuses the first request and grants the second. Poll never finds a body, so tracking
        // can start but no player is recognised.
        bool HasCameraPermission() const override { return requests >= 2; }
        void RequestCameraPermission() override { ++requests; }
        std::optional<BodyPose> Poll(float) override { return {}; }
        int requests = 0;
    };
    MenuSession app;
    app.UseFeed(std::make_unique<ShyCamera>());
    app.OpenPanel("quick");
    app.ChooseLevel(0);
    app.Tap("permission.ok");
    app.Tap("permission.ok");
    // The second request has been granted, yet the module is not there at once; it appears within
    // the next 1.1 seconds.
    EXPECT_FALSE(MotionModuleV2::Instance);
    app.Pass(1.1f);
    EXPECT_TRUE(MotionModuleV2::Instance);
    EXPECT_TRUE(app.Menu().popDecs1->IsActive());
    EXPECT_EQ(app.EventCount("Permission:Decline"), 1);
    EXPECT_EQ(app.EventCount("Permission:Accept"), 1);
}

TEST(GamePanel, ShowsOnlyTheChosenGamesOwnBodyPartsAndPages) {
    MenuSession app;
    app.OpenPanel("quick");
    // Leaves the first game's panel before it has settled and opens another at once, so changes
    // begun for "quick" could still run into those for "kicks". The 1.1 seconds below let them all
    // end.
    app.Pass(0.3f);
    app.Menu().OnBtnComplete("back");
    app.Menu().OnBtnComplete("load:kicks");
    app.Pass(1.1f);

    const GamePanel& panel = app.Find<GamePanel>();
    // Goes through every picture the panel has, so the head or right hand left lit by "quick"
    // fails as surely as an unlit left foot.
    for (const auto& [part, image] : panel.bodyParts) {
        EXPECT_EQ(image->color.a, part == BodyPart::LeftFoot ? 1 : 0) << static_cast<int>(part);
    }

    app.Menu().OnBtnComplete("load:tennis");
    // Both sides could be empty if the key had no text, hence the second condition. No time passes
    // after the choice, so the texts must change at once.
    EXPECT_THAT(panel.infoTxt->text, testing::AllOf(Localized("tennis.info"), testing::Ne("")));
    EXPECT_THAT(panel.helpTxt->text, testing::AllOf(Localized("tennis.help"), testing::Ne("")));
}

TEST(GamePanel, EveryGameOfTheBuildHasItsOwnBodyPartsAndPages) {
    MenuSession app;
    app.Pass(1);
    std::set<std::string> infos;
    std::set<std::string> helps;
    const std::vector<GameEntry> games = BuiltGames();
    for (const GameEntry& game : games) {
        SCOPED_TRACE(game.id);
        app.Menu().OnBtnComplete("load:" + game.id);
        app.Pass(1.1f);
        const GamePanel& panel = app.Find<GamePanel>();
        EXPECT_FALSE(game.bodyParts.empty());
        for (const auto& [part, image] : panel.bodyParts) {
            EXPECT_EQ(image->color.a, std::ranges::count(game.bodyParts, part) > 0 ? 1 : 0)
                << static_cast<int>(part);
        }
        EXPECT_EQ(panel.infoTxt->text, Localized(game.id + ".info"));
        EXPECT_EQ(panel.helpTxt->text, Localized(game.id + ".help"));
        infos.insert(panel.infoTxt->text);
        helps.insert(panel.helpTxt->text);
    }
    // Empty texts are dropped and equal ones merge in the set. Its size therefore matches the
    // number of games only if each has a text and no two share one.
    infos.erase("");
    helps.erase("");
    EXPECT_EQ(infos.size(), games.size());
    EXPECT_EQ(helps.size(), games.size());
}

TEST(Rate, FiveStarsOpenTheRatingPageOfTheBuildsStore) {
    struct Case {
        MARKET market;
        int index;
        std::vector<std::string> opened;
    };
    // Stars count from 0, so index 4 is the fifth and index 3 must open nothing. The first
    // expected text ends in a space because that intent names no package.
    const Case cases[] = {
        {MARKET::Myket, 4, {"android.intent.action.VIEW myket://comment?id=com.trellisplay "}},
        {MARKET::Bazaar,
         4,
         {"android.intent.action.EDIT bazaar://details?id=com.trellisplay com.farsitel.bazaar"}},
        {MARKET::Bazaar, 3, {}},
        {MARKET::Google, 4, {}}};
    for (const auto& [market, index, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", MarketName(market), index));
        MenuSession app;
        std::vector<std::string> opened;
        // Records what would have been opened in place of opening it.
        app.Platform().links.opener = [&](const platform::Intent& intent) {
            opened.push_back(fmt::format("{} {} {}", intent.action, intent.uri, intent.package));
        };
        app.Tap("rate");
        // Switched off, it publishes its market without starting the program again.
        app.GetWorld().PersistentRoot().AddChild("Build").Add<Init>(market, true).SetEnabled(false);
        // Confirming is possible only once a star has been chosen.
        EXPECT_FALSE(app.IsShown("rate.ok"));
        app.Tap(fmt::format("rate:{}", index));
        app.Tap("rate.ok");

        EXPECT_EQ(opened, expected);
        // The rating is remembered only when a store page was opened, while its event is counted
        // in every case.
        EXPECT_EQ(app.Platform().settings.HasKey("rate"), !expected.empty());
        EXPECT_EQ(app.EventCount(fmt::format("Rate:{}", index)), 1);
        EXPECT_FALSE(app.IsShown("RatePopup"));
    }
}

}  // namespace
}  // namespace trellis
