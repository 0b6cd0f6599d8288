/*
 * Plays the whole game in a simulated world and, apart from it, a menu built by hand in a bare
 * one. Drive looks up the controller, pools, sounds and both cars once; its tests then pose the
 * feet or place obstacles, let game time pass, and read back positions, score and sound counts.
 * DualCarsMenu wires the menu to empty objects before its first frame and then calls its buttons
 * directly.
 */
#include "engine/audio/audio_system.h"
#include "engine/ui/text.h"
#include "games/riding/dual_cars/game_controller_dual_cars.h"
#include "games/riding/dual_cars/levels.h"
#include "games/riding/dual_cars/main_menu.h"
#include "games/riding/dual_cars/pools.h"
#include "games/riding/dual_cars/sound_manager.h"
#include "games/riding/dual_cars/triggers.h"
#include "support/game_play.h"
#include "support/world_test.h"

namespace trellis::DualCar {
namespace {

class Drive : public GamePlay {
public:
    Drive() : GamePlay("dualcars") {}

    // The count runs on for the life of the world, so compare it with an earlier reading.
    int Played(const AudioClip& clip) { return GetWorld().Use<AudioSystem>().PlayCount(clip); }

    GameController_DualCars& game = Find<GameController_DualCars>();
    // These members are set after the GamePlay base is built, so the scene and the pool's current
    // pointer must exist by then.
    NewObjectPoolingScript& pools = *NewObjectPoolingScript::current;
    SoundManagerScript& sounds = Find<SoundManagerScript>();
    Object& red = Find<RedCarScript>().object;
    Object& blue = Find<BlueCarScript>().object;
};

TEST(DualCars, EachFootChoosesItsOwnCarsLane) {
    Drive drive;
    // 160 and 210 lie on either side of the 185 that parts the lanes. For {160, 210} the red car
    // must stand at -(kRoadX - kLaneOffset) and the blue one at kRoadX + kLaneOffset, so a mix-up
    // of the feet shows.
    for (const auto& [left, right] :
         {std::pair(160.F, 210.F), {210.F, 210.F}, {210.F, 160.F}, {60.F, 60.F}}) {
        drive.Body().leftFoot = Vec2(-left, -460);
        drive.Body().rightFoot = Vec2(right, -460);
        drive.Pass(1);
        // The red road mirrors the blue one at negative x, hence the changed sign.
        EXPECT_NEAR(-drive.red.Position().x, kRoadX + (left > 185 ? kLaneOffset : -kLaneOffset), 0.01);
        EXPECT_NEAR(drive.blue.Position().x, kRoadX + (right > 185 ? kLaneOffset : -kLaneOffset), 0.01);
    }
}

TEST(DualCars, CirclesScoreCubesCostAndAMissOnlySounds) {
    Drive drive;
    // Such long intervals keep the controller's own spawns away, so that only the obstacles sent
    // below touch score and sounds.
    drive.game.blueGenInterval = drive.game.redGenInterval = 1000;
    drive.Pass(1);
    // Sets a pooled obstacle 1.5 above the given point, waits until the game switches it off, and
    // lets another 1.1 seconds pass so that a late or second sound would be noticed. It returns
    // the running total, not the change, so the calls below depend on their order: 5, 10, 10, 5,
    // 0.
    const auto send = [&](Object* obstacle, Vec3 at, const AudioClip& sound) {
        const int before = drive.Played(sound);
        obstacle->SetPosition(at + kUp * 1.5F).SetActive(true);
        EXPECT_TRUE(drive.PassUntil([&] { return !obstacle->IsActive(); }, 5));
        drive.Pass(1.1F);
        EXPECT_EQ(drive.Played(sound), before + 1);
        return drive.game._score;
    };
    NewObjectPoolingScript& pools = drive.pools;
    const SoundManagerScript& sounds = drive.sounds;
    // The blue circle answers with cubeAudioClip and the red one with circleAudioClip; both are
    // worth 5.
    EXPECT_EQ(send(pools.GetBlueCirclePooledObject(), drive.blue.Position(), sounds.cubeAudioClip), 5);
    EXPECT_EQ(send(pools.GetRedCirclePooledObject(), drive.red.Position(), sounds.circleAudioClip), 10);
    // Aimed at game.redCar's position and not at the car itself, so it goes by untouched and the
    // total stays at 10.
    EXPECT_EQ(send(pools.GetRedCirclePooledObject(), drive.game.redCar->Position(), sounds.missedAudioClip),
              10);
    EXPECT_EQ(send(pools.GetBlueCubePooledObject(), drive.blue.Position(), sounds.cubeHitAudioClip), 5);
    EXPECT_EQ(send(pools.GetRedCubePooledObject(), drive.red.Position(), sounds.cubeHitAudioClip), 0);
}

TEST(DualCars, APoolWithNothingFreeSkipsItsSpawnOrGrows) {
    Drive drive;
    NewObjectPoolingScript& pools = drive.pools;
    pools.willBlueCircleGrow = pools.willBlueCubeGrow = false;
    // Active objects count as taken, so this leaves no pool anything free; at 1000 up, none of
    // them arrives during the test.
    for (Object* obstacle : pools.object.Children()) obstacle->SetPosition(kUp * 1000.F).SetActive(true);
    const int pooled = pools.object.ChildCount();
    drive.Pass(4.5F);
    EXPECT_FALSE(drive.game.blueObstacle);
    // The blue turn has passed without an obstacle, yet the interval has moved on. 7.75 has an
    // exact binary form, so it can be compared exactly.
    EXPECT_EQ(drive.game.blueGenInterval, 7.75F);
    EXPECT_EQ(pools.object.ChildCount(), pooled);
    drive.Pass(0.6F);
    // Red was not barred from growing, so its turn, which comes by 5.1 seconds, adds exactly one
    // object.
    EXPECT_EQ(pools.object.ChildCount(), pooled + 1);
    EXPECT_EQ(drive.game.redObstacle->Position().z, 0);
}

// The game is started from the product's menu: its own front screen stands in no scene.
TEST(DualCars, NoSceneCarriesTheFrontScreen) {
    Drive drive;
    // The search takes in hidden objects, since a menu that is merely switched off would also
    // count as carried.
    EXPECT_EQ(drive.GetWorld().FindOfType<MainMenuScript>(World::Hidden::Include), nullptr);
}

class DualCarsMenu : public WorldTest {
protected:
    void SetUp() override {
        services.settings.SetInt("bestscore", 35);
        root.AddChild("Sounds").Add<SoundManagerScript>();
        // The label needs a parent of its own, because it is the parent's scale that the menu
        // animates.
        menu.bestScoreText = root.AddChild("Best").AddChild("Score").Add<Text>();
        for (Handle<Object>* part :
             {&menu.HelpScreen, &menu.PointA, &menu.comment1, &menu.comment2, &menu.comment3, &menu.comment4,
              &menu.comment5, &menu.comment6, &menu.m_gameTitle, &menu.m_HowToPlay}) {
            *part = root.AddChild("Part");
        }
        // Only PointB is away from x 0, so the help screen's x tells directly how far it has slid.
        menu.PointB = root.AddChild("Shown", kRight * 100.F);
        Frames(1);
    }

