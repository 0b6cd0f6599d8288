/*
 * Measures how long a bot's own step takes to show in the pose it is given, for two body profiles
 * with different reaction times. The bot writes the delay through a pointer to the test's local,
 * which the test reads after one second of play.
 */
#include "games/common/every_game.h"
#include "playtest/session.h"

namespace trellis {
namespace {

using playtest::Session;

// Steps aside once, and notes when its hips are first seen to follow.
class SteppingBot : public Bot {
public:
    explicit SteppingBot(float* answeredAfter) : answeredAfter_(answeredAfter) {}

    void Play(const BotView& view, platform::BodyIntent& body) override {
        const float hips = view.pose[BodyPointIndex::LeftHip].x;
        if (!decidedAt_) {
            decidedAt_ = view.seconds;
            hipsBefore_ = hips;
            body.x = 400;
        } else if (*answeredAfter_ < 0 && std::abs(hips - hipsBefore_) > 1) {
            *answeredAfter_ = view.seconds - *decidedAt_;
        }
    }

private:
    float* answeredAfter_;
    std::optional<float> decidedAt_;
    float hipsBefore_ = 0;
};

struct Body {
    platform::BodyProfile profile;
    float reaction;
};

class BotEyes : public testing::TestWithParam<Body> {};

INSTANTIATE_TEST_SUITE_P(, BotEyes,
                         testing::Values(Body{platform::BodyProfile{}, 0.25F},
                                         Body{platform::NoviceProfile(1), 0.35F}));

TEST_P(BotEyes, MoveTheBodyOnlyAReactionTimeAfterTheBotDecides) {
    Session session({.body = GetParam().profile});
    // Negative means not answered yet: the bot writes here only while it is so, and if the hips
    // never move by more than 1 the value stays -1 and the check below fails.
    float answeredAfter = -1;
    session.UseBot(std::make_unique<SteppingBot>(&answeredAfter));
    session.StartGame("tennis");
    session.Pass(1);
    EXPECT_NEAR(answeredAfter, GetParam().reaction, 1.5F * playtest::kFrameSeconds);
}

}  // namespace
}  // namespace trellis
