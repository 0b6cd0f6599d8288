/*
 * Shoots or spares ducks in a simulated hunt to check the flight animations, scoring, the sight's
 * reach, the dog and the end of the game. The helper class runs one game at a chosen level and
 * seed: NextDuck waits for a fresh duck, and HoldSight drags the sight along with it until the gun
 * fires. HoldSight leaves the gun component switched off, so afterwards the sight rests where the
 * test last put it.
 */
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/world_text.h"
#include "frame/hud/hud_canvas.h"
#include "games/action/duck_hunt/duck.h"
#include "games/action/duck_hunt/game_controller_duck_hunt.h"
#include "support/game_play.h"

namespace trellis::DuckHunt {
namespace {

class DuckPlay : public GamePlay {
public:
    explicit DuckPlay(int level, std::uint32_t seed = 1) : GamePlay("duckhunt", level, {.seed = seed}) {}

    Duck& NextDuck() {
        // A duck that is still about is waited out first; the one returned is always a new
        // arrival.
        EXPECT_TRUE(PassUntil([&] { return !game.currentDuck; }, 30));
        EXPECT_TRUE(PassUntil([&] { return static_cast<bool>(game.currentDuck); }, 10));
        Step();
        return game.currentDuck->Require<Duck>();
    }

    // Keeps the sight at this offset from the duck, and tells whether it fired.
    bool HoldSight(Vec3 offset, float seconds) {
        game.gun->SetEnabled(false);
        return PassUntil(
            [&] {
                game.gunTransform->SetPosition(game.currentDuck->Position() + offset);
                // The gun loses canMove when it fires, which serves here as the sign of a shot.
                return !game.gun->canMove;
            },
            seconds);
    }

