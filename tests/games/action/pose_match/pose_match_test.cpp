/*
 * Plays waves of cards whose shapes the player has to copy, and checks rating, score, layout,
 * reloading and the recognition of real people. A scripted feed takes the pose of each card as its
 * picture comes nearer, which shows in a falling local z. The list of cards and the game's wave
 * are read by the same index, so they must have the same order. Tests with recordings are skipped
 * when the samples are absent.
 */
#include "frame/hud/hud_canvas.h"
#include "games/action/pose_match/game_controller_pose_game.h"
#include "games/action/pose_match/levels.h"
#include "platform/body/skeleton.h"
#include "support/drawn_area.h"
#include "support/game_play.h"
#include "tracking/pose_game/motion_module.h"

namespace trellis::PoseGame {
namespace {

class PosePlay : public GamePlay {
public:
    explicit PosePlay(const playtest::SessionOptions& options = {}) : GamePlay("pose", 0, options) {}

    GameController_PoseGame& game = Find<GameController_PoseGame>();
};

// Someone two thirds of an adult's height, who stands to one side.
class Child : public platform::SkeletonFeed {
public:
    std::optional<BodyPose> Poll(float seconds) override {
        std::optional<BodyPose> pose = SkeletonFeed::Poll(seconds);
        // No pose from the skeleton stays no pose; there is nothing to shrink or shift then.
        if (!pose) return pose;
        for (Vec2& point : *pose) point = point * 0.66F + Vec2(220, -150);
        return pose;
    }
};

TEST(PoseMatch, RatesByTheShareOfPoints) {
    PosePlay play;
    const auto& game = play.game;
    // The share decides, not the number of points: 5 of 6 (0.83) is still very good, 7 of 10 is
    // only good. Half is enough for good, while 2 of 6 earns no rating, written as an empty
    // handle.
    const std::tuple<int, int, Handle<Object>> cases[] = {{6, 6, game.excellent}, {9, 10, game.verygood},
                                                          {5, 6, game.verygood},  {7, 10, game.good},
                                                          {3, 6, game.good},      {2, 6, {}}};
    for (const auto& [points, most, rating] : cases)
        EXPECT_EQ(game.RatingOf(points, most).Get(), rating.Get()) << points << "/" << most;
}

TEST(PoseMatch, AChildWhoTakesEveryShapeEarnsEveryPointAndThePlayEnds) {
    PosePlay play;
    auto feed = std::make_unique<Child>();
    // Taken before the feed is handed over. Moving the unique_ptr leaves the feed where it is in
    // memory, so the reference goes on steering the child.
    platform::BodyIntent& body = feed->skeleton.intent;
    play.UseFeed(std::move(feed));
    const std::vector<Card> cards = WaveOfCards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Object& image = *play.game.Wave[i]->image;
        body = cards[i].pose;
        ASSERT_TRUE(play.PassUntil([&] { return image.LocalPosition().z < 5; }, 10)) << "card " << i;
        // The jump waits until the card is near, so that it falls into the moment of the check.
        // Assigning it for every card also ends the jump of the one before.
        body.jump = cards[i].kind == CardKind::Jump;
        ASSERT_TRUE(play.PassUntil([&] { return image.LocalPosition().z < -0.1F; }, 10)) << "card " << i;
    }
    EXPECT_TRUE(play.game.excellent->IsActive());
    // The rating of the last card shows first; the stars follow within the next 3.1 seconds.
    EXPECT_FALSE(play.EndStars());
    play.Pass(3.1F);
    EXPECT_EQ(play.EndStars(), 3);
    EXPECT_EQ(play.Hud().Score(), play.game.maxScore);
}

// A child must tell the card to copy from their own figure: the two never share a part of the screen, however
// large the card has grown and however wide the figure stands.
TEST(PoseMatch, EveryCardStaysBesideTheLikenessAllTheWay) {
    // About 16:9, 4:3 and 21:9, because the room beside the figure changes with the shape of the
    // screen.
    for (const auto& [width, height] : {std::pair{1280, 720}, {960, 720}, {2520, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        playtest::SessionOptions options;
        options.screen = {.width = width, .height = height};
        PosePlay play(options);
        auto feed = std::make_unique<Child>();
        platform::BodyIntent& body = feed->skeleton.intent;
        play.UseFeed(std::move(feed));
        const Camera& camera = *Camera::Main(play.GetWorld());
        const Object& likeness = *play.GetWorld().Find("Puppet");
        const std::vector<Card> cards = WaveOfCards();
        // Despite its name, frames goes up once for each visible card in each look, so two cards
        // on the screen add two.
        int glance = 0, frames = 0, overlaps = 0, underHud = 0;
        float largest = 0;
        // Every third frame: a fault lasts longer than that.
        const auto look = [&] {
            if (++glance % 3 != 0) return;
            const Rect figure = DrawnRect(camera, likeness);
            // The star bar with the score, as large as the screen lets it be.
            const Rect hud = UiRect(*play.Hud().starScoreUI);
            for (const Handle<PosImg>& card : play.game.Wave) {
                const Rect picture = DrawnRect(camera, *card->image->Find("Look"));
                // A rectangle whose left edge lies beyond its right one is empty: nothing of this
                // card is drawn, so there is nothing to compare.
                if (picture.min.x > picture.max.x) continue;
                ++frames;
                overlaps += Overlap(picture, figure);
                // On its way in, while it is there and on its way out.
                underHud += Overlap(picture, hud);
                largest = std::max(largest, picture.max.y - picture.min.y);
            }
        };
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const Object& image = *play.game.Wave[i]->image;
            const auto watch = [&](float untilZ) {
                return play.PassUntil(
                    [&] {
                        // Looks before testing the distance, so the frame that ends the wait is
                        // examined as well.
                        look();
                        return image.LocalPosition().z < untilZ;
                    },
                    10);
            };
            // Each pose is taken late, from the last card's, so that the likeness is at times as wide as the
            // widest pose while a narrower card comes.
            ASSERT_TRUE(watch(5)) << "card " << i;
            body = cards[i].pose;
            body.jump = cards[i].kind == CardKind::Jump;
            ASSERT_TRUE(watch(-0.1F)) << "card " << i;
        }
        // The last card on its way out.
        play.PassUntil(
            [&] {
                // Never satisfied, so the full three seconds run and the card is watched until
                // then.
                look();
                return false;
            },
            3);
        // Guards the zeros below: with hardly any card drawn, no overlap would prove nothing.
        EXPECT_GT(frames, 300);
        EXPECT_EQ(overlaps, 0);
        // Readable when it arrives, and clear of the star bar all the way.
        EXPECT_GT(largest, 400);
        EXPECT_EQ(underHud, 0);
        EXPECT_EQ(play.EndStars(), 3);
    }
}

TEST(PoseMatch, OneWaveHoldsAtLeastTwelveCardsAndEveryKindOfCard) {
    PosePlay play;
    const std::vector<Handle<PosImg>>& wave = play.game.Wave;
    EXPECT_GE(wave.size(), 12U);
    const auto count = [&](const std::function<bool(const PosImg&)>& kind) {
        return std::ranges::count_if(wave, [&](const Handle<PosImg>& card) { return kind(*card); });
    };
    const auto carries = [](ObjType type) {
        // Returns a test for one type. The type is captured by value because the outer call is
        // over when the test runs.
        return [type](const PosImg& card) {
            return std::ranges::any_of(card.object.GetAllInChildren<AddedObj>(),
                                       [type](const AddedObj* added) { return added->type == type; });
        };
    };
    EXPECT_GT(count([](const PosImg& card) { return card.isLong; }), 0);
    EXPECT_GT(count([](const PosImg& card) { return card.needJump; }), 0);
    EXPECT_GT(count(carries(ObjType::Bonus)), 0);
    EXPECT_GT(count(carries(ObjType::Malus)), 0);
}

TEST(PoseMatch, ACardThatScoresNothingWeighsOnTheNext) {
    PosePlay play;
    // Any card that needs a jump will do: checking it with and without a jump gives a miss and a
    // success.
    PosImg& jumpCard =
        **std::ranges::find_if(play.game.Wave, [](const auto& card) { return card->needJump; });
    // Without a jump this earns 0 of 2. The second check earns 2, but the rating sees 2 of 4,
    // which is half and therefore only good.
    play.game.CheckPos(jumpCard, false);
    play.game.Jumped();
    play.game.CheckPos(jumpCard, false);
    EXPECT_TRUE(play.game.good->IsActive());
    // The points reach the score with a delay.
    play.Pass(1.1F);
    EXPECT_EQ(play.game._score, 2);
    EXPECT_EQ(play.game.maxScore, 4);
}

TEST(PoseMatch, ReloadsByItsOtherName) {
    PosePlay play;
    // Copied into a handle because the reference in the fixture must not be used once the scene
    // has been replaced.
    const Handle<GameController_PoseGame> first = play.game;
    play.game.ReloadScene();
    play.Pass(0.1F);
    EXPECT_FALSE(first);
    play.WaitForStart();
}

TEST(PoseMatch, PeopleStandingAtEaseAreRecognisedAtOnce) {
    SKIP_WITHOUT_SAMPLES();
    // Feet together with a heel raised and the head bowed, feet wide apart, a hand at the face, bent arms.
    for (const char* clip : {"idle", "arm_circles", "stand_drink", "elbow_flaps"}) {
        SCOPED_TRACE(clip);
        // Goes through the menu step by step, so that the module can be seen before anyone is
        // recognised; otherwise the two-second limit would mean nothing.
        playtest::Session session;
        session.OpenPanel("pose");
        session.ChooseLevel(0);
        session.WaitForScene();
        const MotionModule& module = session.Find<MotionModule>();
        ASSERT_FALSE(module.IsRecognised());
        session.UseClip(SamplePath(fmt::format("motion/{}.csv", clip)));
        EXPECT_TRUE(session.PassUntil([&] { return module.IsRecognised(); }, 2));
        EXPECT_TRUE(session.PassUntil([&] { return session.Controller()._gameStarted; }, 7));
        EXPECT_THAT(session.Errors(), testing::IsEmpty());
    }
}

TEST(PoseMatch, ARealVideoMovesAllThirteenPoints) {
    SKIP_WITHOUT_SAMPLES();
    PosePlay play;
    play.UseVideo(SamplePath("videos/dance_room.mp4"));
    play.Pass(2);
    PerPoint<float> travelled{};
    // Adds up twelve stretches of a quarter of a second. Comparing only start and end would lose a
    // movement that goes out and comes back.
    for (int glance = 0; glance < 12; ++glance) {
        PerPoint<Vec3> before;
        for (int i = 0; i < kPointCount; ++i) before[i] = play.game.bodyPoints[i]->Position();
        play.Pass(0.25F);
        for (int i = 0; i < kPointCount; ++i)
            travelled[i] += glm::distance(before[i], play.game.bodyPoints[i]->Position());
    }
    EXPECT_THAT(travelled, testing::Each(testing::Gt(0.5F)));
    // A wrist has to travel clearly further than a hip, which a figure shifted as a whole would
    // not show.
    EXPECT_GT(travelled[kRightWrist], 1.5F * travelled[kRightHip]);
    EXPECT_GT(play.game.bodyPoints[kHead]->Position().y, play.game.bodyPoints[kLeftAnkle]->Position().y + 5);
}

}  // namespace
}  // namespace trellis::PoseGame
