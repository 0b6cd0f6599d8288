/*
 * Plays the fruit game with its own throwing stopped, and checks cuts, penalties, the level
 * ladder, fast swipes and trails. Some tests hang a fruit or bomb in the air and touch it with a
 * short-lived hand of a given speed. Others move the simulated player's arms, so that the game's
 * own hands do the work. Results are read from the score, the tags, and handles that turn false
 * when an object is removed.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "frame/hud/hud_canvas.h"
#include "games/action/fruit_cut/game_manager.h"
#include "support/game_play.h"

namespace trellis::FruitCutter {
namespace {

// Nothing is thrown but what the test drops, far from the player's hands.
class FruitPlay : public GamePlay {
public:
    FruitPlay() : GamePlay("fruitcut") {
        game.StopAllSequences();
        // Starting at 50 lets gains and losses both show: one cut leads to 55, two penalties to
        // 40.
        game._score = 50;
    }

    // Without gravity the copy stays at the place where Touch puts its hand.
    Object& Hang(const Template& prefab) {
        Object& copy = game.Instantiate(prefab, kPlace);
        copy.Require<Rigidbody>().useGravity = false;
        return copy;
    }

    // A hand that is there for a moment.
    void Touch(float speed) {
        Object& hand = game.object.SceneRoot().AddChild("Hand", kPlace);
        hand.tag = kHandTag;
        hand.Add<SphereCollider>().isTrigger = true;
        auto& blade = hand.Add<Blade>();
        // The hand itself does not travel, so its speed and the way it covers in one fixed step
        // are written into the blade.
        blade.velocity = speed;
        blade.direction = kUp * speed * Clock::kFixedStep;
        Pass(0.1F);
        hand.Destroy();
    }

    const Vec3 kPlace{40, 0, 0};
    GameManager& game = Find<GameManager>();
};

TEST(FruitCut, AMovingHandCutsAFruitThatIsNotFreshAndItsHalvesAreRemoved) {
    FruitPlay play;
    const Handle<Fruit> fruit = play.Hang(play.game.fruitPrefabs[0]).Require<Fruit>();
    play.Touch(20);
    play.Pass(1);
    play.Touch(0.01F);
    // One check covers two touches: a fast one while the fruit was fresh, and one a second later
    // that was too slow.
    EXPECT_TRUE(fruit->whole->IsActive());
    play.Touch(20);
    EXPECT_FALSE(fruit->whole->IsActive());
    EXPECT_GT(fruit->juiceEffect->ParticleCount(), 0);
    // The blade moved straight up, which is 90 degrees from the x axis.
    EXPECT_NEAR(fruit->sliced->WorldEuler().z, 90, 0.1F);
    play.Pass(1);
    EXPECT_GT(glm::distance(fruit->sliced->Child(0).Position(), fruit->sliced->Child(1).Position()), 3);
    EXPECT_TRUE(play.PassUntil([&] { return !fruit; }, 5));
    EXPECT_EQ(play.game._score, 55);
}

TEST(FruitCut, ADroppedFruitAndATouchedBombCostPointsButADroppedBombDoesNot) {
    FruitPlay play;
    const Handle<Object> droppedBomb = play.game.Instantiate(play.game.bombPrefab, {50, 0, 0});
    const Handle<Object> droppedFruit = play.game.Instantiate(play.game.fruitPrefabs[1], {60, 0, 0});
    const Handle<Object> bomb = play.Hang(play.game.bombPrefab);
    play.Touch(0);
    play.Pass(4);
    EXPECT_FALSE(droppedBomb || droppedFruit);
    // Only the dropped fruit has cost its 5 points. The touch on the bomb just hung has cost
    // nothing yet; the one after the wait takes the score to 40, even at speed 0.
    EXPECT_EQ(play.game._score, 45);
    play.Touch(0);
    play.Pass(1.2F);
    EXPECT_FALSE(bomb);
    EXPECT_EQ(play.game._score, 40);
}

TEST(FruitCut, TheLadderRunsFromZeroToThirteenAndNeverEnds) {
    FruitPlay play;
    GameManager& game = play.game;
    EXPECT_EQ(game._currentLvl, 0);
    game.NextLvl(false, true);
    // Eight calls climb thirteen levels, so a skip takes more than one. At two each, the sixth
    // arrives (1 + 6 * 2 = 13) and the seventh checks that the level stays there.
    for (int skip = 0; skip < 7; ++skip) game.NextLvl(true, true);
    EXPECT_EQ(game._currentLvl, 13);
    // At the top this leaves 3 - 2.86 = 0.14 seconds, still above zero.
    EXPECT_NEAR(game._minSpawnDelay, 3 - 13 * 0.22F, 1e-4F);
    EXPECT_EQ(game.bombChance, 0);
    play.Pass(3.1F);
    EXPECT_NEAR(game.bombChance, 0.6F, 1e-4F);
    play.Pass(125);
    EXPECT_TRUE(game.IsPlaying());
    EXPECT_FALSE(play.EndStars());
}

TEST(FruitCut, TheFastestSwipeDoesNotJumpOverTheSmallestFruit) {
    FruitPlay play;
    play.Body().rightArm.fromShoulder = Vec2(-250, 0);
    // The places lie along the path of the hand, so a fruit could fall between two of its
    // positions.
    for (const float x : {3.F, 4.3F, 5.6F, 7.F}) {
        Object& fruit = play.Hang(play.game.fruitPrefabs[3]).SetPosition({x, 3.5F, 0});
        play.Pass(1.2F);
        // Still uncut after the wait, so the change of tag below must come from the swipe.
        ASSERT_EQ(fruit.tag, kFruitTag);
        // Turning the sign throws the arm to the other side; the swipes alternate in direction.
        play.Body().rightArm.fromShoulder->x *= -1;
        play.Pass(0.6F);
        EXPECT_EQ(fruit.tag, "Untagged") << x;
    }
}

TEST(FruitCut, EachHandDrawsATrailOfItsOwn) {
    FruitPlay play;
    const auto trailLength = [](const Blade& hand) {
        const Bounds bounds = hand.object.GetInChildren<TrailRenderer>()->WorldBounds();
        return bounds.max.y - bounds.min.y;
    };
    play.Body().rightArm.fromShoulder = Vec2(250, -250);
    play.Body().leftArm.fromShoulder = Vec2(-250, -250);
    play.Pass(1.5F);
    for (const bool right : {true, false}) {
        platform::ArmIntent& arm = right ? play.Body().rightArm : play.Body().leftArm;
        arm.fromShoulder->y = 250;
        play.Pass(0.3F);
        const Blade& moved = right ? *play.game.rightHand : *play.game.leftHand;
        const Blade& still = right ? *play.game.leftHand : *play.game.rightHand;
        EXPECT_GT(trailLength(moved), trailLength(still) + 2) << right;
        arm.fromShoulder->y = -250;
        // Time for the trail to fade before the other hand is compared.
        play.Pass(1.5F);
    }
}

}  // namespace
}  // namespace trellis::FruitCutter
