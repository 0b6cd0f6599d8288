/*
 * Steers the block by body pose, tap and direct call, and checks its shape, its jump, and how
 * walls score and speed up. Each test starts its own game, whose controller and player are looked
 * up before the first tenth of a second passes.
 */
#include "engine/render/camera.h"
#include "games/action/fit_the_shape/game_controller_fit_the_shape.h"
#include "games/action/fit_the_shape/obstacle.h"
#include "games/action/fit_the_shape/player_logic.h"
#include "support/game_play.h"
#include "support/world_test.h"

namespace trellis::ShiftTheShape {
namespace {

class ShapePlay : public GamePlay {
public:
    ShapePlay() : GamePlay("fitshape") { Pass(0.1F); }

    GameController_FitTheShape& game = Find<GameController_FitTheShape>();
    PlayerLogic& player = Find<PlayerLogic>();
};

TEST(FitTheShape, TheBodyStretchesAndSquashesTheBlockWithinLimits) {
    ShapePlay play;
    // Two raised arms make the block tall and narrow, 0.5 by 3.5; a full squat swaps the two
    // sides.
    play.Body().leftArm.fromShoulder = play.Body().rightArm.fromShoulder = Vec2(0, 320);
    play.Pass(1);
    EXPECT_EQ(play.player.cube->LocalScale(), Vec3(0.5F, 3.5F, 1));
    EXPECT_EQ(play.player.cube->LocalPosition().y, 0.75F);
    // Replacing the whole body also puts the arms back to their defaults.
    play.Body() = {.squat = 1};
    play.Pass(1);
    EXPECT_EQ(play.player.cube->LocalScale(), Vec3(3.5F, 0.5F, 1));
}

TEST(FitTheShape, AWallCountsOnceAndCallsTheNextWhetherItIsPassedOrHit) {
    // A door that is too narrow meets the block with both its posts.
    for (const auto& [width, score] : {std::pair{0.65F, 25}, {0.4F, 15}}) {
        ShapePlay play;
        play.game._score = 20;
        const Handle<Object> wall = play.game.obstacles[0];
        // Width and height add up to 1.3: a door of 0.65 by 0.65 lets the block through and 20
        // becomes 25, while 0.4 by 0.9 is hit and leaves 15.
        wall->Require<Obstacle>().door->SetLocalScale({width, 1.3F - width, 0.6F});
        play.Pass(8);
        EXPECT_EQ(play.game._score, score);
        EXPECT_FALSE(wall);
        EXPECT_EQ(play.GetWorld().FindAllWithTag("Respawn").size(), 2U);
        EXPECT_EQ(play.GetWorld().FindAllWithTag("Fruit").size(), 1U);
    }
}

TEST(FitTheShape, OnlyNewWallsGetALevelsSpeed) {
    ShapePlay play;
    play.game.NextLvl(true, false);
    play.Pass(7);
    const std::vector moving = play.GetWorld().FindAllOfType<Obstacle>();
    // The first wall was there before the level changed and keeps 10.5; the last was made
    // afterwards and gets 11.5.
    EXPECT_EQ(moving.front()->speed, 10.5F);
    EXPECT_EQ(moving.back()->speed, 11.5F);
}

TEST(FitTheShape, ATapOnTheBlockJumpsOnceUntilItHasLanded) {
    ShapePlay play;
    platform::Input& input = play.Platform().input;
    input.pointer = Camera::Main(play.GetWorld())->WorldToScreen(play.player.object.Position());
    for (const bool down : {true, false}) {
        input.primary.Set(down);
        play.Step();
    }
    play.Pass(0.6F);
    EXPECT_GT(play.player.cube->Position().y, 3);
    // Asking again in mid-air must add nothing: 1.4 seconds after the tap the block is down.
    play.player.Jump();
    play.Pass(0.8F);
    EXPECT_FALSE(play.player.isJumping);
}

}  // namespace
}  // namespace trellis::ShiftTheShape