    GameController_DuckHunt& game = Find<GameController_DuckHunt>();
};

TEST(DuckHunt, TheHeadingChoosesTheFlight) {
    // Less than 30 degrees from level counts as horizontal and less than 30 from straight up or
    // down as vertical. The edges themselves, such as 30 and 60, are diagonal.
    for (const float heading : {0.F, 29.F, 151.F, 209.F, 331.F})
        EXPECT_STREQ(FlightState(heading), "fly horizontal");
    for (const float heading : {61.F, 119.F, 241.F, 299.F})
        EXPECT_STREQ(FlightState(heading), "fly vertical");
    for (const float heading : {30.F, 60.F, 120.F, 150.F, 210.F, 240.F, 300.F, 330.F})
        EXPECT_STREQ(FlightState(heading), "fly diagonal");
}

TEST(DuckHunt, ADuckLosesWorthWithEveryFlight) {
    DuckPlay play(1);
    // The totals run on over three ducks: 600 for one shot before its first move is counted, then
    // 200 more after four moves and 100 more after five.
    for (const auto& [moves, total] : {std::pair{0, 600}, {4, 800}, {5, 900}}) {
        const Duck& duck = play.NextDuck();
        ASSERT_TRUE(play.PassUntil([&] { return duck.moves == moves; }, 30));
        ASSERT_TRUE(play.HoldSight({}, 0.25F));
        ASSERT_TRUE(play.PassUntil([&] { return play.game.dogAnim->object.IsActive(); }, 6));
        EXPECT_EQ(play.game.dogAnim->CurrentState(), "hunt1");
        EXPECT_EQ(play.Hud().Score(), total);
        EXPECT_EQ(play.game.scoreTxt->text, std::to_string(total));
        EXPECT_EQ(play.game.uiDucks[play.game.duckCount - 1]->color, (Color{1, 0, 0, 1}));
        // With the sight left among the ducks, the next one could be shot before it has made its
        // moves.
        play.game.gunTransform->SetPosition({0, -20, 0});
    }
}

TEST(DuckHunt, OnlyANearSightShootsAndItStopsThatDuckAlone) {
    DuckPlay play(0);
    Duck& duck = play.NextDuck();
    // This unrelated tween must go on through the shot, which may stop only the duck's own
    // movement.
    const Tween bystander = tween::Move(play.game.object.AddChild("Bystander"), Vec3(1), 60);
    // The two offsets bracket the reach: 0.75 units away never fires within a second, 0.65 does
    // within a quarter.
    EXPECT_FALSE(play.HoldSight({0.75F, 0, 0}, 1));
    ASSERT_TRUE(play.HoldSight({0.65F, 0, 0}, 0.25F));
    const Vec3 shotAt = duck.object.Position();
    play.Pass(0.4F);
    EXPECT_EQ(duck.object.Position(), shotAt);
    EXPECT_TRUE(bystander.IsPlaying());
}

TEST(DuckHunt, TheDogLaughsAtEachOfTenEscapesAndThenTheGameEnds) {
    DuckPlay play(4);
    for (int duck = 0; duck < GameController_DuckHunt::kDucks; ++duck) {
        play.NextDuck();
        ASSERT_TRUE(play.PassUntil([&] { return !play.game.currentDuck; }, 30));
        EXPECT_EQ(play.game.dogAnim->CurrentState(), "laugh");
    }
    play.Pass(2);
    EXPECT_EQ(play.EndStars(), 0);
    // Time is left on the clock, so it was the last escape that ended the game.
    EXPECT_GT(play.Hud().RemainedTime(), 0);
}

TEST(DuckHunt, TheDogWalksInAndDivesAndDucksOfThreeColoursFlapTheirWings) {
    DuckPlay play(0);
    std::vector<std::string> dogStates;
    ASSERT_TRUE(play.PassUntil(
        [&] {
            const std::string state(play.game.dogAnim->CurrentState());
            if (dogStates.empty() || dogStates.back() != state) dogStates.push_back(state);
            return static_cast<bool>(play.game.currentDuck);
        },
        10));
    EXPECT_THAT(dogStates, testing::IsSupersetOf({"walk", "found", "jump"}));

    std::set<std::string> colours;
    for (int count = 0; count < GameController_DuckHunt::kDucks; ++count) {
        play.Step();
        // The first duck has already arrived, and NextDuck would wait for it to leave.
        const Duck& duck = count == 0 ? play.game.currentDuck->Require<Duck>() : play.NextDuck();
        colours.insert(duck.postColor);
        const Object& wing = *duck.duck->Find("Wing");
        float lowest = 1, highest = 0;
        // The condition never holds, so the wing is sampled over the full half second. A scale
        // below zero means that it has flipped over.
        play.PassUntil(
            [&] {
                lowest = std::min(lowest, wing.LocalScale().y);
                highest = std::max(highest, wing.LocalScale().y);
                return false;
            },
            0.5F);
        EXPECT_LT(lowest, 0) << "the wing beats down";
        EXPECT_GT(highest, 0.6F) << "the wing beats up";
        ASSERT_TRUE(play.HoldSight({}, 0.25F));
        play.game.gunTransform->SetPosition({0, -20, 0});
    }
    EXPECT_EQ(colours, (std::set<std::string>{"", " blck", " red"}));
}

// Ducks wander all over the sky, so a sight that never moves catches most of them as they cross it, though
// late in their flights. That must not be worth more than a star.
TEST(DuckHunt, ASightHeldStillInTheMiddleOfTheSkyEarnsAStarAtMost) {
    for (int level = 0; level < 5; ++level) {
        for (const std::uint32_t seed : {1, 2}) {
            // Five levels by two seeds make ten games, each started afresh.
            DuckPlay play(level, seed);
            play.game.gun->SetEnabled(false);
            play.game.gunTransform->SetPosition({0.3F, 2.5F, 0});
            ASSERT_TRUE(play.PassUntil([&] { return play.Hud().EndStars().has_value(); }, 200));
            EXPECT_LE(*play.Hud().EndStars(), 1) << level << ", " << seed << ": " << play.Hud().Score();
        }
    }
}

}  // namespace
}  // namespace trellis::DuckHunt
