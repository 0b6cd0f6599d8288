/*
 * Drives the car race on its tracks and checks steering, the start, scoring, rivals, barriers,
 * recovery, boosts and props. Race starts a level and builds a circuit from the same level data,
 * which turns places in the world into a distance along the road and an offset to its right, and
 * back. Tests either take the wheel and let the car drive, or Put it at a spot with a heading and
 * a speed to bring about a situation at once. Driving needs TakeTheWheel or a bot first, because
 * the race waits for both hands.
 */
#include "engine/physics/physics.h"
#include "frame/hud/hud_canvas.h"
#include "games/riding/car_race/game_controller_car.h"
#include "games/riding/car_race/track_props.h"
#include "games/riding/car_race/track_scene.h"
#include "games/riding/car_race/wheel.h"
#include "playtest/play.h"
#include "support/game_play.h"

namespace trellis::CarRace {
namespace {

// The order of the members matters: the circuit is built from the level, and the car is reached
// through the race.
class Race : public GamePlay {
public:
    explicit Race(int lvl = 0) : GamePlay("driving", lvl), level(kLevels[lvl]) {}

    void TakeTheWheel() {
        Body().HoldWheel(0);
        // A failed assertion leaves this helper and not the test that called it, which then goes
        // on with a car that can't drive.
        ASSERT_TRUE(PassUntil([&] { return race.canDrive; }, 2));
    }

    // Puts the car at a spot, turned from the road's direction and moving forwards.
    void Put(Spot spot, Vec3 turn = {}, float speed = 0, float height = kAxleHeight) {
        // The road's heading comes first and the turn is added in the car's own frame, so a turn
        // of 45 degrees means 45 degrees off the road at any spot.
        const Quat rotation = Euler(0, circuit.Heading(spot.along), 0) * Euler(turn);
        // The car has two rigid bodies, and both must get the same place, rotation and velocity,
        // or they would start apart. The velocity follows the nose, not the road.
        for (const Handle<Object>& part : {car.physicsBody, car.suspensionBody}) {
            part->SetPosition(circuit.At(spot, height)).SetRotation(rotation);
            part->Require<Rigidbody>().velocity = rotation * kForward * speed;
        }
    }

    Spot Where() const { return circuit.SpotOf(car.rbody->Position()); }
    // Counts exact names in the whole scene, so callers compare with an earlier count where the
    // track has such objects from the start.
    int Count(std::string_view name) {
        int count = 0;
        race.object.SceneRoot().ForEachInTree([&](const Object& object) { count += object.name == name; });
        return count;
    }

