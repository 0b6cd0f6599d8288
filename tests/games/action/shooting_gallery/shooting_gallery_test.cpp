/*
 * Checks the gun, the turning targets and the succession of target sets. The first two tests aim
 * at chosen targets, by the player's arm or by a hand object put in place of the gun's own. The
 * last reports hits straight to the game, without a shot. Targets turn by themselves, so the tests
 * set the side they show and a long cooldown to hold it.
 */
#include "bots/support/aim.h"
#include "engine/physics/rigidbody_2d.h"
#include "frame/hud/hud_canvas.h"
#include "games/action/shooting_gallery/game_controller_shooter.h"
#include "games/action/shooting_gallery/gun.h"
#include "games/action/shooting_gallery/targets.h"
#include "support/game_play.h"

namespace trellis::Shooter {
namespace {

class GalleryPlay : public GamePlay {
public:
    explicit GalleryPlay(int level) : GamePlay("shooting", level) { Pass(1); }

    GameController_Shooter& game = Find<GameController_Shooter>();
    Gun& gun = game.gun->Require<Gun>();
};

TEST(Shooting, AFrontBurstsAwayFromTheHitAndCountsOnceButABackDoesNot) {
    GalleryPlay play(0);
    GalleryTarget& carrier = *play.GetWorld().FindAllOfType<GalleryTarget>().at(2);
    // Keeps the gun from firing on its own during the waits; a direct call of Shoot still works.
    play.gun.canShoot = false;
    carrier.FrontShowing = false;
    carrier.cooldown = 10;
    play.Body().rightArm.hand = HandPositionFor(carrier.object.Position());
    play.Pass(1);
    EXPECT_FALSE(play.gun.Shoot());

    carrier.FrontShowing = true;
    play.Pass(1);
    BreakableSprite::Pieces pieces;
    carrier.Destructible->endSplit.Connect(carrier, [&](const auto& split) { pieces = split; });
    ASSERT_TRUE(play.gun.Shoot());
    ASSERT_EQ(pieces.size(), 5U);
    // The physics needs a moment before the pieces have a velocity to read.
    play.Step();
    play.Step();
    for (const BreakableSprite* piece : pieces) {
        const Vec2 outwards =
            Vec2(piece->object.TransformPoint({piece->Centre(), 0})) - play.gun.explosionPosition;
        // A piece this close to the hit has no clear outward direction.
        if (glm::length(outwards) < 0.3F) continue;
        EXPECT_GT(glm::dot(piece->object.Require<Rigidbody2D>().velocity, outwards), 0);
    }

    Object& piece = pieces.front()->object;
    // Moves the piece by the distance from its centre to the hand, since its origin may lie
    // elsewhere. The shot then hits a broken piece, which returns true but must not score again.
    piece.Translate(play.gun.activeHand->Position() - piece.TransformPoint({pieces.front()->Centre(), 0}));
    EXPECT_TRUE(play.gun.Shoot());
    play.Pass(4);
    EXPECT_EQ(play.Hud().Score(), 1);
}

TEST(Shooting, ASightFiresOnceASecondAndReloadsAfterFive) {
    GalleryPlay play(1);
    std::vector<double> shots;
    play.gun.fired.Connect(play.gun, [&] { shots.push_back(play.GetWorld().Time().Now()); });
    Object& hand = play.game.object.AddChild("Hand");
    play.gun.activeHand = hand;
    ASSERT_TRUE(play.PassUntil(
        [&] {
            // The level's targets show their backs much of the time: keep one turned to the hand.
            for (GalleryTarget* carrier : play.GetWorld().FindAllOfType<GalleryTarget>()) {
                if (carrier->isShot) continue;
                carrier->FrontShowing = true;
                carrier->cooldown = 10;
                // The hand ends up on the last target that has not been shot.
                hand.SetPosition(carrier->object.Position());
            }
            return shots.size() == 7;
        },
        12));
    // The fifth gap lies between the fifth and sixth shots and holds the reload of 3 seconds; the
    // others are 1.
    for (int i = 1; i < 7; ++i) EXPECT_NEAR(shots[i] - shots[i - 1], i == 5 ? 3 : 1, 0.07) << i;
}

TEST(Shooting, HitsInThePauseChangeTheSetNoFurtherAndTheLastSetEndsTheGame) {
    GalleryPlay play(2);
    GameController_Shooter& game = play.game;
    for (int set = 0; set < std::ssize(game.targets); ++set) {
        ASSERT_EQ(game._targetsLevel, set);
        // Two hits more than needed: if they counted, the next set would be passed over or begun
        // early.
        for (int hit = 0; hit < game.reqShots[set] + 2; ++hit) game.TargetShot();
        // The set must still be there after 1.4 seconds and gone after 1.6.
        play.Pass(1.4F);
        EXPECT_TRUE(game.targets[set]->IsActive());
        play.Pass(0.2F);
        EXPECT_FALSE(game.targets[set]->IsActive());
    }
    EXPECT_EQ(play.EndStars(), 3);
    EXPECT_FALSE(game.gun->IsActive());
    EXPECT_TRUE(game.gunL->IsActive()) << "only the right sight goes";
}

}  // namespace
}  // namespace trellis::Shooter
