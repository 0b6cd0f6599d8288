/*
 * Plays the bubbles game through its real scene and checks kicking, popping, spawning, the
 * returning block and the sound switch. Touch stands in for the player's limbs by placing
 * short-lived tagged colliders at a bubble, and the physics and game code react while time passes.
 * Results are read from the controller, which counts a pop at once, and from the HUD, which
 * follows when the label is done.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/text.h"
#include "frame/hud/hud_canvas.h"
#include "games/action/bubbles/ptb_bubble.h"
#include "games/action/bubbles/ptb_game_controller.h"
#include "games/action/bubbles/scene_components.h"
#include "platform/settings_store.h"
#include "support/game_play.h"

namespace trellis::PopTheBubble {
namespace {

class Bubbles : public testing::Test {
protected:
    // Lays colliders with these tags against the bubble for a moment.
    void Touch(const Object& bubble, std::initializer_list<const char*> tags) {
        // The limbs of one call are there together, which lets a test have two hands meet a bubble
        // in the same moment. Each lives for 0.06 seconds and the pass below lasts 0.15, so none
        // is left over for the next call.
        for (const char* tag : tags) {
            Object& limb = game.object.AddChild(tag, bubble.Position() - 0.3F * kUp);
            limb.tag = tag;
            limb.Add<CircleCollider2D>();
            limb.Destroy(0.06F);
        }
        play.Pass(0.15F);
    }

    GamePlay play{"bubbles"};
    // Must stay below play, since members are built in the order of their declaration and this one
    // is found through it.
    PTBGameController& game = play.Find<PTBGameController>();
};

TEST_F(Bubbles, PopOnlyAfterAKickAndCountOnceOnBothScores) {
    // A handle, because the pop destroys the bubble and the test then asks whether it is gone.
    const Handle<Object> bubble = game.Instantiate(game.bubble, {9, 0, 0});
    Touch(*bubble, {"Hand"});
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->Require<PTBBubble>().isGreen);

    Touch(*bubble, {"Foot"});
    EXPECT_EQ(bubble->LocalScale(), Vec3(0.5F));
    EXPECT_GT(bubble->Require<Rigidbody2D>().velocity.y, 4);
    play.Pass(1.5F);
    // The second kick must give no new push: the first left an upward speed above 4, this one has
    // to stay below 2.
    Touch(*bubble, {"Foot"});
    EXPECT_LT(bubble->Require<Rigidbody2D>().velocity.y, 2);

    // Two hands at once must still count as a single pop.
    Touch(*bubble, {"Hand", "Hand"});
    EXPECT_FALSE(bubble);
    EXPECT_EQ(game.score, 1);
    EXPECT_EQ(play.Hud().Score(), 0) << "with the label, a second later";
    EXPECT_TRUE(play.Hud()._scorePlus->IsActive());
    play.Pass(1.5F);
    EXPECT_EQ(play.Hud().Score(), 1);
    EXPECT_FALSE(play.Hud()._scorePlus->IsActive());
}

TEST_F(Bubbles, StartOnBothSidesClearOfTheMiddleAndStopComingAtTheEnd) {
    for (int i = 0; i < 40; ++i) game.CreateBubble();
    int left = 0;
    for (const PTBBubble* bubble : play.GetWorld().FindAllOfType<PTBBubble>()) {
        const float x = bubble->object.Position().x;
        EXPECT_THAT(std::abs(x), testing::AllOf(testing::Ge(2.1F), testing::Le(4.3F)));
        left += x < 0;
        // Cleared away here, so that the search after the end can find only bubbles made later.
        bubble->object.Destroy();
    }
    // The sides are random, so the count on the left may lie anywhere from 8 to 32 of the 40.
    EXPECT_NEAR(left, 20, 12);

    game.EndTime();
    play.Pass(6);
    EXPECT_THAT(play.GetWorld().FindAllOfType<PTBBubble>(), testing::IsEmpty());
}

TEST_F(Bubbles, BurstABlockWhichComesBack) {
    const Object& block = play.Find<PTBBlock>().object;
    game.Instantiate(game.bubble, block.Position() + 1.5F * kUp);
    ASSERT_TRUE(play.PassUntil([&] { return !block.IsActive(); }, 1));
    // Together with the next line this puts the return between 2.9 and 3.1 seconds after the
    // burst.
    EXPECT_FALSE(play.PassUntil([&] { return block.IsActive(); }, 2.9F));
    EXPECT_TRUE(play.PassUntil([&] { return block.IsActive(); }, 0.2F));
}

TEST_F(Bubbles, StaySilentInTheNextPlayOnceSwitchedOff) {
    play.Tap("sound");
    // The default of 1 makes the check fail if the setting was never stored.
    EXPECT_EQ(game.Settings().GetFloat("SoundVolume", 1), 0);
    game.Replay();
    play.Pass(1);
    EXPECT_EQ(FindSoundSource(play.GetWorld(), kSoundTag)->volume, 0);
}

}  // namespace
}  // namespace trellis::PopTheBubble