    MainMenuScript& menu = root.AddChild("Menu").Add<MainMenuScript>();
};

TEST_F(DualCarsMenu, ShowsTheBestScoreAndKeepsMoving) {
    EXPECT_EQ(menu.bestScoreText->text, "35");
    // After ten seconds an opening animation no longer explains a change of scale; the motion has
    // to be a lasting one.
    Pass(10.1F);
    for (const Object* part :
         {menu.bestScoreText->object.Parent(), menu.comment6.Get(), menu.m_gameTitle.Get()}) {
        const Vec3 before = part->LocalScale();
        Frames(3);
        EXPECT_NE(part->LocalScale(), before);
    }
}

TEST_F(DualCarsMenu, ButtonsSlideTheHelpLoadTheGameAndQuit) {
    menu.Help();
    Pass(0.3F);
    // The slide starts slowly: about 20 of the 100 in the first 0.3 seconds, and the remaining 80
    // in the next.
    EXPECT_NEAR(menu.HelpScreen->Position().x, 20, 3);
    Pass(0.3F);
    EXPECT_EQ(menu.HelpScreen->Position().x, 100);
    menu.Back();
    Pass(0.6F);
    EXPECT_EQ(menu.HelpScreen->Position().x, 0);

    // Play loads a scene by this name, so an empty one is registered before the button is pressed.
    world.Scenes().Register("Gameplay Mode", [](Object&) {});
    menu.Play();
    Frames(2);
    EXPECT_TRUE(world.Scenes().IsLoaded("Gameplay Mode"));
    // One tap each for Help, Back and Play; Quit comes after the count.
    EXPECT_EQ(world.Use<AudioSystem>().PlayCount(art::sound::kTap), 3);
    menu.Quit();
    EXPECT_TRUE(services.quitRequested);
}

}  // namespace
}  // namespace trellis::DualCar
