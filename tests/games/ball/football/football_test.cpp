/*
 * Plays the goalkeeper game through GamePlay, setting the body directly and reading the result
 * from the keeper's transforms and the HUD. A shot ends as a point for the player or for the
 * opponent, so the sum of both is the number of shots judged.
 */
#include "frame/hud/hud_canvas.h"
#include "games/ball/football/game_controller_football.h"
#include "support/game_play.h"

namespace trellis::Football {
namespace {

TEST(Football, TheKeeperIsThePlayersMirrorImage) {
    GamePlay play("football", 1);
    const auto& game = play.Find<GameController_Football>();
    play.Body() = {.x = 400, .lean = 15, .rightArm = {.angles = platform::ArmAngles{45, 45}}};
    play.Pass(2);

    EXPECT_FLOAT_EQ(game.playerTransform->LocalPosition().x, 1.15F);
    EXPECT_GT(game.playerTransform->Find("Head")->Position().x, 1.2F);
    // The player raises the right arm and the keeper's left one follows, as in a mirror. The angle
    // is measured from the upper arm to the hand.
    const Vec3 raised =
        game.playerTransform->Find("HandL")->Position() - game.playerTransform->Find("UpperArmL")->Position();
    EXPECT_NEAR(std::atan2(raised.y, raised.x) * kRadToDeg, 45, 8);
    EXPECT_NEAR(DeltaAngle(0, game.armR->LocalEuler().x), -60, 1);
}

TEST(Football, AKeeperWhoStandsStillLetsMostShotsIn) {
    for (int level = 1; level < 5; ++level) {
        GamePlay play("football", level);
        // The timer must outlast the 421 seconds played below, or the round would end before the
        // sixtieth shot.
        play.Hud().StartTimer(1000);
        play.Pass(60 * 7 + 1);
        EXPECT_EQ(play.Hud().PlayerPoints() + play.Hud().OpponentPoints(), 60);
        // More than 33 of 60 keeps a clear majority of shots going in.
        EXPECT_GT(play.Hud().OpponentPoints(), 33) << level;
    }
}

TEST(Football, TheFirstShotWaitsForTheTutorialsStep) {
    GamePlay play("football", 0);
    // A step to 120 is too short to release the ball, and 200 is enough.
    play.Body().x = 120;
    play.Pass(10);
    EXPECT_EQ(play.GetWorld().FindOfType<Ball>(), nullptr);
    play.Body().x = 200;
    play.Pass(1);
    EXPECT_NE(play.GetWorld().FindOfType<Ball>(), nullptr);
}

TEST(Football, NoShotIsJudgedDuringAPause) {
    GamePlay play("football", 1);
    play.Pass(1.3F);
    play.Controller().PauseGame();
    // Long enough for more than two shots at seven seconds each, had the game kept running.
    play.Pass(20);
    EXPECT_EQ(play.Hud().PlayerPoints() + play.Hud().OpponentPoints(), 0);
    play.Controller().ResumeGame();
    play.Pass(4);
    EXPECT_EQ(play.Hud().PlayerPoints() + play.Hud().OpponentPoints(), 1);
}

}  // namespace
}  // namespace trellis::Football
