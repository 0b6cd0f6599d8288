/*
 * Flies the bird with posed and recorded arms and checks its speed, turning, rings, scenery and
 * lessons. Flight loads a level and gives the bird's progress along z, the objects of a type in
 * the scene, and whether there is land below. Some tests let the body do the flying; others set
 * the bird's place or heading by hand and watch how rings and land keep up.
 */
#include "engine/render/mesh_renderer.h"
#include "frame/hud/hud_canvas.h"
#include "frame/hud/move_demo.h"
#include "frame/menu_choice.h"
#include "games/riding/sky_flight/game_controller_sky_flight.h"
#include "games/riding/sky_flight/pickup_sphere.h"
#include "games/riding/sky_flight/zones.h"
#include "support/game_play.h"
#include "tracking/motion_module_v2.h"

namespace trellis::SkyFlight {
namespace {

class Flight : public GamePlay {
public:
    explicit Flight(int level = 1) : GamePlay("fly", level) {}

    template <class T>
    std::vector<T*> All() const {
        return game.object.SceneRoot().GetAllInChildren<T>();
    }
    float Z() const { return bird.object.Position().z; }
    // The plain spreads out below the bird, and so does the planted tile which it is over.
    bool OverLand() const {
        // Half of 66 is 33; the one more bridges the seam between two tiles.
        constexpr float kHalfTile = 34;  // The planted tiles are 66 wide.
        const Vec3 at = bird.object.Position();
        // These paths and the name Tile must match the scene, and Land, Landscape and Plain are
        // used without a check for null.
        const Object& land = *game.object.SceneRoot().Find("Land");
        const Bounds plain =
            land.Find("Landscape/Distance/Horizon/Plain")->Require<MeshRenderer>().WorldBounds();
        bool planted = false;
        for (const Object* tile : land.Find("Landscape")->Children()) {
            const Vec3 gap = glm::abs(tile->Position() - at);
            // A tile counts only when it is grown to nearly full height. The gap in y is left out,
            // since the bird flies above.
            planted |=
                tile->name == "Tile" && tile->LocalScale().y > 0.99F && std::max(gap.x, gap.z) < kHalfTile;
        }
        // The plain must lie wholly below the bird and reach past it on all four sides.
        return planted && plain.max.y < at.y && plain.min.x < at.x && at.x < plain.max.x &&
               plain.min.z < at.z && at.z < plain.max.z;
    }

