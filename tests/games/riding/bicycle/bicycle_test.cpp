/*
 * Rides the bicycle with a simulated player and checks its power, steering, falls, the rider's
 * grip and the stars' flight. Each test makes its own Ride, which starts the game at a level and
 * holds references to the hub, bike, trail, body and figure of that world. A test sets the
 * player's arms and lean, plays a recorded motion or writes the hub's values, lets time pass, and
 * reads the results from those same references. Where a whole stretch matters and not just its
 * end, the condition given to PassUntil does the measuring.
 */
#include "art/figure/figure.h"
#include "games/riding/bicycle/course.h"
#include "games/riding/bicycle/game_controller_bicycle.h"
#include "games/riding/bicycle/rider.h"
#include "support/drawn_area.h"
#include "support/game_play.h"

namespace trellis::Bicycle {
namespace {

class Ride : public GamePlay {
public:
    explicit Ride(int level = 0, const playtest::SessionOptions& options = {})
        : GamePlay("bicycle", level, options) {}

    void Pedal() { Body().rightArm.circlesPerSecond = 1.2F; }
    // Pedals, and leans at random once a second, until the time is up or the bike falls.
    void Swerve(float mostLean, int seconds, int seed = 1) {
        // The time passes in the loop's last clause, so each lean is set first and then held for a
        // second. A fall is noticed at the next turn of the loop, before another lean is drawn.
        // The same seed gives the same leans, which lets levels be compared.
        Pedal();
        for (Rng whim(seed); seconds-- > 0 && !bike.crashed; Pass(1))
            Body().lean = whim.Range(-mostLean, mostLean);
    }
    // The course gives its point in its own space, so it is brought into the world before the
    // distance is taken. Height counts as well as the sideways way.
    float OffMiddle() const {
        return glm::distance(bike.object.Position(), trail.course->object.TransformPoint(
                                                         trail.course->PointAt(trail.BikeDistance())));
    }
    // Leaves an open field.
    void RemoveFences() {
        // This switches off every component of the course object itself, not the object, so the
        // trail can still ask the course for points.
        for (const auto& component : trail.course->object.Components()) component->SetEnabled(false);
    }
    // Degrees to the right.
    float Lean() const { return -DeltaAngle(0, bike.object.LocalEuler().z); }
    // The target is a path below the bike, such as "PedalL/Ankle", and must exist, for the result
    // is used unchecked.
    float Gap(const Handle<Object>& limb, const char* target) const {
        return glm::distance(limb->Position(), bike.object.Find(target)->Position());
    }

