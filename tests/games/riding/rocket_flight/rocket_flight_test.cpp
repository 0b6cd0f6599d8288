/*
 * Flies the rocket game with posed and recorded squats and checks height, spawning, scoring,
 * bullets and the pause at the end. Flight finds the controller and the generator. Tests that need
 * a single known thing in the air first call EmptyTheSky and then Put, which builds it through the
 * same generator.
 */
#include "engine/ui/text.h"
#include "games/riding/rocket_flight/game_controller_rocket_fly.h"
#include "games/riding/rocket_flight/generators.h"
#include "games/riding/rocket_flight/levels.h"
#include "games/riding/rocket_flight/player.h"
#include "support/game_play.h"

namespace trellis::RocketFly {
namespace {

class Flight : public GamePlay {
public:
    Flight() : GamePlay("rocket") {}

    Vec3 At() const { return game.player->object.Position(); }
    void EmptyTheSky() {
        // The generator goes first, or it could refill the sky. Only its own updates stop; Put can
        // still call Instantiate on it. The Step at the end gives the destroyed things a frame to
        // go.
        generator.SetEnabled(false);
        for (FlyingThing* thing : GetWorld().FindAllOfType<FlyingThing>()) thing->object.Destroy();
        Step();
    }
    // Puts a thing `ahead` of the rocket, at its height.
    Object& Put(const Template& build, float ahead) {
        Object& object = generator.Instantiate(build, At() + kRight * ahead);
        auto& thing = object.Require<FlyingThing>();
        thing.targetToRemove = game.player->object;
        // Both ends of the range are the rocket's height, so the thing cannot be placed above or
        // below it.
        thing.positionGenerateY = {At().y, At().y};
        return object;
    }

    GameController_RocketFly& game = Find<GameController_RocketFly>();
    Generator& generator = Find<Generator>();
};

TEST(RocketFlight, TheLowerTheSquatTheHigherTheRocket) {
    Flight flight;
    const float squatPerHipUnit = 1 / (300 * kHipScale);
    // Up to 1 the height follows -2 + 6 * sunk: 1/3 gives 0 and 1 gives 4. For 2 that would be 10,
    // but the rocket stops at 6.
    for (const auto& [sunk, y] : {std::pair(0.F, -2.F), {1 / 3.F, 0.F}, {1.F, 4.F}, {2.F, 6.F}}) {
        flight.Body().squat = sunk * squatPerHipUnit;
        flight.Pass(2);
        EXPECT_NEAR(flight.At().y, y, 0.3) << sunk;
    }
}

TEST(RocketFlight, RealSquatsTakeItToTheTopAndBack) {
    SKIP_WITHOUT_SAMPLES();
    Flight flight;
    flight.UseMotion("squat");
    EXPECT_TRUE(flight.PassUntil([&] { return flight.At().y > 5.5F; }, 2.5F));
    EXPECT_TRUE(flight.PassUntil([&] { return flight.At().y < -1; }, 2));
    // The second climb shows that the first squat did not leave the control stuck.
    EXPECT_TRUE(flight.PassUntil([&] { return flight.At().y > 5.5F; }, 2.5F));
}

TEST(RocketFlight, APrizeFollowsEveryFiveEnemies) {
    Flight flight;
    // Set before the first frame, so that the sky fills far enough ahead to hold two full rounds
    // of six.
    flight.generator.generatorDistance = 90;
    flight.Pass(0.5F);
    const auto things = flight.GetWorld().FindAllOfType<FlyingThing>();
    ASSERT_GE(things.size(), 12U);
    // Relies on the things being listed in the order they were made: 0 to 4 are enemies, 5 is a
    // prize, 6 to 10 are enemies again.
    for (std::size_t i = 0; i < things.size(); ++i)
        EXPECT_EQ(things[i]->object.tag == kEnemyTag, i % 6 < 5) << i;
}

TEST(RocketFlight, APrizeScoresAndAnEnemysBulletHurts) {
    Flight flight;
    flight.EmptyTheSky();
    flight.Pass(1.5F);
    for (const Template& prize : flight.generator.coins) flight.Put(prize, 2);
    flight.Pass(1.5F);
    // All kinds of prize together are worth 10, which is the score that the bullet then cuts to 5.
    EXPECT_EQ(flight.game._score, 10);

    const Handle<Object> saucer = flight.Put(flight.generator.enemys.back(), 26);
    ASSERT_TRUE(flight.PassUntil([&] { return flight.GetWorld().FindOfType<Bullet>() != nullptr; }, 3.1F));
    // With the saucer gone, only its bullet can still cost points.
    saucer->Destroy();
    flight.Pass(4);
    EXPECT_EQ(flight.game._score, 5);
}

TEST(RocketFlight, ABulletThatMissesFliesLeftAndIsRemoved) {
    Flight flight;
    flight.EmptyTheSky();
    // Much farther off than the saucer above, so that the bullet's time runs out before it meets
    // the rocket.
    flight.Put(flight.generator.enemys.back(), 60);
    ASSERT_TRUE(flight.PassUntil([&] { return flight.GetWorld().FindOfType<Bullet>() != nullptr; }, 3.1F));
    const Handle<Object> bullet = flight.Find<Bullet>().object;
    const float from = bullet->Position().x;
    flight.Pass(2.8F);
    // 14 in 2.8 seconds is 5 a second to the left.
    EXPECT_NEAR(bullet->Position().x - from, -14, 0.2);
    flight.Pass(0.3F);
    // The handle turns empty when its object is destroyed, so the bullet must go between 2.8 and
    // 3.1 seconds.
    EXPECT_FALSE(bullet);
}

TEST(RocketFlight, WaitsBehindTheEndScreenAndGoesOnAfterIt) {
    Flight flight;
    flight.game.EndTime();
    const Vec3 stoppedAt = flight.At();
    // A full squat would lift the rocket if the game still listened, so the exact comparison
    // covers height as well as distance.
    flight.Body().squat = 1;
    flight.Pass(2);
    EXPECT_EQ(flight.At(), stoppedAt);
    flight.game.Replay();
    flight.Pass(1);
    EXPECT_NEAR(flight.At().x - stoppedAt.x, kBaseSpeed + 0.2, 0.1);
}

TEST(RocketFlight, DiamondsCountDuringPlayAndAddToTheStoredNumber) {
    Flight flight;
    auto& diamonds = flight.game.object.Add<DiamondScore>();
    diamonds.text = flight.game.object.AddChild("Count").Add<Text>();
    flight.Platform().settings.SetInt("Diamond", 7);
    diamonds.IncreaseDiamonds();
    diamonds.gameIsPlayNow = false;
    diamonds.IncreaseDiamonds();
    // The increase after play has stopped is ignored. The text shows this run's 1, while saving
    // adds it to the stored 7.
    diamonds.SaveDiamonds();
    EXPECT_EQ(diamonds.text->text, "1");
    EXPECT_EQ(flight.Platform().settings.GetInt("Diamond"), 8);
}

}  // namespace
}  // namespace trellis::RocketFly
