/*
 * Plays a game without rules of its own and checks the HUD over it: score and star bar, flying
 * points, timer, match points, hints and the marker of a score change. WithPlainGame chooses
 * graded or not, match or not, and the star thresholds, and GamePlay then runs the game up to a
 * started level. Score tests call the HUD directly, let time pass and read the result. Layout
 * tests compare rectangles in canvas units over the screens of kScreens, so their checks don't
 * depend on pixel positions. The last test concerns the game's clock rather than the HUD.
 */
#include <array>

#include "art/model.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/typesetting.h"
#include "frame/game_scene.h"
#include "frame/hud/hud_builder.h"
#include "frame/hud/hud_canvas.h"
#include "frame/hud/hud_readouts.h"
#include "frame/hud/point_mover.h"
#include "frame/progress.h"
#include "support/drawn_area.h"
#include "support/game_play.h"

namespace trellis {
namespace {

// The base controller under a name of its own, so a change of score comes from the test and not
// from the game.
struct PlainGame : GameController {};

playtest::SessionOptions WithPlainGame(bool versus = false, bool graded = true, bool keepsPoints = true,
                                       ReqScores thresholds = {{10, 20, 40}}) {
    // Captures by value, since the scene is built after this function has returned.
    const auto build = [versus, graded, keepsPoints, thresholds](Object& scene) {
        std::vector<ReqScores> stars;
        // An ungraded game passes an empty list of thresholds, not zeros.
        if (graded) stars = {thresholds};
        BuildGameFrame(
            scene.AddChild("Game").Add<PlainGame>(),
            {.stars = stars, .versus = versus, .keepsPoints = keepsPoints, .sceneTakesOverModule = true});
    };
    return {.extraGames = {{.buildScene = build, .id = "plain"}}};
}

// The screens that the HUD's layout is checked on: the narrowest, the usual and the widest.
constexpr std::array kScreens{platform::Screen{.width = 960, .height = 720},
                              platform::Screen{.width = 1280, .height = 720},
                              platform::Screen{.width = 2520, .height = 1080}};

// A graded plain game on that screen.
playtest::SessionOptions PlainGameOn(platform::Screen screen, bool graded = true) {
    // Not a match, with the default thresholds of 10, 20 and 40 if graded.
    playtest::SessionOptions options = WithPlainGame(false, graded);
    options.screen = screen;
    return options;
}

TEST(Hud, TheStarBarFollowsTheScoreAndALitStarStaysLit) {
    GamePlay play("plain", 0, WithPlainGame());
    HudCanvas& hud = play.Hud();
    // The bar is 740 wide and centred on 0, and ends at the highest threshold, 40. The star for 10
    // stands at (10/40 - 0.5) * 740 = -185.
    EXPECT_FLOAT_EQ(hud.stars[0]->rect.AnchoredPosition().x, -185);
    hud.GetScore(20);
    EXPECT_FLOAT_EQ(hud.scoreFill->fillAmount, 0.5F);
    // 20 - 25 would be -5, but the score stops at 0.
    hud.GetScore(-25);
    EXPECT_EQ(hud.Score(), 0);
    // The plain Color{} marks a lit star. The second was reached at 20 and stays lit at score 0,
    // while the third, for 40, never was.
    EXPECT_EQ(hud.stars[1]->color, Color{});
    EXPECT_NE(hud.stars[2]->color, Color{});
}

// Thresholds close together, as duck hunt's, still give three stars that can be told apart, each where its
// threshold is.
TEST(Hud, StarsOfNearThresholdsShrinkApartRatherThanPileUp) {
    GamePlay play("plain", 0, WithPlainGame(false, true, true, {{3500, 4100, 4500}}));
    play.Pass(0.2F);
    const std::array<Handle<Image>, 3>& stars = play.Hud().stars;
    // The first star stands at about 206, the next thresholds at 304 and 370, so the closest pair
    // has only some 66 units between its middles.
    EXPECT_FLOAT_EQ(stars[0]->rect.AnchoredPosition().x, (3500.F / 4500 - 0.5F) * 740);
    for (std::size_t j = 1; j < stars.size(); ++j) {
        const Rect left = UiRect(stars[j - 1]->object);
        const Rect right = UiRect(stars[j]->object);
        EXPECT_LT(left.max.x, right.min.x) << j;
        // Shrinking has a limit of four fifths of the full width of 44, or the stars would be hard
        // to make out.
        EXPECT_GE(right.Size().x, 44 * 0.8F) << j;
    }
}

TEST(Hud, AFlyingPointScoresOnArrivalOrWhenThePlayEnds) {
    GamePlay play("plain", 0, WithPlainGame());
    play.Hud().GiveStar({}, 3, true, 1);
    // The point is still on its way after 1.6 seconds and has arrived by 3.8. Its score counts on
    // arrival, not when it is given.
    play.Pass(1.6F);
    EXPECT_EQ(play.Hud().Score(), 0);
    play.Pass(2.2F);
    EXPECT_EQ(play.Hud().Score(), 3);

    play.Hud().GiveStar({}, 7, true, 1);
    // The seven points in the air are credited although the play ends before they land. The 50
    // given afterwards are not, so the score is 3 + 7 = 10.
    play.Controller().EndGame();
    play.Hud().GetScore(50);
    play.Pass(5);
    EXPECT_EQ(play.Hud().Score(), 10);
    // Ten meets the first threshold exactly, which is enough for its star.
    EXPECT_EQ(play.EndStars(), 1);
}

// Its way is a hop: straight on to the star, and lowered or raised by an arc whose height is drawn between
// the point's bounds.
TEST(Hud, AFlyingPointHopsToTheStarByAHeightBetweenItsBounds) {
    GamePlay play("plain", 0, WithPlainGame());
    HudCanvas& hud = play.Hud();
    std::vector<float> heights;
    for (int flight = 0; flight < 6; ++flight) {
        hud.GiveStar({300, -100, 0}, 1, true, 1);
        const Handle<PointMover> point = hud.object.GetInChildren<PointMover>();
        // Set before the first step, so that the flight uses these bounds instead of the ones it
        // came with.
        point->_jumpPower1 = -40;
        point->_JumpPower2 = -160;
        const Vec3 from = point->object.LocalPosition();
        const Vec3 to = hud.starLocalPos->LocalPosition();
        std::optional<float> height;
        // The handle is tested before it is followed, since the mover may be gone after its
        // flight. The limit of 300 frames stops a point that never arrives.
        for (int frame = 0; frame < 300 && point && point->object.LocalPosition() != to; ++frame) {
            play.Step();
            const Vec3 at = point->object.LocalPosition();
            const float share = (at.x - from.x) / (to.x - from.x);
            // Near the ends the divisor below nears 0 and would magnify small rounding errors.
            if (share < 0.2F || share > 0.8F) continue;
            // Reverses an arc of 4 * h * s * (1 - s) above the straight line, whose peak h lies at
            // s = 0.5. At s = 0.25 the factor is 0.75, so a point 60 below the line gives h = -80.
            const float raised = (at.y - Lerp(from.y, to.y, share)) / (4 * share * (1 - share));
            // The first usable frame sets the height, and the later ones have to agree with it.
            if (!height) height = raised;
            EXPECT_NEAR(raised, *height, 0.5F) << "one arc, at " << share;
        }
        ASSERT_TRUE(height.has_value());
        heights.push_back(*height);
        // Lets the point finish and score before the next one flies, so that GetInChildren finds
        // the new mover.
        play.Pass(2.1F);
    }
    // Both bounds are negative, so the point dips below the line; half a unit is left for
    // rounding.
    EXPECT_THAT(heights, testing::Each(testing::AllOf(testing::Ge(-160.5F), testing::Le(-39.5F))));
    // Six draws from a range of 120 should differ by more than 20; a height drawn just once would
    // give 0.
    EXPECT_GT(std::ranges::max(heights) - std::ranges::min(heights), 20) << "drawn anew for each";
    EXPECT_EQ(hud.Score(), 6);
}

// A wall in front of the camera, `width` wide, its left edge at x = `left` where the camera looks.
Object& AddWall(GamePlay& play, float left, float width) {
    Object& root = play.Hud().object.SceneRoot();
    // A scene that already has a main camera keeps it. Otherwise one is added and tagged, because
    // the tests look it up with Camera::Main.
    if (!Camera::Main(play.GetWorld())) {
        Object& lens = root.AddChild("Camera", {0, 0, -10});
        lens.tag = "MainCamera";
        lens.Add<Camera>();
    }
    art::MeshBuilder b;
    // The quad is placed by its middle: a left edge at 1 and a width of 20 put it at 11.
    b.Quad({left + width / 2, 0, 0}, {width, 4}, art::kRed, {-90, 0, 0});
    return art::AddModel(root, "Wall", b);
}

TEST(Hud, AStarFromTheSceneStartsBesideWhatItMustNotHideOrScoresAtOnce) {
    struct Case {
        float left, width;
        bool flies;
    };
    // The first wall runs from 1 to 21 and leaves space on its left. The second, from -40 to 40,
    // fills the view, so there is no place beside it and the score must come without a flight.
    for (const Case c : {Case{1, 20, true}, {-40, 80, false}}) {
        SCOPED_TRACE(c.left);
        GamePlay play("plain", 0, WithPlainGame());
        HudCanvas& hud = play.Hud();
        const Object& wall = AddWall(play, c.left, c.width);
        play.Step();
        const Camera& camera = *Camera::Main(play.GetWorld());
        // The given spot lies one unit inside the wall, so a point that started right there would
        // hide it.
        hud.GiveStarFromScene({c.left + 1, 0, 0}, 3, 1, &wall);
        EXPECT_EQ(hud.Score(), c.flies ? 0 : 3);
        ASSERT_EQ(FlyingPoints(hud).size(), c.flies ? 1U : 0U);
        const float edge = camera.WorldToCanvas({c.left, 0, 0}).x;
        for (int frame = 0; frame < 300 && !FlyingPoints(hud).empty(); ++frame) {
            // Checked in each frame, because a point may start beside the wall and still cross it
            // on the way.
            for (const Rect& point : FlyingPoints(hud)) EXPECT_LT(point.max.x, edge) << "frame " << frame;
            play.Step();
        }
        EXPECT_EQ(hud.Score(), 3);
    }
}

// The digits' glyphs as they are drawn, in canvas units.
Rect GlyphBox(Text& text) {
    // The label's box may be larger than its digits, so the extent of the layout, scaled as drawn,
    // is laid around the box's middle instead.
    const Rect box = UiRect(text.object);
    const Vec2 half = text.Layout().extent / 2.F * Vec2(text.object.WorldScale());
    return {box.PointAt(Vec2(0.5F)) - half, box.PointAt(Vec2(0.5F)) + half};
}

// From wherever it starts, a point comes to the star at the score's start from below, never over a digit,
// on every screen.
TEST(Hud, AFlyingPointNeverPassesOverTheScoresDigits) {
    for (const platform::Screen& screen : kScreens) {
        SCOPED_TRACE(testing::Message() << screen.width << " x " << screen.height);
        GamePlay play("plain", 0, PlainGameOn(screen));
        HudCanvas& hud = play.Hud();
        hud.GetScore(888);
        play.Step();
        const Vec2 half = CanvasSize(play.GetWorld()) / 2.F;
        Text& digits = *play.GetWorld().Find("Total")->GetInChildren<Text>();
        // Beside the timer, at the middle of the right edge, low on the right, the middle, below the score.
        for (const Vec2& from : {Vec2(half.x - 300, half.y - 80), Vec2(half.x - 100, 0),
                                 Vec2(half.x - 150, -half.y + 100), Vec2(0), Vec2(-half.x + 300, -200)}) {
            SCOPED_TRACE(testing::Message() << "from " << from.x << ", " << from.y);
            // The number is passed to nothing; it merely repeats the flight, because each one
            // draws its arc anew.
            for (int seed = 0; seed < 3; ++seed) {
                hud.GiveStar(Vec3(from, 0), 1, true, 1);
                // Measured for each flight, since the score has grown by one since the last and
                // its digits may differ in width.
                const Rect glyphs = GlyphBox(digits);
                for (int frame = 0; frame < 300 && !FlyingPoints(hud).empty(); ++frame) {
                    const Rect point = FlyingPoints(hud).front();
                    // Until it shrinks into the star.
                    if (glm::distance(point.PointAt(Vec2(0.5F)), Vec2(hud.starLocalPos->Position())) > 2) {
                        ASSERT_FALSE(Overlap(point, glyphs)) << "frame " << frame;
                    }
                    play.Step();
                }
            }
        }
        // Five starting places with three flights each, one point apiece.
        EXPECT_EQ(hud.Score(), 888 + 15);
    }
}

TEST(Hud, TheTimerCountsRealSecondsThroughAPauseAndEndsASecondAfterZero) {
    GamePlay play("plain", 0, WithPlainGame());
    play.Hud().StartTimer(30);
    // Replaces the running timer instead of adding to it: the checks below fit 12 seconds, not 42.
    play.Hud().StartTimer(12);
    play.Controller().PauseGame();
    play.Pass(1.5F);
    // 1.5 of 12 seconds have gone although the game is paused, so 10.5 are left.
    EXPECT_TRUE(play.Hud().HasTime(10));
    EXPECT_FALSE(play.Hud().HasTime(11));
    // 12.9 seconds in all: the display stands at 0, but the extra second isn't over until 13.
    play.Pass(11.4F);
    EXPECT_EQ(play.Hud()._timerText->text, "0");
    EXPECT_FALSE(play.EndStars());
    play.Pass(0.2F);
    EXPECT_TRUE(play.EndStars());
    // The end has to lift the slow pause scale, or the end screen would crawl.
    EXPECT_EQ(play.GetWorld().Time().EffectiveScale(), 1);
    // Play time adds up the timers started, 30 + 12, even though the first was cut short.
    EXPECT_EQ(Progress(play.Platform().settings, "plain").PlaySeconds(), 42);
}

TEST(Hud, VersusPointsAreGradedIntoAWinADrawOrALoss) {
    for (const auto& [points, stars, result] :
         {std::tuple{4, 3, "You win!"}, {3, 2, "Draw"}, {2, 1, "You lose"}}) {
        GamePlay play("plain", 0, WithPlainGame(true));
        // The opponent stays at 3, so 4, 3 and 2 points of the player cover the three outcomes,
        // worth 3, 2 and 1 stars.
        play.Hud().OpponentGetPoint(3, false);
        play.Hud().PlayerGetPoint(points, true);
        play.Hud().GiveStar({}, 5, true, 1);
        EXPECT_EQ(play.Hud().notifTxt->text, std::to_string(points) + "   -   3");
        play.Controller().EndGame();
        EXPECT_EQ(play.EndStars(), stars);
        EXPECT_EQ(play.Hud()._endScoreText->text, result);
        // The end title reads 1 in each of the three outcomes, so it follows neither the match
        // points nor the five given with the star.
        EXPECT_EQ(play.Hud()._endScoreTitleTxt->text, "Score : 1");
    }
}

// A match's scoreline stands from 0 : 0 all through the play, and over the end screen's card with its final
// points; a race, which counts no points, shows none.
TEST(Hud, AMatchShowsItsPointsFromTheStartAndARaceNone) {
    for (const bool keepsPoints : {true, false}) {
        SCOPED_TRACE(keepsPoints);
        GamePlay play("plain", 0, WithPlainGame(true, true, keepsPoints));
        play.Pass(0.2F);
        const Text& points = *play.Hud().object.Require<HudReadouts>().versus;
        Object& board = *points.object.Parent();
        // The text's parent is the board; a race hides it as a whole, not just the digits.
        EXPECT_EQ(board.IsActiveInHierarchy(), keepsPoints);
        if (keepsPoints) {
            EXPECT_EQ(points.text, "0  :  0");
        }
        // The points also arrive in a race, where they must still not bring up a scoreline at the
        // end.
        play.Hud().PlayerGetPoint(2, false);
        play.Controller().EndGame();
        play.Pass(0.2F);
        EXPECT_FALSE(board.IsActiveInHierarchy());
        // The end screen shows a match's final points above its card.
        const Text& final = *play.Hud().object.Require<HudReadouts>().finalVersus;
        EXPECT_EQ(final.object.IsActiveInHierarchy(), keepsPoints);
        if (keepsPoints) {
            EXPECT_EQ(final.text, "2  :  0");
            const Rect card = UiRect(*play.Hud()._endScoreTitleTxt->object.Parent());
            // The card's top edge stays under the bottom edge of the plate that holds the final
            // points.
            EXPECT_LT(card.max.y, UiRect(*final.object.Parent()).min.y);
        }
    }
}

TEST(Hud, InPersianTheNumbersArePersianAndThePlayerReadsFirst) {
    for (const bool persian : {false, true}) {
        SCOPED_TRACE(persian);
        playtest::SessionOptions options = WithPlainGame(true);
        options.persian = persian;
        GamePlay play("plain", 0, options);
        HudCanvas& hud = play.Hud();
        hud.PlayerGetPoint(1, true);
        play.Pass(0.1F);
        // These labels are checked for direction, because a number beside a word would otherwise
        // stand on the wrong side of it.
        for (const Handle<Text>& label :
             {hud._timerText, hud._scoreText, hud._lvlTextHud, hud._lvlText, hud.notifTxt}) {
            EXPECT_EQ(label->rightToLeft, persian) << label->object.name;
        }
        const float playerX = RectTransform::Of(*play.GetWorld().Find("PlayerFace")).AnchoredPosition().x;
        // The player stands on the side where reading begins: right of the middle in Persian, left
        // of it in English.
        EXPECT_EQ(playerX > 0, persian);
        EXPECT_EQ(LocalizedLevel(2), persian ? "مرحلهٔ ۲" : "Level 2");
    }
}

// Left and right ends of a rectangle in canvas units, as it is drawn.
std::pair<float, float> Span(Object& object) {
    const RectTransform& rect = RectTransform::Of(object);
    // Size() doesn't include the object's scale, so a shrunken or enlarged object needs it
    // multiplied in.
    const float half = rect.Size().x / 2 * object.WorldScale().x;
    return {rect.WorldCenter().x - half, rect.WorldCenter().x + half};
}

bool Overlap(Object& a, Object& b) {
    return Overlap(UiRect(a), UiRect(b));
}

TEST(Hud, OnEveryScreenTheNumbersReadLargeAndNothingCoversThem) {
    for (const platform::Screen& screen : kScreens) {
        SCOPED_TRACE(testing::Message() << screen.width << " x " << screen.height);
        GamePlay play("plain", 0, PlainGameOn(screen));
        HudCanvas& hud = play.Hud();
        hud.StartTimer(120);
        // A two-digit level, a five-digit score and a long counter make the boxes about as wide as
        // play is likely to, which is when they collide.
        hud._lvlTextHud->text = LocalizedLevel(12);
        hud.GetScore(88888);
        Text& count = AddHudCounter(hud, "Balls", "icons/soccer-ball");
        count.text = "888/888";
        Object& counter = *count.object.Parent();
        hud.AnnounceScore(5, {});
        play.Pass(0.5F);

        Object& score = *play.GetWorld().Find("Total");
        const Text& digits = *score.GetInChildren<Text>();
        for (const Text* text :
             std::initializer_list<const Text*>{&digits, &*hud._timerText, &*hud._lvlTextHud, &count}) {
            const float pixels =
                text->Layout().size * text->object.WorldScale().x * screen.height / Canvas::kHeight;
            EXPECT_GE(pixels, 26) << text->object.Parent()->name;
        }
        // Flying points land on the star beside the digits.
        EXPECT_FALSE(RectTransform::Of(digits.object).Contains(Vec2(hud.starLocalPos->Position())));
        EXPECT_TRUE(RectTransform::Of(*hud.starPos).Contains(Vec2(hud.starLocalPos->Position())));
        // The score and the star bar lie between the home button and the column.
        EXPECT_LT(Span(*play.GetWorld().Find("quit")).second, Span(*hud.starScoreUI).first);
        EXPECT_LT(Span(*hud.starScoreUI).second, Span(*hud._timerText->object.Parent()).first);
        // So does the last star, which stands out of the bar's end, and the stopwatch out of the timer's
        // start.
        EXPECT_LT(Span(hud.stars[2]->object).second,
                  Span(*hud._timerText->object.Parent()->Find("Icon")).first);
        // The timer's middle has to be below the canvas's top edge at half its height.
        EXPECT_LT(RectTransform::Of(*hud._timerText->object.Parent()).WorldCenter().y, Canvas::kHeight / 2);
        // A game's counter stands below the home button, clear of everything else.
        EXPECT_TRUE(counter.IsActiveInHierarchy());
        // The canvas is centred on 0, so its left edge lies at minus half its width, which differs
        // from screen to screen.
        EXPECT_GT(Span(counter).first, -CanvasSize(play.GetWorld()).x / 2);
        for (Object* other : {play.GetWorld().Find("quit"), &*hud.starScoreUI, &*hud._scorePlus,
                              hud._timerText->object.Parent(), hud._lvlTextHud->object.Parent()}) {
            EXPECT_FALSE(Overlap(counter, *other)) << other->name;
        }
        EXPECT_FALSE(Overlap(*hud._scorePlus, score));
    }
}

// A hint near the top stands below whatever the HUD shows over the same stretch of the screen, the marker of
// a change to the score among them; one lower down stays where the game put it.
TEST(Hud, AHintStandsBelowTheHudsTopRowItsMarkersAndTheLevelsBanner) {
    for (const platform::Screen& screen : kScreens) {
        for (const bool graded : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << screen.width << " x " << screen.height << (graded ? " graded" : ""));
            GamePlay play("plain", 0, PlainGameOn(screen, graded));
            HudCanvas& hud = play.Hud();
            hud.StartTimer(120);
            hud._lvlTextHud->text = LocalizedLevel(3);
            AddHudCounter(hud, "Balls", "icons/soccer-ball").text = "12";
            std::vector<Object*> hints;
            // All three would run into the top row or its markers if left where they are asked
            // for, two in the middle and one to the left.
            for (const Vec2& at : {Vec2(0, 235), Vec2(0, 275), Vec2(-300, 200)})
                hints.push_back(&AddHint(hud, "wellDone", {.at = at, .width = 860}).SetActive(true));
            Object& low = AddHint(hud, "wellDone", {.at = {0, -372}}).SetActive(true);
            hud.AnnounceScore(5, {});
            // The level's banner, which the hints wait below, and which keeps clear of the marker itself.
            hud._lvlText->text = LocalizedLevel(3);
            hud._lvlText->object.SetActive(true);
            play.Pass(0.4F);
            // The marker shows for a short while only. Were it gone already, the comparisons with
            // it would prove nothing.
            ASSERT_TRUE(hud._scorePlus->IsActiveInHierarchy());
            EXPECT_FALSE(Overlap(TextRect(*hud._lvlText), UiRect(*hud._scorePlus)));
            Object& counter = *play.GetWorld().Find("Balls");
            for (Object* hint : hints) {
                for (Object* other :
                     {&*hud._scorePlus, &counter, &*hud.starScoreUI, hud._timerText->object.Parent(),
                      hud._lvlTextHud->object.Parent(), play.GetWorld().Find("quit")}) {
                    EXPECT_FALSE(Overlap(*hint, *other))
                        << other->name << " and a hint at " << RectTransform::Of(*hint).AnchoredPosition().y;
                }
                EXPECT_FALSE(Overlap(UiRect(*hint), TextRect(*hud._lvlText)));
            }
            // Compared exactly: a hint that is in nobody's way must not be moved at all.
            EXPECT_EQ(RectTransform::Of(low).AnchoredPosition(), Vec2(0, -372));
        }
    }
}

// Before the play has shown its star bar, as a race's first hint does, a hint may take its place.
TEST(Hud, AHintTakesTheStarBarsPlaceBeforeItShows) {
    GamePlay play("plain", 0, WithPlainGame());
    // A hidden bar claims no space, so the hint keeps the height of 382 that it asked for.
    play.Hud().starScoreUI->SetActive(false);
    Object& hint = AddHint(play.Hud(), "wellDone", {.at = {0, 382}, .width = 780}).SetActive(true);
    play.Pass(0.2F);
    EXPECT_EQ(RectTransform::Of(hint).AnchoredPosition(), Vec2(0, 382));
    // The hint is already showing when the bar appears, so its place has to be worked out again
    // then, and not just once when it is added.
    play.Hud().starScoreUI->SetActive(true);
    play.Pass(0.2F);
    EXPECT_FALSE(Overlap(hint, *play.Hud().starScoreUI));
    EXPECT_FALSE(Overlap(hint, *play.Hud()._scorePlus));
}

// Without a score, beside the lowest box of the column: the timer before the first level, then the level.
TEST(Hud, WithoutAScoreAChangeShowsBesideTheLevelOrBeforeItHasOneBesideTheTimer) {
    for (const platform::Screen& screen : {kScreens.front(), kScreens.back()}) {
        SCOPED_TRACE(testing::Message() << screen.width << " x " << screen.height);
        GamePlay play("plain", 0, PlainGameOn(screen, false));
        HudCanvas& hud = play.Hud();
        hud.ShowTime(120);
        // One play goes through both states: first with the timer alone, then with a level's box
        // below it.
        for (const bool withLevel : {false, true}) {
            SCOPED_TRACE(withLevel);
            if (withLevel) hud._lvlTextHud->text = LocalizedLevel(12);
            hud.AnnounceScore(5, {});
            // Grown to its full size.
            play.Pass(0.4F);
            Object& marker = *hud._scorePlus;
            // The box is the parent of its text, and the lowest one that is showing decides where
            // the marker goes.
            Object& beside = *(withLevel ? hud._lvlTextHud : hud._timerText)->object.Parent();
            ASSERT_TRUE(marker.IsActiveInHierarchy());
            EXPECT_NEAR(RectTransform::Of(marker).WorldCenter().y, RectTransform::Of(beside).WorldCenter().y,
                        1);
            EXPECT_LT(Span(marker).second, Span(beside).first);
            Object& timer = *hud._timerText->object.Parent();
            for (Object* other : {play.GetWorld().Find("quit"), &timer, timer.Find("Icon"),
                                  hud._lvlTextHud->object.Parent()}) {
                // Without a level its box isn't shown, and covering a hidden box does no harm.
                if (other->IsActiveInHierarchy()) {
                    EXPECT_FALSE(Overlap(marker, *other)) << other->name;
                }
            }
            // Lets this change run out, so that the next round measures its own marker and not the
            // rest of this one.
            play.Pass(1);
        }
    }
}

TEST(Hud, AnAnnouncedChangeSaysByHowMuchAndAppliesASecondLater) {
    for (const bool persian : {false, true}) {
        playtest::SessionOptions options = WithPlainGame();
        options.persian = persian;
        GamePlay play("plain", 0, options);
        HudCanvas& hud = play.Hud();
        int applied = 0;
        // A negative change goes to its own marker, _scoreMinus. The callback has to wait until
        // the marker has been up for a while: not yet at 0.1 seconds, but done by 1.1.
        hud.AnnounceScore(-5, [&] { ++applied; });
        play.Pass(0.1F);
        // The sign is a true minus, not a hyphen, and in Persian it also stands in front of the
        // digits.
        EXPECT_EQ(hud._scoreMinus->GetInChildren<Text>()->text, persian ? "−۵" : "−5");
        EXPECT_TRUE(hud._scoreMinus->IsActive());
        EXPECT_EQ(applied, 0);
        play.Pass(1);
        EXPECT_EQ(applied, 1);
        // An empty callback is allowed, for a change that is only announced.
        hud.AnnounceScore(12, {});
        play.Pass(0.1F);
        EXPECT_EQ(hud._scorePlus->GetInChildren<Text>()->text, persian ? "+۱۲" : "+12");
    }
}

// A paler change is hard to read, and a fading fill lets its outline show through.
TEST(Hud, AnAnnouncedChangeReadsInFullUntilItShrinksAway) {
    GamePlay play("plain", 0, WithPlainGame());
    HudCanvas& hud = play.Hud();
    hud.AnnounceScore(5, {});
    // An object may carry several effects at once, and what is seen is their product: one that
    // halves the alpha and another that halves it again leave a quarter.
    const auto drawn = [&] {
        float alpha = 1, zoom = 1;
        for (const auto& component : hud._scorePlus->Components()) {
            if (const auto* effect = dynamic_cast<const DrawEffect*>(component.get())) {
                alpha *= effect->alpha;
                zoom *= effect->zoom;
            }
        }
        return std::pair{alpha, zoom};
    };
    // By now the marker has finished growing, so from here on a zoom below 1 means that it is on
    // its way out.
    play.Pass(0.4F);
    float smallest = 1;
    for (float seconds = 0.4F; seconds < 1.2F; seconds += 1.F / 60) {
        const auto [alpha, zoom] = drawn();
        // Opacity must hold right through the shrinking, so the marker leaves by size alone.
        EXPECT_EQ(alpha, 1) << seconds;
        smallest = std::min(smallest, zoom);
        // It has to stay at full size or more up to 0.85 seconds; after that it may shrink.
        if (seconds < 0.85F) {
            EXPECT_GE(zoom, 1) << seconds;
        }
        play.Pass(1.F / 60);
    }
    // The marker has to vanish completely before 1.2 seconds, not just get small.
    EXPECT_EQ(smallest, 0);
}

TEST(Hud, ReplayStartsAfreshAndAWorsePlayLeavesTheRecords) {
    playtest::SessionOptions options = WithPlainGame();
    options.allLevelsOpen = false;
    GamePlay play("plain", 0, options);
    // 25 passes the thresholds of 10 and 20 for two stars, 12 only the first, so the second play
    // is the worse one.
    for (const int score : {25, 12}) {
        play.Hud().GetScore(score);
        play.Controller().EndGame();
        // The same play is ended twice, as when the time runs out just after the game is decided.
        // The second ending must not be recorded again.
        play.Controller().EndTime();
        play.Pass(1.5F);
        EXPECT_TRUE(play.Hud().endStars[0]->IsActive());
        // At 1.5 seconds the second star isn't showing yet, not even after the score of 25, which
        // earns it.
        EXPECT_FALSE(play.Hud().endStars[1]->IsActive());
        play.Tap("re");
        play.Pass(0.1F);
        // The replay has its own start to wait for; the score has to be back at 0 once it begins.
        play.WaitForStart();
        EXPECT_EQ(play.Hud().Score(), 0);
    }
    const Progress progress(play.Platform().settings, "plain");
    EXPECT_EQ(progress.HighScore(), 25);
    EXPECT_EQ(progress.Stars(0), 2);
    // Stands for the play with two stars. Twice would mean that the extra ending had been reported
    // too.
    EXPECT_THAT(play.Platform().analytics.Recent(), testing::Contains("ShowEnd:plain:2").Times(1));
}

TEST(GameController, ResumingRestoresTheScaleThatTheGameLastAskedFor) {
    GamePlay play("plain", 0, WithPlainGame());
    Clock& time = play.GetWorld().Time();
    time.SetScale(1.2F);
    // Resuming a game that isn't paused must leave the scale as it is.
    play.Controller().ResumeGame();
    EXPECT_EQ(time.EffectiveScale(), 1.2F);

    play.Controller().PauseGame();
    // The second pause finds the clock already slowed. If it noted that value as the one to return
    // to, the game would stay at 0.01 after resuming.
    play.Controller().PauseGame();
    // Scale() still gives the 1.2 that the game asked for, not the slowed value, so this asks for
    // 1.3. It takes effect only on resuming.
    time.SetScale(time.Scale() + 0.1F);
    EXPECT_EQ(time.EffectiveScale(), 0.01F);
    play.Controller().ResumeGame();
    EXPECT_FLOAT_EQ(time.EffectiveScale(), 1.3F);
}

}  // namespace
}  // namespace trellis
