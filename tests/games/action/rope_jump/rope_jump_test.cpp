#include "engine/animation/animator.h"
#include "frame/hud/hud_canvas.h"
#include "frame/hud/point_mover.h"
#include "games/action/rope_jump/game_controller_rope_jump.h"
#include "support/drawn_area.h"
#include "support/game_play.h"

namespace trellis::RopeJump {
namespace {

// The rope stands still, so that the test says when it passes.
class StillRope : public GamePlay {
public:
    StillRope() : GamePlay("ropejump") { game.rope->object.SetActive(false); }

    GameController_RopeJump& game = Find<GameController_RopeJump>();
};

TEST(RopeJump, AStreakIsWorthItsLengthAndOneJumpCountsOnce) {
    StillRope play;
    for (const bool jumps : {true, true, true, false, true}) {
        if (jumps) play.game.OnJumped();
        play.game.CheckForJump();
    }
    play.Pass(5);
    EXPECT_EQ(play.Hud().Score(), 1 + 2 + 3 + 1);
    EXPECT_EQ(play.game.rope->speed, 100 + 4 * 3);
}

// The k-th jump of a streak sends k stars of half size across the middle of the screen, from a little below
// its centre, each scoring one when it lands.
TEST(RopeJump, AStreaksStarsStartAcrossTheMiddleOfTheScreen) {
    StillRope play;
    std::vector<Vec3> starts;
    for (int jump = 0; jump < 12; ++jump) {
        play.game.OnJumped();
        play.game.CheckForJump();
        if (jump == 0) {
            const PointMover* first = play.Hud().object.GetInChildren<PointMover>();
            ASSERT_TRUE(first);
            EXPECT_FLOAT_EQ(first->_coin_Icon->LocalScale().x, 0.5F) << "before its pop";
        }
        // Until they hop, after their pop.
        play.Pass(0.2F);
        for (const PointMover* point : play.Hud().object.GetAllInChildren<PointMover>()) {
            if (point->object.LocalPosition().z == -125) starts.push_back(point->object.LocalPosition());
        }
        play.Pass(1.3F);
    }
    EXPECT_EQ(starts.size(), 12U * 13 / 2);
    for (const Vec3& at : starts) {
        EXPECT_THAT(at.x, testing::AllOf(testing::Ge(-200), testing::Lt(200)));
        EXPECT_THAT(at.y, testing::AnyOf(-16, -15, -14));
        EXPECT_EQ(at.x, std::round(at.x));
    }
    play.Pass(5);
    EXPECT_EQ(play.Hud().Score(), 12 * 13 / 2);
}

// The jumper is the player's figure.
TEST(RopeJump, TheStarsOfAStreakNeverHideTheJumper) {
    for (const auto& [width, height] : {std::pair{960, 720}, {2520, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        playtest::SessionOptions options;
        options.screen = {.width = width, .height = height};
        GamePlay play("ropejump", 2, options);
        play.UseBot(MakeBotFor("ropejump"));
        const Camera& camera = *Camera::Main(play.GetWorld());
        const Object& jumper = play.Find<GameController_RopeJump>().anim->object;
        int flying = 0, covering = 0;
        play.PassUntil(
            [&] {
                const std::vector<Rect> points = FlyingPoints(play.Hud());
                if (points.empty()) return false;
                const Rect drawn = DrawnRect(camera, jumper);
                for (const Rect& point : points) {
                    ++flying;
                    covering += Overlap(point, drawn);
                }
                return false;
            },
            30);
        EXPECT_GT(flying, 300);
        EXPECT_EQ(covering, 0);
    }
}

TEST(RopeJump, AnEarlierJumpDoesNotEndALaterOne) {
    StillRope play;
    play.game.OnJumped();
    play.Pass(0.6F);
    play.game.CheckForJump();
    play.game.OnJumped();
    play.Pass(1.1F);
    EXPECT_TRUE(play.game._isJumping);
    play.Pass(0.2F);
    EXPECT_FALSE(play.game._isJumping);
}

TEST(RopeJump, RealJumpsAreSeenAndRealStandingIsNot) {
    SKIP_WITHOUT_SAMPLES();
    for (const auto& [clip, jumps] :
         {std::pair{"jump", true}, {"jump_high", true}, {"idle", false}, {"stand_drink", false}}) {
        StillRope play;
        const float seconds = play.UseMotion(clip);
        // The change of body is itself a leap.
        play.Pass(0.3F);
        play.game.CheckForJump();
        EXPECT_EQ(play.PassUntil([&] { return play.game._isJumping; }, seconds - 0.4F), jumps) << clip;
    }
}

TEST(RopeJump, EveryRealTakeOffIsSeen) {
    SKIP_WITHOUT_SAMPLES();
    // Take-offs of the recordings, in seconds from their start.
    for (const auto& [clip, takeOffs] :
         {std::pair{"jump", std::vector{1.07, 1.84, 2.57, 4.58, 5.86}}, {"jump_high", std::vector{1.44}}}) {
        StillRope play;
        const double start = play.GetWorld().Time().Now();
        const float seconds = play.UseMotion(clip);
        play.Pass(0.3F);
        play.game.CheckForJump();
        // The rope passes as soon as a jump is seen, so that the next can be seen too.
        std::vector<double> seen;
        play.PassUntil(
            [&] {
                if (!play.game._isJumping) return false;
                seen.push_back(play.GetWorld().Time().Now() - start);
                play.game.CheckForJump();
                return false;
            },
            seconds - 0.4F);
        // Seen as the shoulders rise, up to 0.4 s before the feet leave the ground.
        for (const double takeOff : takeOffs) {
            EXPECT_TRUE(std::ranges::any_of(
                seen, [&](double at) { return at > takeOff - 0.4 && at < takeOff + 0.2; }))
                << clip << " at " << takeOff;
        }
    }
}

}  // namespace
}  // namespace trellis::RopeJump