    const Level& level;
    const Circuit circuit{level.apexes};
    GameController_Car& race = Find<GameController_Car>();
    vehicleController& car = *race.car;
};

TEST(CarRace, SteersByHalfTheTiltBeyondADeadZone) {
    // The first 20 degrees don't steer, and half of the rest does: 40 gives (40 - 20) / 2 = 10.
    // For 80 the half would be 30, which is held at 25.
    for (const auto& [clockwise, angle] :
         {std::pair{0.F, 0.F}, {19.8F, 0}, {40, 10}, {-40, -10}, {80, 25}, {179, 25}, {-179, -25}}) {
        // The hands lie opposite each other around the middle. A clockwise tilt is a negative turn
        // about z, hence the sign.
        const Vec2 right = Euler(0, 0, -clockwise) * Vec3(150, 0, 0);
        EXPECT_NEAR(GameController_Car::SteeringAngle(right, -right), angle, 0.01F) << clockwise;
    }
}

TEST(CarRace, WaitsForBothHandsAndThenRunsStraightUnderJitter) {
    Race play;
    play.Pass(2);
    EXPECT_FALSE(play.race.lockedhandR || play.race.lockedhandL);
    play.Body().rightArm.hand = Vec2(170, 200);
    play.Pass(2);
    EXPECT_TRUE(play.race.lockedhandR);
    EXPECT_EQ(play.race.finishTime, 0);
    // The grid lies behind the line, at a negative distance, which the circuit gives back as one
    // just short of a full lap.
    EXPECT_NEAR(play.Where().along, play.circuit.Length() + kGrid[0].along, 0.1F);

    play.TakeTheWheel();
    play.Pass(4);
    EXPECT_GT(play.Where().along, 10);
    EXPECT_NEAR(play.Where().right, 0, 0.2F);
}

// The race waits for the wheel, as long as it takes, and says how to start it all the while; playtest
// gives up on a player who never takes it, and says so, rather than waiting out its longest play.
TEST(CarRace, APlayerWhoNeverTakesTheWheelIsToldHowToStartAndPlaytestStopsWaiting) {
    {
        // In a scope of its own, so that this play is over before playtest starts another.
        Race play;
        for (int minute = 0; minute < 3; ++minute) {
            play.Pass(60);
            EXPECT_TRUE(play.race.WaitsForPlayer());
            EXPECT_TRUE(play.GetWorld().Find("driving.grip")) << minute;
        }
        play.TakeTheWheel();
        EXPECT_FALSE(play.race.WaitsForPlayer());
    }
    const playtest::PlayReport idle = playtest::Play({.id = "driving", .body = "idle"});
    EXPECT_TRUE(idle.waitedForPlayer);
    EXPECT_FALSE(idle.ended);
    // It gives up after about a minute, and the report tells this apart from a game that came to
    // its end.
    EXPECT_LE(idle.seconds, 61);
}

TEST(CarRace, ScoresTheTimeAndKeepsAWinWhenTheTimerRunsOutLater) {
    // The best time is worth 600 and each second 12: ten seconds early give 720, and 60 late would
    // give -120 but stop at 0. The place doesn't change the score; it decides the player's point,
    // so the faster second place wins none.
    for (const auto& [late, place, score] : {std::tuple{0.F, 1, 600}, {-10, 2, 720}, {60, 1, 0}}) {
        Race play(2);
        play.TakeTheWheel();
        play.race.finishTime = play.level.bestTime + late;
        play.race.placeInRace = place;
        play.race.EndLoops();
        play.race.EndTime();
        EXPECT_EQ(play.Hud().Score(), score);
        EXPECT_EQ(play.Hud().PlayerPoints(), place == 1);
    }
}

TEST(CarRace, RollingOverTheLineAfterTheTimeIsUpWinsNothing) {
    Race play;
    play.TakeTheWheel();
    // The same two calls as in the test before, in the other order: the first end counts, and a
    // first place that comes after it changes nothing.
    play.race.EndTime();
    play.race.placeInRace = 1;
    play.race.EndLoops();
    EXPECT_EQ(play.Hud().PlayerPoints(), 0);
}

TEST(CarRace, OnEveryTrackAllKeepToTheRoadAndTheBotJustWinsInTheBestTime) {
    for (int level = 0; level < std::ssize(kLevels); ++level) {
        Race play(level);
        play.UseBot(MakeBotFor("driving"));
        float widest = 0, leastUpright = 1;
        const auto finished = [&] {
            // This runs during the whole race, so a rival that left the road for a moment and came
            // back still shows. The rivals are measured for width, the player's car for staying
            // upright.
            for (const auto& opp : play.race.opps) {
                widest = std::max(widest, std::abs(play.circuit.SpotOf(opp->object.Position()).right));
            }
            leastUpright = std::min(leastUpright, play.car.physicsBody->Up().y);
            return play.race._gameEnded;
        };
        ASSERT_TRUE(play.PassUntil(finished, 120));
        EXPECT_LT(widest, kBarrierOffset - 1.2F) << level;
        EXPECT_GT(leastUpright, 0.9F) << level;
        const auto overTheLine = [&](const Handle<OppMove>& opp) {
            // Distances begin again at the line. When the player finishes, a rival that has
            // already crossed is near 0 and one still to come is near a full lap, so half a lap
            // separates them.
            return play.circuit.SpotOf(opp->object.Position()).along < play.circuit.Length() / 2;
        };
        EXPECT_EQ(play.race.placeInRace, 1 + std::ranges::count_if(play.race.opps, overTheLine)) << level;

        // The best time is what the bot takes, and it wins by a few seconds at most.
        EXPECT_EQ(play.race.placeInRace, 1) << level;
        EXPECT_NEAR(play.race.finishTime, play.level.bestTime, 5) << level;
        // The lead is in seconds: each rival's way to the line over its present speed, and the
        // least of these. A rival 30 units short at 15 units a second is 2 seconds behind. The
        // start value is merely larger than a real lead.
        float lead = 1000;
        for (const auto& opp : play.race.opps) {
            const float behind = play.circuit.Length() - play.circuit.SpotOf(opp->object.Position()).along;
            lead = std::min(lead, behind / (opp->speed * opp->speedMulti));
        }
        EXPECT_LT(lead, 4) << level;
    }
}

TEST(CarRace, OpponentsBrakeInBendsOnlyWhileThePlayerIsNotFirst) {
    for (const bool playerLeads : {false, true}) {
        Race play;
        play.TakeTheWheel();
        play.car.verticalValue = 0;
        const OppMove& opp = *play.race.opps[0];
        // Waits for the first rival to reach a bend, since otherwise there would be no braking to
        // compare.
        ASSERT_TRUE(play.PassUntil([&] { return opp.isBraking; }, 10));
        // All rivals get the same flag, and the race then works out the place from it, so the case
        // doesn't depend on where the cars really are.
        for (const auto& each : play.race.opps) each->isBehindThePlayer = playerLeads;
        play.race.CheckPlaceInRace();
        const float before = opp.speed;
        const Vec3 from = opp.object.Position();
        play.Pass(1);
        EXPECT_NEAR(before - opp.speed, playerLeads ? 0 : opp.brake, 0.05F);
        // With the player first, the rival must also cover more than its own speed accounts for:
        // at a speed of 20, more than 22 units in the second. With the player behind, it must not.
        EXPECT_EQ(glm::distance(from, opp.object.Position()) > 1.1F * before, playerLeads);
    }
}

TEST(CarRace, ABarrierTurnsACarThatMeetsItAtASlant) {
    Race play;
    play.TakeTheWheel();
    // Six units right of the middle and turned 45 degrees further right, so the car soon meets the
    // barrier. It must still be moving forwards well three seconds later.
    play.Put({20, 6}, {0, 45, 0}, 17);
    play.Pass(3);
    EXPECT_GT(play.car.zVel, 10);
}

TEST(CarRace, AWedgedCarIsPutBackWithoutGainingALap) {
    Race play;
    play.TakeTheWheel();
    const auto& lapLine = play.Find<LoopTrigger>();
    // The car starts behind the line, so the first lap has to be counted before the car is wedged,
    // or that crossing would be taken for a gained lap.
    ASSERT_TRUE(play.PassUntil([&] { return lapLine.currentLoop == 1; }, 5));
    // Just past the line, with the nose square to the barrier. So near the line, putting the car
    // back could easily count a crossing twice.
    play.Put({4, kBarrierOffset - 2}, {0, 90, 0});
    // Two waits bound the time from both sides: the car may not count as stuck within 2.5 seconds,
    // but must by 5.
    EXPECT_FALSE(play.PassUntil([&] { return play.car.isStuck; }, 2.5F));
    ASSERT_TRUE(play.PassUntil([&] { return play.car.isStuck; }, 2.5F));
    EXPECT_NEAR(play.Where().right, 0, 0.1F);
    play.Pass(2.5F);
    EXPECT_GT(play.car.zVel, 5);
    EXPECT_FALSE(play.car.isStuck);
    EXPECT_EQ(lapLine.currentLoop, 1);
}

TEST(CarRace, AnOverturnedCarRightsItselfEvenWithoutThrottle) {
    for (const float roll : {180.F, 160.F, 90.F}) {
        Race play;
        // Nobody holds the wheel here, so the car gets no throttle. It is put higher than its
        // axles usually are, to leave room for a roof or a side underneath.
        play.Put({70, 0}, {0, 0, roll}, 0, 1.7F);
        play.Pass(14);
        EXPECT_EQ(play.car.tiresOnGround, 4) << roll;
        EXPECT_GT(play.car.physicsBody->Up().y, 0.99F) << roll;
        EXPECT_LT(std::abs(play.Where().right), kBarrierOffset) << roll;
    }
}

TEST(CarRace, NoBarrierLetsACarThroughAtTwiceTheSpeedOfABoost) {
    Race play(4);
    play.TakeTheWheel();
    for (int i = 0; i < 48; ++i) {
        // Each angle from 15 to 90 degrees is tried on both sides: i / 2 drops the remainder, so 2
        // and 3 both give 30, once to the left and once to the right. The 48 throws go through the
        // six angles four times, 19 units further on each time.
        play.Put({40 + 19.F * i}, {0, (i % 2 ? 1 : -1) * (15 + 15.F * (i / 2 % 6)), 0}, 90);
        const auto escaped = [&] {
            const float height = play.car.rbody->Position().y;
            // Falling through the ground or flying over the barrier counts as getting out, too.
            return std::abs(play.Where().right) > kBarrierOffset || height < 0 || height > 12;
        };
        ASSERT_FALSE(play.PassUntil(escaped, 1)) << i;
    }
}

TEST(CarRace, APadBoostsForASecondAndAHalfWithFlames) {
    Race play;
    play.TakeTheWheel();
    // Eight units before the pad at a speed of 17, so the car is on it in about half a second.
    play.Put({play.level.boostPads[0].along - 8}, {}, 17);
    ASSERT_TRUE(play.PassUntil([&] { return play.car.speedboostON; }, 1));
    const float before = play.car.zVel;
    const auto& tyre = play.car.colLB->Require<wheel>();
    play.Pass(0.5F);
    EXPECT_FLOAT_EQ(play.car.inputY, 11);
    EXPECT_GT(play.car.zVel, before + 15);
    EXPECT_TRUE(tyre.hasFireTrail);
    // Now 1.8 seconds after the boost began. It was still on at 0.5, and the input is back from 11
    // to 1, while the flames may burn a little longer.
    play.Pass(1.3F);
    EXPECT_FLOAT_EQ(play.car.inputY, 1);
    EXPECT_TRUE(play.PassUntil([&] { return !tyre.hasFireTrail; }, 3));
}

TEST(CarRace, PuddlesAndSmashedPropsLeaveMarksThatGoAgain) {
    Race play;
    play.Pass(0.1F);
    // The track has pieces of its own before anything is smashed, so the later counts are compared
    // with these.
    const int pieces = play.Count("Piece"), crates = play.Count("Crate"), blocks = play.Count("Blocks");
    play.Put({play.level.breakables[0] - 5}, {}, 12);
    play.Pass(1);
    play.Put({play.level.breakables[1] + 4, 7.5F}, {}, 12);
    play.Pass(1);
    EXPECT_GE(play.Count("Piece"), pieces + 6);
    EXPECT_LT(play.Count("Crate"), crates);

    play.Put({play.level.puddles[0].along - 6, play.level.puddles[0].right}, {}, 12);
    play.Pass(1);
    EXPECT_EQ(play.Count("colLF trail"), 1);
    // Back on the grid and at rest, clear of the props, so that the long wait only lets the marks
    // go.
    play.Put(kGrid[0]);
    play.Pass(15);
    EXPECT_EQ(play.Count("colLF trail"), 0);
    // Fewer than at the start: the new pieces have gone, and so have six of those counted before
    // the smash.
    EXPECT_EQ(play.Count("Piece"), pieces - 6);
    EXPECT_EQ(play.Count("Blocks"), blocks - 1);
}

}  // namespace
}  // namespace trellis::CarRace
