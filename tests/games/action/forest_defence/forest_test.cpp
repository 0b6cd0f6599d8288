/*
 * Plays the forest game with set poses, bots and random motion to check shots, monsters,
 * power-ups, hints, the boss, pausing and bad level data. The helper class finds the controller
 * and the player and offers the common moves: facing the first monster, shooting, and letting a
 * bot play until something happens. Many tests set the controller's spawnDelayCount to hold back
 * or hurry the next spawn, so that one monster or item can be watched alone. Handles tell whether
 * an object still exists, since they turn false once it is destroyed.
 */
#include "art/palette.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/action/forest_defence/levels.h"
#include "games/action/forest_defence/player.h"
#include "games/action/forest_defence/ranger.h"
#include "games/action/forest_defence/walkers.h"
#include "platform/body/simulated_feeds.h"
#include "support/drawn_area.h"
#include "support/game_play.h"

namespace trellis::ForestDefenseGame {
namespace {

class ForestPlay : public GamePlay {
public:
    // The seed belongs to the game itself; a noise feed has a seed of its own.
    explicit ForestPlay(std::uint32_t seed = 1) : GamePlay("forest", 0, {.seed = seed}) {}

    template <class T>
    std::size_t Count() {
        return GetWorld().FindAllOfType<T>().size();
    }
    void Press(platform::Key key) {
        Platform().input[key].Set(true);
        // The key is down for exactly one step, and its release is seen in the next one the caller
        // takes.
        Step();
        Platform().input[key].Set(false);
    }
    // Waits for the first monster, stops further ones and the rest of its troop, and steps into its lane.
    FDGEnemy& FaceFirstMonster() {
        PassUntil([&] { return Count<FDGEnemy>() > 0; }, 3);
        game.spawnDelayCount = 1000;
        if (Object* troop = GetWorld().Find("Troop")) troop->Destroy();
        auto& enemy = Find<FDGEnemy>();
        // Dividing by the lane width turns the monster's place into a lane of -1, 0 or 1, which is
        // then scaled to the step the player's body must take. The wait that follows gives the
        // ranger time to get there.
        Body().x = enemy.object.Position().x / kLaneWidth * kStepPerLane;
        Pass(1.5F);
        return enemy;
    }
    void Shoot(ShotKind kind) {
        player.Shoot(kind);
        // Gives the shot time to fly, so callers can look at its effect at once.
        Pass(1.3F);
    }
    // Lets the bot play until the condition holds.
    bool BotReaches(const std::function<bool()>& condition) {
        UseBot(MakeBotFor("forest"));
        const bool reached = PassUntil(condition, 150);
        // With the bot gone, the poses that a test sets through Body() steer the ranger again.
        UseBot(nullptr);
        return reached;
    }