    controlHub& hub = Find<controlHub>();
    bicycle_code& bike = Find<bicycle_code>();
    StarTrail& trail = Find<StarTrail>();
    // The body and the rider are found through the bike, and members are set in the order of their
    // declaration, so these two must stay below it.
    Rigidbody& body = bike.object.Require<Rigidbody>();
    art::Figure& rider = *bike.object.GetInChildren<art::Figure>();
};

TEST(Bicycle, EachCircleGivesLessAndCoastingTakesItBack) {
    Ride ride;
    ride.Pass(0.25F);
    // The gains shrink: 0.3 at first, then 0.28 to reach 0.58 and 0.26 to reach 0.84. The fourth
    // circle leaves the power where it was.
    for (const float power : {0.3F, 0.58F, 0.84F, 0.84F}) {
        ride.hub.Accelerate();
        EXPECT_NEAR(ride.hub.Vertical, power, 1e-5F);
    }
    ride.Pass(0.5F);
    EXPECT_NEAR(ride.hub.Vertical, 0.84F, 1e-5F) << "a circle cancels one step of coasting";
    ride.Pass(5);
    // Coasting took 0.2 of the power in the five seconds and a half since the last circle.
    EXPECT_NEAR(ride.hub.Vertical, 0.64F, 1e-5F);
    EXPECT_NEAR(ride.hub.acceleration, 0.3F, 0.021F);
}

TEST(Bicycle, SprintsOnlyAboveNineTenthsOfPower) {
    Ride ride;
    const WheelCollider& rear = *ride.bike.coll_rearWheel;
    const float spring = rear.spring;
    // Forces the power, gives the physics a moment to take it up, and returns the torque as a
    // share of the legs' power, the rear spring and how far the weight has moved along the bike.
    const auto hold = [&](float power) {
        ride.hub.Vertical = power;
        ride.Pass(0.05F);
        return std::tuple(rear.motorTorque / ride.bike.LegsPower, rear.spring, ride.body.CenterOfMass().z);
    };
    using namespace testing;
    // At 0.91 the torque jumps to 1.2 instead of following the power, and the weight moves back by
    // about 0.39. The sprint is held first, so that the next line also shows the spring and the
    // weight returning to what they were.
    EXPECT_THAT(hold(0.91F), FieldsAre(FloatEq(1.2F), 200000, FloatNear(1.38F / 1.4F - 1.38F, 1e-4F)));
    EXPECT_THAT(hold(0.9F), FieldsAre(FloatEq(0.9F), spring, 0));
}

TEST(Bicycle, RealArmCirclesPedalIt) {
    SKIP_WITHOUT_SAMPLES();
    Ride ride;
    ride.UseMotion("arm_circles");
    ride.Pass(15);
    EXPECT_GT(ride.hub.Vertical, 0.7F);
    EXPECT_GT(ride.trail.BikeDistance(), 50);
    EXPECT_FALSE(ride.bike.crashed);
}

TEST(Bicycle, StandsWithAFootDownUntilPedalledHoweverThePlayerLeans) {
    Ride ride;
    // Nobody pedals here. The leans go from one side straight to the other and end upright, so the
    // last one also shows that no tilt is left over.
    for (const float lean : {45.F, -45.F, 0.F}) {
        ride.Body().lean = lean;
        ride.Pass(4);
        EXPECT_LT(std::abs(ride.Lean()), 4);
    }
    EXPECT_LT(std::abs(ride.trail.BikeDistance()), 0.1F);
    // One foot is near the ground, measured from the bike's own height, while the other stays on
    // its pedal.
    EXPECT_LT(ride.rider.right.foot->Position().y - ride.bike.object.Position().y, 0.25F);
    EXPECT_LT(ride.Gap(ride.rider.left.foot, "PedalL/Ankle"), 0.02F);
}

TEST(Bicycle, TheStarsThatItTakesFlyToTheBarWithoutHidingTheRider) {
    // Three shapes of screen, 4:3, 16:9 and 21:9, each with another level.
    for (const auto& [width, height, level] : {std::tuple{960, 720, 1}, {1280, 720, 0}, {2520, 1080, 4}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height << ", level " << level);
        playtest::SessionOptions options;
        options.screen = {.width = width, .height = height};
        Ride ride(level, options);
        ride.UseBot(MakeBotFor("bicycle"));
        const Camera& camera = *Camera::Main(ride.GetWorld());
        // These count sightings, not stars: a point that is in the air for 40 checks adds 40. The
        // lower bound on them keeps the test from passing when nothing flew at all.
        int flying = 0, covering = 0;
        ride.PassUntil(
            [&] {
                const std::vector<Rect> points = FlyingPoints(ride.Hud());
                if (points.empty()) return false;
                const Rect drawn = DrawnRect(camera, ride.bike.object);
                for (const Rect& point : points) {
                    ++flying;
                    covering += Overlap(point, drawn);
                }
                // Never true, so that the ride is watched for the whole 30 seconds.
                return false;
            },
            30);
        EXPECT_GT(flying, 300);
        EXPECT_EQ(covering, 0);
    }
}

TEST(Bicycle, TheRiderKeepsHandsOnTheBarAndFeetOnTheTurningPedals) {
    Ride ride(4);
    ride.UseBot(MakeBotFor("bicycle"));
    ride.Pass(5);
    // The extremes start at the wrong ends of the range from 0 to 1, so that the first foot height
    // within it replaces both.
    float widestGap = 0, lowest = 1, highest = 0;
    ride.PassUntil(
        [&] {
            const art::Figure& rider = ride.rider;
            widestGap = std::max(
                {widestGap, ride.Gap(rider.left.hand, "WristL"), ride.Gap(rider.right.hand, "WristR"),
                 ride.Gap(rider.left.foot, "PedalL/Ankle"), ride.Gap(rider.right.foot, "PedalR/Ankle")});
            // Taken in the bike's own space, so that leaning and the way along the road don't
            // count as movement of the foot.
            const float footY = ride.bike.object.InverseTransformPoint(rider.right.foot->Position()).y;
            lowest = std::min(lowest, footY);
            highest = std::max(highest, footY);
            return false;
        },
        30);
    EXPECT_LT(widestGap, 0.04F);
    // The height of the pedal's circle: 0.24 from bottom to top is a radius of 0.12.
    EXPECT_NEAR(highest - lowest, 0.24F, 0.02F);
}

TEST(Bicycle, RunsStraightUnderAJitteringBodyAndLeansIntoTheTurnOfItsShoulders) {
    Ride ride;
    // At 35 degrees a second, four seconds of leaning turn the bike by about 140 degrees, which
    // would run it into a fence.
    ride.RemoveFences();
    ride.Pedal();
    ride.Pass(8);
    const float yaw = ride.bike.object.LocalEuler().y;
    const auto wavers = [&] {
        return std::abs(ride.Lean()) > 2 || std::abs(DeltaAngle(yaw, ride.bike.object.LocalEuler().y)) > 5;
    };
    EXPECT_FALSE(ride.PassUntil(wavers, 6));

    // The second side begins from the full turn of the first, so the bike must also come all the
    // way over within the four seconds.
    for (const float side : {1.F, -1.F}) {
        ride.Body().lean = 20 * side;
        ride.Pass(4);
        EXPECT_NEAR(ride.hub.Horizontal, side, 0.2F);
        EXPECT_NEAR(ride.body.angularVelocity.y * kRadToDeg, 35 * side, 10);
        EXPECT_NEAR(ride.Lean(), 28 * side, 10);
    }
}

TEST(Bicycle, GentleSteeringBouncesAlongTheFencesWithoutAFall) {
    for (int level = 0; level < std::ssize(kLevels); ++level) {
        Ride ride(level);
        // The default seed gives each level the same series of leans.
        ride.Swerve(20, 60);
        EXPECT_FALSE(ride.bike.crashed) << level;
        EXPECT_GT(ride.trail.BikeDistance(), 350) << level;
        EXPECT_LT(ride.OffMiddle(), Course::kFenceOffset + 0.3F) << level;
    }
}

TEST(Bicycle, AFenceMetHeadOnTurnsItDownTheRoad) {
    Ride ride;
    // Square to the road, so that pedalling alone takes it into the fence, with no steering to
    // help it round.
    ride.bike.object.Rotate({0, 90, 0});
    ride.Pedal();
    EXPECT_TRUE(ride.PassUntil([&] { return ride.trail.BikeDistance() > 20; }, 15));
}

// About every other such ride does.
TEST(Bicycle, WildSwervesCanEndInAFallForGood) {
    // The first seed that brings a fall decides the test and ends it; seeds that stay up are
    // passed over. Only 15 rides without a fall reach the failure at the end.
    for (int seed = 1; seed <= 15; ++seed) {
        Ride ride(3);
        ride.Swerve(45, 80, seed);
        if (!ride.bike.crashed) continue;
        // The player stands upright again but the arms still circle, so neither balance nor
        // pedalling may get a fallen bike going.
        ride.Body().lean = 0;
        ride.Pass(8);
        EXPECT_GT(std::abs(ride.Lean()), 50);
        EXPECT_LT(ride.bike.bikeSpeed, 1);
        EXPECT_LT(ride.OffMiddle(), Course::kFenceOffset + 1);
        return;
    }
    FAIL() << "it never fell";
}

}  // namespace
}  // namespace trellis::Bicycle
