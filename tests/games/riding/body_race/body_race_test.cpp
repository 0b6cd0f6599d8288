/*
 * Checks how the racer runs, steers and eats, and how the foods and the road keep up with it. Race
 * starts the game and offers two ways to pass time: Walk feeds a walking speed straight into the
 * motion module and steps the world by itself, while Pass lets the simulated body or a recorded
 * clip do the moving. Walk suits exact distances, and Pass covers the way from the body's motion
 * to the racer.
 */
#include "games/riding/body_race/game_controller_body_race.h"
#include "games/riding/body_race/levels.h"
#include "games/riding/body_race/racer.h"
#include "games/riding/body_race/road.h"
#include "support/game_play.h"
#include "tracking/motion_module_v2.h"

namespace trellis::BodyRace {
namespace {

// The racer is reached through the game, so the game's reference has to be declared before it.
class Race : public GamePlay {
public:
    Race() : GamePlay("bodyrace") {}

    Vec3 At() const { return racer.object.Position(); }
    // Steps the world alone, with the walking speed held, and returns the way that the racer made.
    float Walk(float walkSpeed, float seconds, int framesPerSecond = 60) {
        const float from = At().z;
        // Rounded to whole frames: half a second at 60 a second is 30 steps. The speed is written
        // again before each of them, so that it holds whatever a step does to it.
        for (long frames = std::lround(seconds * static_cast<float>(framesPerSecond)); frames > 0; --frames) {
            MotionModuleV2::Instance->walkSpeed = walkSpeed;
            GetWorld().Step(1.F / static_cast<float>(framesPerSecond));
        }
        return At().z - from;
    }

    GameController_BodyRace& game = Find<GameController_BodyRace>();
    playersController& racer = *game.player;
    ManageLvl& foods = *ManageLvl::instance;
};

TEST(BodyRace, RunsAsFarAtAnyFrameRateAndNotAtAllWhilePaused) {
    Race race;
    // The racer's pace is not in proportion to the walk: 8 doesn't move it, 20 gives 12 units a
    // second, and 40 gives only 15.
    const struct { float walkSpeed, unitsPerSecond; } paces[] = {{8, 0}, {20, 12}, {40, 15}};
    for (const auto& pace : paces) {
        // Four seconds for the pace to settle, so that the measured seconds hold no speeding up or
        // slowing down.
        race.Walk(pace.walkSpeed, 4);
        for (int rate : {20, 60, 144})
            EXPECT_NEAR(race.Walk(pace.walkSpeed, 1, rate), pace.unitsPerSecond, 0.05) << rate;
    }
    race.game.PauseGame();
    EXPECT_EQ(race.Walk(40, 0.5F), 0);
}

TEST(BodyRace, SteersOnlyWhileRunningAndStaysOnTheRoad) {
    Race race;
    race.Body().x = 150;
    race.Pass(2);
    // Compared exactly: a player who stands aside without stepping must not move the racer at all.
    EXPECT_EQ(race.At(), Vec3(0, kRunningHeight, 0));
    race.Body().stepsPerSecond = 3;
    race.Pass(2);
    EXPECT_NEAR(race.At().x, 2, 0.15);
    race.Body().x = -500;
    race.Pass(2);
    // The body is far beyond the edge, and the racer stops at 5 units from the middle. The steps
    // set above go on.
    EXPECT_NEAR(race.At().x, -5, 0.01);
}

TEST(BodyRace, ReplacesEveryFoodAndKeepsTheRoadUnderTheRacer) {
    Race race;
    race.Walk(30, 20);
    EXPECT_GT(race.foods.generatedFoods, 20);
    // More than 20 foods were made, yet the number present is still the fixed one, so eaten or
    // passed foods must have gone.
    EXPECT_EQ(race.foods.object.ChildCount(), kFoodsAhead);
    // The allowed window is one leap wide, centred 22 units ahead of the racer, with a unit to
    // spare at each end.
    for (const Road* tile : race.GetWorld().FindAllOfType<Road>())
        EXPECT_NEAR(tile->object.Position().z - race.At().z, 22, Road::kLeap / 2 + 1);
}

TEST(BodyRace, HealthyFoodScoresAndJunkFoodCosts) {
    Race race;
    // Brings a food with the tag to the racer instead of running to it, then waits for the score
    // to follow.
    const auto eat = [&](const char* tag) {
        race.GetWorld().FindWithTag(tag)->SetPosition(race.At());
        race.Pass(1.2F);
        return race.game._score;
    };
    EXPECT_EQ(race.foods.object.Child(0).tag, kUnhealthyTag);
    EXPECT_EQ(eat(kHealthyTag), 5);
    EXPECT_EQ(eat(kHealthyTag), 10);
    EXPECT_EQ(eat(kUnhealthyTag), 5);
}

TEST(BodyRace, JunkFoodGrowsToEverySecondAndTheLastLevelStopsTheRacer) {
    Race race;
    EXPECT_EQ(race.foods.badFoodRate, 5);
    while (race.game._gameStarted) race.game.NextLvl(false, true);
    EXPECT_EQ(race.foods.badFoodRate, 2);
    // Twelve steps of 0.4 add 4.8 to the first distance.
    EXPECT_NEAR(race.foods.foodDistance, kFoodDistance + 12 * 0.4, 1e-3);
    EXPECT_FALSE(race.racer.gamerun);
}

TEST(BodyRace, RealRunningMovesTheRacerAndRealStandingDoesNot) {
    SKIP_WITHOUT_SAMPLES();
    const auto wayIn10Seconds = [](const char* clip) {
        Race race;
        race.UseMotion(clip);
        race.Pass(10);
        return race.At().z;
    };
    // An average of 12 units a second, the pace that a walking speed of 20 gives above. Standing
    // must give exactly none.
    EXPECT_GT(wayIn10Seconds("run_in_place"), 120);
    EXPECT_GT(wayIn10Seconds("knee_lifts"), 80);
    EXPECT_EQ(wayIn10Seconds("stand_drink"), 0);
}

}  // namespace
}  // namespace trellis::BodyRace