    GameController_ForestDefence& game = Find<GameController_ForestDefence>();
    FDGPlayer& player = Find<FDGPlayer>();
};

// Moves are given as outward and upward distance. A slope of 0.4 up or 0.56 down is still level,
// while 1.33 up rises and 1 down falls. A move of 200 outward alone is too short, though 200
// outward and 200 down fires; a move inward or straight up gives no shot at any of the lengths
// tried.
TEST(Forest, AnOutwardSwipeChoosesItsShotByItsRise) {
    const std::pair<Vec2, std::optional<ShotKind>> cases[] = {{{250, 100}, kLevelShot},
                                                              {{150, 200}, kRisingShot},
                                                              {{200, -200}, kFallingShot},
                                                              {{250, -140}, kLevelShot},
                                                              {{200, 0}, {}},
                                                              {{-400, 0}, {}},
                                                              {{0, 400}, {}}};
    for (const auto& [move, kind] : cases) EXPECT_EQ(ShotKindOf(move), kind) << move.x << " " << move.y;
}

TEST(Forest, TheLeftHandSwipesTooAndComingBackFiresNothing) {
    ForestPlay play;
    std::vector<int> kinds;
    play.player.fired.Connect(play.player, [&](int kind, Object&) { kinds.push_back(kind); });
    // The left hand goes from (30, -220) to (-210, 220), which is 240 outward and 440 up, a rising
    // shot. The way back is inward and must add no other kind.
    for (const Vec2& hand : {Vec2(30, -220), Vec2(-210, 220), Vec2(30, -220)}) {
        play.Body().leftArm.fromShoulder = hand;
        play.Pass(0.9F);
    }
    // Each() also holds for an empty list, so the list must be shown to have something in it.
    EXPECT_THAT(kinds, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(kRisingShot)));
}

TEST(Forest, OnlyItsOwnShotBeatsAMonsterAndItScoresOnce) {
    ForestPlay play;
    const Handle<FDGEnemy> enemy = play.FaceFirstMonster();
    // The rest of the test relies on this kind of monster: the level shot must fail on it and the
    // falling shot must beat it.
    ASSERT_EQ(enemy->object.tag, "Enemy2");
    play.Shoot(kLevelShot);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(play.Platform().settings.GetInt("MissTip"), 1);

    // Two shots arrive in the same step.
    play.player.shootRate = 0;
    // A shootRate of zero lifts the wait between shots, so both leave together.
    play.player.Shoot(kFallingShot);
    play.player.Shoot(kFallingShot);
    for (FDGShot* shot : play.GetWorld().FindAllOfType<FDGShot>()) shot->object.tag = kModuleTag;
    play.Pass(3);
    EXPECT_FALSE(enemy);
    // Two hits still make one kill, worth 10 on the counter and 5 in the score.
    EXPECT_EQ(play.game.killCount, 1);
    EXPECT_EQ(play.game.scoreText->Require<Text>().text, "10/1000");
    EXPECT_EQ(play.game._score, 5);
}

TEST(Forest, SwipesAtRandomAreNoMatchForTheMonsters) {
    for (const std::uint32_t seed : {4, 5, 6}) {
        SCOPED_TRACE(seed);
        ForestPlay play;
        // Only the feed's seed changes from round to round; the forest itself keeps its default
        // seed.
        play.UseFeed(std::make_unique<platform::NoiseFeed>(seed));
        ASSERT_TRUE(play.PassUntil([&] { return play.EndStars().has_value(); }, 600));
        EXPECT_LE(*play.EndStars(), 2);
        EXPECT_GE(play.game._currentLvl, 1);
    }
}

// The first spawn is entry 1's troop: two monsters down one lane, led by its own kind, apart by the same
// gap whether or not all are frozen meanwhile.
TEST(Forest, ATroopComesDownOneLaneLedByItsOwnKindAndKeepsItsGap) {
    for (const bool frozen : {false, true}) {
        SCOPED_TRACE(frozen);
        ForestPlay play;
        ASSERT_TRUE(play.PassUntil([&] { return play.Count<FDGEnemy>() > 0; }, 3));
        // This holds back the next troop only. The second monster of the one under way still
        // comes, as the wait below shows.
        play.game.spawnDelayCount = 1000;
        if (frozen) play.game.Freeze(20);
        ASSERT_TRUE(play.PassUntil([&] { return play.Count<FDGEnemy>() == 2; }, 10));
        // Once the second has come out of the ground too.
        play.Pass(1);
        const std::vector<FDGEnemy*> troop = play.GetWorld().FindAllOfType<FDGEnemy>();
        const Vec3 leader = troop[0]->object.Position(), follower = troop[1]->object.Position();
        EXPECT_EQ(troop[0]->object.tag, kKinds[kFallingShot].tag);
        EXPECT_EQ(leader.x, follower.x);
        // The follower has the larger z, being further up the lane.
        EXPECT_NEAR(follower.z - leader.z, kTroopGap, 0.1);
        // Two more seconds without a third monster show that the troop was complete.
        play.Pass(2);
        EXPECT_EQ(play.Count<FDGEnemy>(), 2U);
    }
}

// It beats one monster in three at once and every one in time, but a troop is through before it has tried
// every kind on each.
TEST(Forest, SwipingEveryKindInTurnIsNoMatchForTheTroops) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        ForestPlay play(seed);
        play.UseBot(MakePlayerFor("forest", "cycler"));
        ASSERT_TRUE(play.PassUntil([&] { return play.EndStars().has_value(); }, 600));
        EXPECT_LE(*play.EndStars(), 2);
        // A player that never hit anything would also earn few stars, so this makes sure it really
        // fought.
        EXPECT_GE(play.game.killCount, 30);
    }
}