    GameController_SkyFlight& game = Find<GameController_SkyFlight>();
    Seagul& bird = *game.seagul;
};

TEST(Fly, RealFlappingFliesAndRealStandingDoesNot) {
    SKIP_WITHOUT_SAMPLES();
    // The limits are distances along z after 20 seconds. Even idle must end above 0, so a standing
    // player drifts on slowly, but less than 10.
    for (const auto& [clip, least, most] :
         {std::tuple{"jumping_jacks", 50.F, 150.F}, {"arm_circles", 25.F, 100.F}, {"idle", 0.F, 10.F}}) {
        Flight flight;
        flight.UseMotion(clip);
        flight.Pass(20);
        EXPECT_GT(flight.Z(), least) << clip;
        EXPECT_LT(flight.Z(), most) << clip;
    }
}

TEST(Fly, ALeanOfTwentyDegreesTurnsTenASecondToItsSide) {
    for (const float lean : {20.F, -20.F}) {
        Flight flight;
        flight.Body().lean = lean;
        // One second to settle into the turn before it is measured.
        flight.Pass(1);
        const float yaw = flight.bird.object.LocalEuler().y;
        flight.Pass(2);
        // Two seconds at ten degrees each make 20, the same number as the lean. DeltaAngle copes
        // with the wrap: from 350 to 10 is 20, not -340.
        EXPECT_NEAR(DeltaAngle(yaw, flight.bird.object.LocalEuler().y), lean, 1.5F);
        // For a positive lean the right side must point down, for a negative one up; either way
        // the product is below 0.
        EXPECT_LT(flight.bird.body->Right().y * lean, 0) << "the inner wing dips";
    }
}

TEST(Fly, RingsMissedFromAfarBringNewOnesAndTheSceneryComesRound) {
    Flight flight;
    // So far to the side that the bird passes the rings without touching one.
    flight.bird.object.SetPosition({400, 0, 0});
    flight.Body().Flap(2);
    ASSERT_TRUE(flight.PassUntil([&] { return flight.Z() > 300; }, 80));
    // One more frame for whatever fell behind to be brought forward.
    flight.Step();
    EXPECT_EQ(flight.Hud().Score(), 0);
    ASSERT_EQ(flight.All<PickupSphere>().size(), flight.game.startPickups.size());
    // The bird is just past 300 here, so a ring may trail it by about 2, a tile by about 60 and a
    // cloud pack by about 70.
    for (const PickupSphere* ring : flight.All<PickupSphere>()) EXPECT_GT(ring->object.Position().z, 298);
    for (const auto* tile : flight.All<EnviromentTrigger>()) EXPECT_GT(tile->object.Position().z, 240);
    for (const auto* pack : flight.All<Clouds>()) EXPECT_GT(pack->object.Position().z, 230);
}

TEST(Fly, TheLandLiesUnderTheBirdWhicheverWayItFlies) {
    Flight flight(4);
    flight.Body().Flap(2);
    const Vec3 start = flight.bird.object.Position();
    float farthest = 0;
    for (const float heading : {90.F, 200.F, 300.F}) {
        flight.bird.object.SetLocalEuler({0, heading, 0});
        for (int second = 0; second < 25; ++second) {
            flight.Pass(1);
            ASSERT_TRUE(flight.OverLand()) << heading << " " << second;
            farthest = std::max(farthest, glm::distance(start, flight.bird.object.Position()));
        }
    }
    // A bird that hardly moved would stay over its first tile and prove nothing.
    EXPECT_GT(farthest, 150);
}

TEST(Fly, ARingThatIsTakenScoresOnceAndBringsOneMore) {
    Flight flight(0);
    flight.Step();
    // Copied, because the ring itself is replaced once it is taken.
    const Vec3 ring = flight.game.startPickups[0]->Position();
    // Carries the bird from 2 before the ring to nearly 5 beyond it in steps of 0.25, small enough
    // not to skip it. It touches the ring over several steps, which must still score only once.
    for (float z = -2; z < 5; z += 0.25F) {
        flight.bird.object.SetPosition(ring + kForward * z);
        flight.Pass(0.05F);
    }
    // Time for the taken ring to go and the new one to come, so that the number is back where it
    // began.
    flight.Pass(4);
    EXPECT_EQ(flight.Hud().Score(), 1);
    EXPECT_EQ(flight.All<PickupSphere>().size(), flight.game.startPickups.size());
}

TEST(Fly, TeachesSteeringOnlyOnceThePlayerHasFlown) {
    Flight flight(0);
    const auto shown = [&] { return std::pair(flight.game.tutor1->IsLive(), flight.game.tutor2->IsLive()); };
    flight.Pass(10);
    // Ten seconds without a flap leave the first lesson up; time alone does not bring the second.
    EXPECT_EQ(shown(), std::pair(true, false));
    flight.Body().Flap(2);
    flight.PassUntil([&] { return flight.Z() > 30; }, 15);
    flight.Pass(2);
    EXPECT_EQ(shown(), std::pair(false, true));
    // The steering lesson goes away by itself.
    flight.Pass(6.5F);
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST(Fly, LeavingInTheFrameOfTheHandBackKeepsTheModule) {
    for (const bool home : {true, false}) {
        Flight flight;
        home ? ReturnToMenu(flight.game) : flight.game.Replay();
        // The run ends after leaving has been asked for but before a frame has passed, so both
        // fall into the same frame.
        flight.game.EndTime();
        flight.Pass(2);
        ASSERT_TRUE(MotionModuleV2::Instance);
        EXPECT_EQ(MotionModuleV2::Instance->object.Parent(), &flight.GetWorld().PersistentRoot());
    }
}

}  // namespace
}  // namespace trellis::SkyFlight
