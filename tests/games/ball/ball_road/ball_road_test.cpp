/*
 * These tests check the road in two ways. The RoadGenerator tests build an ObstacleManager in a
 * bare world, wire its prefabs by hand, run one frame so that it works out its obstacle count, and
 * then call CreateStage. The others run the whole game, through RoadPlay, a playtest session or a
 * playtest report, and move it with body input, taps or a bot. Both halves meet in the stage
 * number: it sets the length of the road, lives in the settings store, and goes up only when a
 * finish is reached at the right time.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "frame/hud/hud_canvas.h"
#include "frame/progress.h"
#include "games/ball/ball_road/audio_manager.h"
#include "games/ball/ball_road/end_panel.h"
#include "games/ball/ball_road/game_controller_ball_road.h"
#include "games/ball/ball_road/obstacle_manager.h"
#include "games/ball/ball_road/player.h"
#include "platform/settings_store.h"
#include "playtest/bot.h"
#include "playtest/play.h"
#include "support/game_play.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace trellis::BallRoad {
namespace {

using RoadGenerator = WorldTest;

// Layouts are random, so the rules are checked over 25 seeds for each of 60 stages rather than on
// one sample road.
TEST_F(RoadGenerator, EndsEveryStageWithAFinishLineBeyondItsLastObstacle) {
    constexpr std::uint64_t kSeeds = 25;
    auto& game = root.Add<GameController_BallRoad>();
    // The controller is there only for the road to refer to, so it is disabled and its status is
    // set by hand.
    game.SetEnabled(false);
    game.gameStatus = GameStatus::PLAYING;
    for (int stage = 1; stage <= 60; ++stage) {
        StoreStage(services.settings, stage);
        for (std::uint64_t i = 0; i < kSeeds; ++i) {
            // Gives each stage a block of seeds of its own: stage 1 takes 25 to 49, stage 2 takes
            // 50 to 74, so no road is tried twice with the same seed.
            const std::uint64_t seed = kSeeds * stage + i;
            SCOPED_TRACE(testing::Message() << "stage " << stage << ", seed " << seed);
            world.Random() = Rng(seed);
            auto& road = root.AddChild("Road").Add<ObstacleManager>();
            road.gamePlayManager = game;
            road.spawnDelay = 0;
            road.obstaclePrefab = [](Object& obstacle) { obstacle.Add<Obstacle>(); };
            road.finishLine = [](Object& finish) { finish.name = "Finish"; };
            Frames(1);
            // Stage 1 has 108 obstacles and stage 60 has 285. The count is read here, before
            // CreateStage starts to use it up.
            ASSERT_EQ(road.obstacleLeft, 105 + 3 * stage);
            road.CreateStage();
            // The argument is worked out once, before the frames run, so stage 1 gets 216 frames:
            // two for each obstacle, with no spawn delay, which leaves room for the finish line as
            // well.
            Frames(2 * road.obstacleLeft);

            // The finish line has to be the last child added; an obstacle spawned after it would
            // take its place here.
            const Object& last = *road.object.Children().back();
            ASSERT_EQ(last.name, "Finish");
            ASSERT_FLOAT_EQ(last.Position().z, road.lastObstacle->object.Position().z + 7);
            for (const Obstacle* obstacle : road.object.GetAllInChildren<Obstacle>())
                ASSERT_LT(std::abs(obstacle->startX), 4.2F) << "off the road";
            // The next round adds a new road under the same root, so this one is removed first.
            road.object.Destroy();
        }
    }
}

TEST_F(RoadGenerator, AStageFinishedKeepsTheHigherThatAnotherCopyStoredMeanwhile) {
    const TempFolder folder;
    // Both stores open the same file, and this one does so before the other writes its 5.
    services.settings.Open(folder / "settings.db");
    platform::SettingsStore other;
    other.Open(folder / "settings.db");
    StoreStage(other, 5);
    // The 5 expected below, rather than 6, shows that this read still gives the stage from before
    // the other copy wrote. The lower number that follows from it must not replace the 5.
    StoreStage(services.settings, StoredStage(services.settings) + 1);
    EXPECT_EQ(StoredStage(services.settings), 5);
    // A third store, opened afterwards, reads what reached the file and not what the first one
    // holds in memory.
    platform::SettingsStore later;
    later.Open(folder / "settings.db");
    EXPECT_EQ(StoredStage(later), 5);
}

TEST_F(RoadGenerator, AStoredStageFarBeyondAnyPlayedIsTheLastOne) {
    // Written straight to the key, past StoreStage, so that the limit on reading is tested by
    // itself.
    services.settings.SetInt("CURRENT_STAGE", std::numeric_limits<int>::max());
    EXPECT_EQ(StoredStage(services.settings), kLastStage);
    // Adding 1 is fine because the stage read back is already cut down to kLastStage; with the raw
    // number the sum would overflow an int. The write must stop at the last stage too.
    StoreStage(services.settings, StoredStage(services.settings) + 1);
    EXPECT_EQ(StoredStage(services.settings), kLastStage);
    auto& road = root.AddChild("Road").Add<ObstacleManager>();
    Frames(1);
    EXPECT_EQ(road.obstacleLeft, 105 + 3 * kLastStage);
}

TEST_F(RoadGenerator, BuildsTheFinishLineWhenNoObstaclesAreLeftForIt) {
    auto& game = root.Add<GameController_BallRoad>();
    game.SetEnabled(false);
    auto& road = root.AddChild("Road").Add<ObstacleManager>();
    road.gamePlayManager = game;
    // A negative base makes the count start below zero. The finish line must still be built, so
    // its making cannot depend on the count passing through exactly zero.
    road.obstacleBaseNumber = -5;
    road.obstaclePrefab = [](Object& obstacle) { obstacle.Add<Obstacle>(); };
    road.finishLine = [](Object& finish) { finish.name = "Finish"; };
    Frames(1);
    road.CreateStage();
    Pass(3);
    EXPECT_LT(road.obstacleLeft, 0);
    EXPECT_EQ(road.object.Children().back()->name, "Finish");
}

class RoadPlay : public GamePlay {
public:
    RoadPlay() : GamePlay("ballroad") {}

    // A trigger across the whole road, just ahead of the balls.
    Handle<Object> Bar(const std::string& tag, float ahead) {
        // The tag serves as the object's name too, and it decides what running into the bar means:
        // "Obstacle" for a hit, "Pass" for the finish.
        Object& bar =
            game.object.SceneRoot().AddChild(tag, game.player->object.Position() + kForward * ahead);
        bar.tag = tag;
        bar.Add<BoxCollider>(Vec3(20, 0.2F, 0.2F)).isTrigger = true;
        // Returned as a handle, so that a test can still ask about the bar after a hit has
        // destroyed it.
        return bar;
    }

    // Found when the members are initialised, which is after the GamePlay base has been
    // constructed.
    GameController_BallRoad& game = Find<GameController_BallRoad>();
};

TEST(BallRoad, TheKneesSteerWithinTheRoad) {
    RoadPlay play;
    // Sixty units of the body's x move the ball by one. At that rate -300 would give -5, but the
    // ball is held at -3.
    for (const auto& [step, x] : {std::pair{60.F, 1.F}, {-300.F, -3.F}}) {
        play.Body().x = step;
        play.Pass(1.5F);
        EXPECT_NEAR(play.game.player->object.Position().x, x, 0.15F);
    }
}

TEST(BallRoad, OfTwoObstaclesWithinASecondOnlyTheFirstCounts) {
    RoadPlay play;
    const Handle<Object> first = play.Bar("Obstacle", 0.8F);
    const Handle<Object> second = play.Bar("Obstacle", 2.5F);
    play.Pass(1);
    // A hit that counts destroys its bar, so an empty handle means counted and a live one means
    // ignored.
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

TEST(BallRoad, APressInTheCountDownRollsTheBallButStartsNoSecondRowOfDiamonds) {
    playtest::Session session;
    session.OpenPanel("ballroad");
    session.ChooseLevel(0);
    session.WaitForScene();
    session.Pass(0.5F);
    // Held for a single step and then released, which makes one press while the countdown is still
    // running.
    session.Platform().input.primary.Set(true);
    session.Step();
    session.Platform().input.primary.Set(false);
    session.WaitForStart();
    session.Pass(0.5F);
    // Half a second after the start the ball is already past 10, because the press set it rolling
    // during the countdown.
    EXPECT_GT(session.Find<Player>().object.Position().z, 10);
    const std::vector diamonds = session.GetWorld().FindAllOfType<Diamond>();
    // If the press and the end of the countdown had both started a row, there would be more than
    // two diamonds by now. The two expected ones lie on opposite sides, 12 apart along the road.
    ASSERT_EQ(diamonds.size(), 2U);
    EXPECT_THAT(diamonds[0]->object.Position(), IsNear(Vec3(2.2F, 1.2F, 20), 0.1F));
    EXPECT_THAT(diamonds[1]->object.Position(), IsNear(Vec3(-2.2F, 1.2F, 32), 0.2F));
}

TEST(BallRoad, AMissedDiamondIsGoneBeforeTheCameraComesNearIt) {
    constexpr float kNear = 5;  // Ahead of the camera, where a diamond would fill a corner of the screen.
    RoadPlay play;
    const Object& camera = Camera::Main(play.GetWorld())->object;
    int seenNear = 0;
    for (int frame = 0; frame < 900; ++frame) {
        play.Step();
        for (const Diamond* diamond : play.GetWorld().FindAllOfType<Diamond>()) {
            // Diamonds still farther ahead than kNear may show at full size.
            if (diamond->object.Position().z > camera.Position().z + kNear) continue;
            ++seenNear;
            const Object& look = *diamond->object.Find("Look");
            // A missed diamond may be gone in either of two ways: its look is switched off, or it
            // has shrunk to almost nothing.
            EXPECT_TRUE(!look.IsActiveInHierarchy() || look.LocalScale().x < 0.05F)
                << "at " << diamond->object.Position().z - camera.Position().z << " ahead of the camera";
        }
    }
    // Without this the test would also pass on a run in which no diamond came near the camera.
    EXPECT_GT(seenNear, 0);
}

// The bot, but it looks away for a while now and then, and its body stays where it was meanwhile.
class CarelessBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        constexpr float kEvery = 12;
        constexpr float kLookingAway = 2;
        // The first two of every twelve seconds are skipped: at 13 seconds the remainder is 1 and
        // the body is left as it was, at 15 it is 3 and the real bot plays. The run therefore
        // opens with the bot looking away.
        if (std::fmod(view.seconds, kEvery) > kLookingAway) bot_->Play(view, body);
    }

private:
    std::unique_ptr<Bot> bot_ = MakeBotFor("ballroad");
};

TEST(BallRoad, OnlyACleanRunFinishesTheStage) {
    struct Case {
        const char* body;
        std::function<std::unique_ptr<Bot>()> bot;
        int leastPercent;
        int mostPercent;
    };
    // Both bounds are inclusive. An idle player must end at exactly 0 percent, while the careless
    // one gets at least halfway but never to a full 100.
    const Case cases[] = {
        {"idle", [] { return nullptr; }, 0, 0},
        {"careless", [] { return std::make_unique<CarelessBot>(); }, 50, 98},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.body);
        RoadPlay play;
        // The idle case passes null here, so no bot moves the body.
        play.UseBot(each.bot());
        ASSERT_TRUE(play.PassUntil([&] { return play.EndStars().has_value(); }, 119));
        EXPECT_EQ(play.game.gameStatus, GameStatus::GAMEOVER);
        const auto& panel = play.Find<EndPanel>();
        EXPECT_GE(panel.percent, each.leastPercent);
        EXPECT_LE(panel.percent, each.mostPercent);
        EXPECT_EQ(panel.percentCompleted->text, fmt::format("COMPLETED {}%", panel.percent));
        EXPECT_EQ(panel.buttonText->text, "TRY AGAIN");
    }
}

TEST(BallRoad, TheFinishEndsThePlayAndNextLoadsTheNextStage) {
    RoadPlay play;
    play.UseBot(MakeBotFor("ballroad"));
    ASSERT_TRUE(play.PassUntil([&] { return play.EndStars().has_value(); }, 119));
    EXPECT_EQ(play.game.fillAmount, 1);
    EXPECT_EQ(Progress(play.Platform().settings, "ballroad").HighScore(), play.Hud().Score());
    // The way on is the end panel's own button, so the HUD's replay button has to be hidden.
    EXPECT_FALSE(play.Hud().replayBtn->IsActive());
    const auto& panel = play.Find<EndPanel>();
    EXPECT_EQ(panel.textStage->text, "STAGE  1");
    EXPECT_EQ(panel.percentCompleted->text, "COMPLETED!");
    EXPECT_EQ(panel.buttonText->text, "NEXT");
    // The same button reads NEXT here and TRY AGAIN after a crash; whether the stage goes up
    // depends on how the play ended, not on the button.
    play.Tap("NextStage");
    play.Pass(5);
    EXPECT_EQ(play.Find<ObstacleManager>().currentStage, 2);
    EXPECT_TRUE(play.Controller().IsPlaying());
}

TEST(BallRoad, AFinishMetTooEarlyIsACrashThatKeepsTheStage) {
    RoadPlay play;
    play.UseBot(MakeBotFor("ballroad"));
    play.Pass(25);
    // Copied before the bar is placed, to compare with the percentage that the panel shows after
    // the crash.
    const float share = play.game.fillAmount;
    ASSERT_GT(share, 0.1F);
    // Carries the finish's tag, but stands one unit ahead of the ball while most of the stage may
    // still be left.
    play.Bar("Pass", 1);
    play.Pass(2);
    EXPECT_EQ(play.game.gameStatus, GameStatus::GAMEOVER);
    // The ball's burst is counted by name among the direct children of the scene root.
    EXPECT_EQ(std::ranges::count(play.game.object.SceneRoot().Children(), "Piece", &Object::name), 250);
    // The panel rounds to the nearest whole percent: a share of 0.274 reads as "COMPLETED 27%".
    EXPECT_EQ(play.Find<EndPanel>().percentCompleted->text,
              fmt::format("COMPLETED {}%", std::nearbyint(share * 100)));
    EXPECT_EQ(play.Find<EndPanel>().buttonText->text, "TRY AGAIN");
    play.Tap("NextStage");
    play.Pass(1);
    EXPECT_EQ(play.Find<ObstacleManager>().currentStage, 1);
}

TEST(BallRoad, TheMuteSwitchesOutliveTheScene) {
    RoadPlay play;
    ASSERT_TRUE(AudioManager::Instance->musicSource->IsPlaying());
    play.Tap("MuteMusic");
    play.Tap("MuteEfx");
    play.game.Reload();
    play.Pass(5);
    // Instance is read afresh after the reload and not kept from before it, since the scene's
    // objects were built again.
    EXPECT_FALSE(AudioManager::Instance->musicSource->IsPlaying());
    EXPECT_TRUE(AudioManager::Instance->IsEfxMute());
    EXPECT_THAT(GameController_BallRoad::_instance->_point, testing::IsEmpty());
}

// Roads with fewer diamonds than most, on which even a clean run used to fall short of three stars.
TEST(BallRoad, ACleanRunThreeStarsARoadWithFewDiamonds) {
    // The seeds are fixed because the test is about these particular roads.
    for (const std::uint32_t seed : {508, 509, 513}) {
        const playtest::PlayReport report = playtest::Play({.id = "ballroad", .seed = seed});
        ASSERT_TRUE(report.stars.has_value()) << seed;
        EXPECT_EQ(*report.stars, 3) << seed << ": " << report.score;
    }
}

}  // namespace
}  // namespace trellis::BallRoad