// The ring at the ranger's feet fills while the next shot is not ready and turns gold once it is; a swipe
// before then fires nothing but puffs grey from the ranger's hands.
TEST(Forest, TheRangersRingShowsWhenTheNextShotMayGoAndATooEarlySwipePuffs) {
    ForestPlay play;
    play.game.spawnDelayCount = 1000;
    Object* ring = play.GetWorld().Find("Reload");
    ASSERT_NE(ring, nullptr);
    // Segments that are out have a scale of zero, so the ring is read by counting those with some
    // width.
    const auto lit = [&] {
        return std::ranges::count_if(ring->Children(), [](const Object* child) {
            return child->name == "Segment" && child->LocalScale().x > 0;
        });
    };
    const auto gold = [&] { return ring->Find("Ready")->LocalScale().x; };
    const auto greyPuffs = [&] {
        return std::ranges::count_if(play.GetWorld().FindAllOfType<ParticleSystem>(), [](ParticleSystem* p) {
            return p->options.colors.front() == art::kSilver;
        });
    };
    play.Pass(2);
    // The waits below are written in kShootSeconds, so the player's own delay has to equal it.
    ASSERT_EQ(play.player.shootRate, kShootSeconds);
    EXPECT_EQ(lit(), 12);
    EXPECT_FLOAT_EQ(gold(), 1);

    play.player.Shoot(kLevelShot);
    play.Step();
    EXPECT_EQ(lit(), 0);
    EXPECT_EQ(gold(), 0);
    // Half the wait should light 6 of the 12 segments, give or take one.
    play.Pass(kShootSeconds / 2);
    EXPECT_THAT(lit(), testing::AllOf(testing::Ge(5), testing::Le(7)));
    EXPECT_EQ(gold(), 0);
    // No grey puff exists yet, so one found after the next line comes from the early swipe.
    ASSERT_EQ(greyPuffs(), 0);
    play.player.Shoot(kRisingShot);
    EXPECT_GT(greyPuffs(), 0);
    EXPECT_EQ(play.Count<FDGShot>(), 1U);

    // Together with the first half, this is the whole wait since the shot that went, and half a
    // second more.
    play.Pass(kShootSeconds / 2 + 0.5F);
    EXPECT_EQ(lit(), 12);
    EXPECT_FLOAT_EQ(gold(), 1);
}

// Each of the forest's hints, shown in turn beside the ring as the ranger stands in each lane, lies clear of
// it and within the screen.
TEST(Forest, NoHintCoversTheRangersRingOnAnyScreen) {
    for (const auto& [width, height] : {std::pair{960, 720}, {1280, 720}, {2520, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        GamePlay play("forest", 0, {.screen = {.width = width, .height = height}});
        auto& game = play.Find<GameController_ForestDefence>();
        game.spawnDelayCount = 1000;
        const Camera& camera = *Camera::Main(play.GetWorld());
        Object& ring = *play.GetWorld().Find("Reload");
        // UI positions are measured from the middle of the canvas, so its edges lie half its size
        // away.
        const Vec2 screen = CanvasSize(play.GetWorld()) / 2.F;
        const auto shownCards = [&] {
            std::vector<Object*> cards;
            for (Image* card : play.GetWorld().FindAllOfType<Image>()) {
                // A hint is named by its text's key, and its demonstration's picture stands on a card.
                if (card->object.name.starts_with("forest.") || card->object.name == "Card")
                    cards.push_back(&card->object);
            }
            return cards;
        };
        int checked = 0;
        // The move's demonstration first, then each tip; the first waits as long as it shows.
        const std::vector<std::pair<const Template*, float>> tips{
            {&game.startTip, 9.5F}, {&game.missTip, 0.5F}, {&game.streakTip, 0.5F}, {&game.loseTip, 0.5F}};
        // Five rounds: the first checks what the game shows by itself, and each later one checks
        // the tip made at the end of the round before. The loop therefore leaves after the check
        // and before a fifth tip is taken from the list.
        for (std::size_t next = 0;; ++next) {
            for (const float lane : {-1.F, 0.F, 1.F}) {
                play.Body().x = lane * kStepPerLane;
                play.Pass(1.5F);
                const Rect feet = DrawnRect(camera, ring);
                for (Object* card : shownCards()) {
                    const Rect drawn = UiRect(*card);
                    EXPECT_FALSE(Overlap(drawn, feet)) << card->name << " in lane " << lane;
                    EXPECT_GE(drawn.min.y, -screen.y) << card->name;
                    EXPECT_LE(drawn.max.x, screen.x) << card->name;
                    ++checked;
                }
            }
            if (next == tips.size()) break;
            game.object.Instantiate(*tips[next].first);
            play.Pass(tips[next].second);
        }
        // Five rounds in three lanes make 15 looks. With fewer cards than that, the checks above
        // would have passed for want of anything to check.
        EXPECT_GE(checked, 15);
    }
}

// A level's banner and its line, which show while the level's first monsters come, stay above where the
// lanes' middle is drawn and below the HUD's top row.
TEST(Forest, TheLevelsBannerKeepsOutOfTheLanesAndTheHud) {
    for (const auto& [width, height] : {std::pair{960, 720}, {1280, 720}, {2520, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        GamePlay play("forest", 0, {.screen = {.width = width, .height = height}});
        auto& game = play.Find<GameController_ForestDefence>();
        play.Pass(0.5F);
        const Camera& camera = *Camera::Main(play.GetWorld());
        // Both this and the rectangles below are in canvas units with y growing upwards, so a
        // larger y is higher on the screen.
        const float lanesMiddle = camera.WorldToCanvas({0, 0, game.laneLength / 2}).y;
        const Rect hudRow = UiRect(*play.Hud().starScoreUI);
        for (Object* text : {&play.Hud()._lvlText->object, game.levelUpCanvas->Find("Text")}) {
            // A hidden text could pass the position checks without showing anything.
            ASSERT_TRUE(text->IsActiveInHierarchy()) << text->name;
            const Rect drawn = UiRect(*text);
            EXPECT_GT(drawn.min.y, lanesMiddle) << text->name;
            EXPECT_LT(drawn.max.y, hudRow.min.y) << text->name;
        }
    }
}

TEST(Forest, AMonsterShotAndBlownUpInOneStepScoresOnce) {
    ForestPlay play;
    const Handle<FDGEnemy> enemy = play.FaceFirstMonster();
    // The health is taken and the blast set off with no step between them, so the monster is
    // killed twice before it can disappear.
    Send(enemy->object, "ChangeHealth", {-enemy->health});
    play.game.KillAll();
    play.Pass(1.5F);
    EXPECT_FALSE(enemy);
    EXPECT_EQ(play.game.killCount, 1);
    EXPECT_EQ(play.game._score, 5);
    EXPECT_EQ(play.Hud().Score(), 5);
}

TEST(Forest, AMonsterPastTheLineCostsOnceAndWhatLeavesTheFieldGoes) {
    ForestPlay play;
    play.FaceFirstMonster();
    play.game._score = 20;
    // Moves to another lane, from the middle to a side or from a side to the middle. The falling
    // shot, which would beat this monster, then flies past it.
    play.Body().x = std::abs(play.Body().x) < 1 ? kStepPerLane : 0;
    play.Pass(1.5F);
    play.player.Shoot(kFallingShot);
    ASSERT_EQ(play.Count<FDGShot>(), 1U);
    play.Pass(15);
    // The monster that got through costs 5 of the 20 points, once.
    EXPECT_EQ(play.game._score, 15);
    EXPECT_EQ(play.Count<FDGEnemy>() + play.Count<FDGShot>(), 0U);

    // FaceFirstMonster held back all further spawns, and the bot needs monsters to play against
    // before an item can turn up.
    play.game.spawnDelayCount = 0;
    ASSERT_TRUE(play.BotReaches([&] { return play.Count<FDGItem>() > 0; }));
    const Handle<FDGItem> item = play.Find<FDGItem>();
    play.Body().x = std::abs(item->object.Position().x) < 1 ? kStepPerLane : 0;
    // The item must first go by the ranger without being picked up, and only then be removed.
    EXPECT_TRUE(play.PassUntil([&] { return item->object.Position().z < -2; }, 10));
    EXPECT_TRUE(play.PassUntil([&] { return !item; }, 2));
}

TEST(Forest, ATreeTakesTenFromACounterThatIsAboveZero) {
    ForestPlay play;
    play.game.spawnDelayCount = 1000;
    // Half a lane to the side, the shots fly between two lanes and meet a tree.
    play.player.shotSource->Translate({kLaneWidth / 2, 0, 0});
    // Zero stays as it is, but 3 loses the full ten and becomes -7: the counter is compared with
    // zero before the loss and not held there after it.
    for (const auto& [before, after] : {std::pair{0.F, 0.F}, {3.F, -7.F}}) {
        play.game.scoreCount = before;
        play.Shoot(kLevelShot);
        EXPECT_EQ(play.game.scoreCount, after);
    }
}

TEST(Forest, PlayDropsEachPowerUpAndEachWorks) {
    ForestPlay play;
    const auto lieInWait = [&](const char* name) {
        ASSERT_TRUE(play.BotReaches([&] { return play.GetWorld().Find(name) != nullptr; }));
        const Handle<Object> item = play.GetWorld().Find(name);
        play.Body().x = item->Position().x / kLaneWidth * kStepPerLane;
        // A short delay brings new monsters while the item is still on its way, so that its effect
        // has something to work on.
        play.game.spawnDelayCount = 2;
        ASSERT_TRUE(play.PassUntil([&] { return item->Position().z < 2; }, 8));
        ASSERT_GT(play.Count<FDGEnemy>(), 0U);
        // The item is close to the ranger here, and its going within a second means it was picked
        // up.
        ASSERT_TRUE(play.PassUntil([&] { return !item; }, 1));
    };
    lieInWait("Snowflake");
    const FDGEnemy& frozen = play.Find<FDGEnemy>();
    const float z = frozen.object.Position().z;
    play.Pass(1);
    // Frozen monsters move at a fifth of their speed, so one second takes them 0.2 * kEnemySpeed.
    EXPECT_NEAR(z - frozen.object.Position().z, 0.2 * kEnemySpeed, 0.01);

    lieInWait("RainbowStar");
    const Handle<FDGEnemy> target = play.FaceFirstMonster();
    // The kind is picked by the monster's tag. An Enemy2, for one, falls to the falling shot and
    // gets a rising one here, which can beat it only through the star.
    play.Shoot(target->object.tag == "Enemy1" ? kLevelShot : kRisingShot);
    EXPECT_FALSE(target);

    // Undoes the stop made by FaceFirstMonster, so that play can go on to drop the bomb.
    play.game.spawnDelayCount = 0;
    lieInWait("Bomb");
    EXPECT_EQ(play.Count<FDGEnemy>(), 0U);
}

TEST(Forest, PowerUpsEndWithNoEnemyLeftAndWithThePlay) {
    const std::function<void(ForestPlay&)> endings[] = {
        [](ForestPlay& play) { play.game.KillAll(), play.Pass(5); },
        [](ForestPlay& play) { play.game.EndTime(); },
        [](ForestPlay& play) { play.Tap("quit"), play.Pass(1); }};
    for (const auto& end : endings) {
        ForestPlay play;
        play.FaceFirstMonster();
        play.game.Freeze(4);
        play.game.ShotKillsAll(4);
        // Shows that the freeze is at work before the ending is tried. The multiplier is static,
        // so a value left behind would carry over into the next game.
        ASSERT_LT(FDGEnemy::speedMultiplier, 1);
        end(play);
        EXPECT_EQ(FDGEnemy::speedMultiplier, 1);
        // The player may be gone after quitting, so the pointer is tested before its shots are
        // read.
        EXPECT_FALSE(FDGPlayer::ins && FDGPlayer::ins->shotObjects[0].shotKillsAll);
    }
}

TEST(Forest, TheBossComesAfterTheLastSpawnAndTheBotBeatsIt) {
    ForestPlay play;
    // Nobody shoots, so the ladder stays on its first level for as many rounds as it takes.
    while (play.game.enemyCount > 0) {
        if (play.EndStars()) play.game.Replay();
        // Set in every turn, so that the speed holds whatever an ending or a replay does to it.
        play.GetWorld().Time().SetScale(20);
        play.Step();
        // The boss must not appear while there are monsters left to spawn.
        ASSERT_FALSE(play.game.bossSpawned && play.game.enemyCount > 0);
    }
    play.GetWorld().Time().SetScale(1);
    ASSERT_TRUE(play.PassUntil([&] { return play.game.currentBoss && play.game.currentBoss->IsActive(); },
                               play.game.levels.at(0).bossDelay + 1));
    EXPECT_EQ(play.game.currentBoss->Position(), Vec3(0, 0, kLaneLength - 2));
    const Handle<FDGEnemy> boss = play.game.currentBoss->Require<FDGEnemy>();
    // The wait also stops when the boss is marked as removed, so a boss that gets past fails the
    // next check at once instead of using up the bot's time.
    EXPECT_TRUE(play.BotReaches([&] { return !boss || boss->removed; }));
    EXPECT_FALSE(boss) << "it got past";
}

TEST(Forest, LevelDataBeyondItsLimitsIsAnErrorAndSpawnsNothing) {
    using Game = GameController_ForestDefence;
    const std::pair<void (*)(Game&), const char*> cases[] = {
        {[](Game& game) { game.levels[0].laneNum = 4; }, "laneNum"},
        {[](Game& game) { game.spawns.pop_back(); }, "spawns"},
        {[](Game& game) { game.levels.clear(); }, "levels"}};
    for (const auto& [spoil, named] : cases) {
        GameEntry spoilt = *playtest::Session().GetWorld().Use<GameCatalog>().Find("forest");
        spoilt.id = "spoilt";
        // The captures copy the original builder before this assignment replaces it. The wrapper
        // builds the scene first and then spoils its data, so the game starts with the bad values
        // already in place.
        spoilt.buildScene = [build = spoilt.buildScene, spoil = spoil](Object& scene) {
            build(scene);
            spoil(*scene.GetInChildren<Game>());
        };
        playtest::Session session({.extraGames = {spoilt}});
        session.StartGame("spoilt");
        session.Pass(3);
        // Exactly one error is allowed, and it has to name the field at fault.
        EXPECT_THAT(session.Errors(), testing::ElementsAre(testing::HasSubstr(named)));
        EXPECT_FALSE(session.GetWorld().FindOfType<FDGEnemy>());
    }
}

TEST(Forest, EscapePausesAndThePanelStoresItsSwitches) {
    ForestPlay play;
    play.Pass(2);
    play.Press(platform::Key::Escape);
    EXPECT_EQ(play.GetWorld().Time().Scale(), 0);
    const platform::SettingsStore& settings = play.Platform().settings;
    play.Tap("sound");
    play.Tap("tips");
    // The fallback of 1 would show if nothing had been stored, so 0 proves that the switch was
    // saved.
    EXPECT_EQ(settings.GetFloat("SoundVolume", 1), 0);
    EXPECT_EQ(play.game.soundSource->volume, 0);
    EXPECT_FALSE(play.game.showTips);
    play.game.ShowLoseTip();
    // With tips off, asking for one must not mark it as shown either.
    EXPECT_FALSE(settings.HasKey("LoseTip"));
    play.Tap("tips");
    EXPECT_TRUE(play.game.showTips);
    play.Tap("resume");
    EXPECT_EQ(play.GetWorld().Time().Scale(), 1);
}

}  // namespace
}  // namespace trellis::ForestDefenseGame
