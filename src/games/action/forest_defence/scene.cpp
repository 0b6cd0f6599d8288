/*
 * Sets the scene up once, in BuildScene, which Entry hands to the frame along with the body parts
 * the game follows. The controller object comes first, because the level data, the glade, the
 * player and the interface are all attached to it or filled in through it. BuildGameFrame then
 * yields the HUD canvas that BuildInterface needs at the end. Once built, the game runs through
 * the controller and the components on the objects.
 */
#include "art/effects.h"
#include "art/widgets/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/world_text.h"
#include "frame/game_entry.h"
#include "frame/game_scene.h"
#include "frame/localization/localize_text.h"
#include "games/action/forest_defence/glade.h"
#include "games/action/forest_defence/interface.h"
#include "games/action/forest_defence/levels.h"
#include "games/action/forest_defence/props.h"
#include "games/action/forest_defence/ranger.h"
#include "games/action/forest_defence/scene_components.h"
#include "platform/settings_store.h"

namespace trellis::ForestDefenseGame {
namespace {

using namespace art;

constexpr int kKillsToFillTheBar = 100;
// Time for the last troop to come and go.
constexpr float kBossDelay = 9;

void BuildCamera(Object& scene) {
    // From a height of 8.4 a tilt of 19 degrees meets the ground about 24.4 units ahead, near z =
    // 9.4. FDGShakeCamera finds this object by its tag when it has no camera set.
    Object& eye = scene.AddChild("Camera", {0, 8.4F, -15}).SetLocalEuler({19.F, 0, 0});
    eye.tag = "MainCamera";
    eye.Add<Camera>(CameraOptions{.fieldOfView = 36, .minAspect = 1.5F, .nearClip = 1});
}

void BuildPenaltyMarker(Object& marker) {
    Object& label = marker.AddChild("Text", {0, 0.6F, -0.6F});
    auto& text = label.Add<WorldText>("", 1.3F);
    text.color = kRedLight;
    text.style = Outlined();
    tween::LocalMove(label, tween::Axis::Y, 2, 1);
    // Fade, rise and removal all take one second, so change them together. With InCubic only an
    // eighth of the fade is done at half time, which keeps the text readable for most of its life.
    tween::Fade(text, 0, 1).SetEase(Ease::InCubic);
    marker.Add<FDGRemoveAfterTime>(1.F);
}

void GiveLevelData(GameController_ForestDefence& game) {
    game.lanePositions.assign(kLanes.begin(), kLanes.end());
    game.currentLane = 1;
    game.laneLength = kLaneLength;
    const auto loot = MakeLoot();
    std::vector<Template> monsters;
    // The templates for all kinds must exist before the first troop is made, since each Troop call
    // gets the whole list and not just its own kind.
    for (int kind = 0; kind < std::ssize(kKinds); ++kind) monsters.push_back(Monster(kind, loot));
    for (int kind = 0; kind < std::ssize(kKinds); ++kind)
        game.spawns.push_back({Troop(monsters, kind, kTroopSizes.at(kind))});
    game.levels = {{.levelName = Localized("forest.banner"),
                    .enemyCount = kKillsToFillTheBar,
                    .enemySpeed = kEnemySpeed,
                    .enemyBoss = Boss(),
                    .bossDelay = kBossDelay,
                    .laneNum = kLanes.size()}};
}

void BuildScene(Object& scene) {
    Object& host = scene.AddChild("Controller");
    host.tag = kControllerTag;
    host.Add<GameSceneController>();
    // PlayOnTagged looks for an audio source by tag, and kControllerTag is the default, so the
    // source has to sit on this same object.
    auto& game = host.Add<GameController_ForestDefence>();
    // The switch in the pause panel reads its stored state only when that is first opened.
    host.Add<AudioSource>().volume = game.Settings().GetFloat("SoundVolume", 1);
    HudCanvas& hud =
        BuildGameFrame(game, {.stars = {kStars}, .music = music::kForest, .sceneTakesOverModule = true});

    GiveLevelData(game);
    game.soundLevelUp = sound::kLevelUp;
    game.bonusEffect = BuildPenaltyMarker;
    game.readyGoEffect = Effect([](Object& at) { PlayShockWave(at, 0.2F * kUp, 9, kYellowLight, kUp); });
    BuildCamera(scene);
    BuildGlade(scene, game);
    BuildRanger(scene, game);
    BuildInterface(game, hud);
}

}  // namespace

GameEntry Entry() {
    return {.bodyParts = {BodyPart::LeftArm, BodyPart::RightArm, BodyPart::LeftHand, BodyPart::RightHand,
                          BodyPart::LeftLeg, BodyPart::RightLeg},
            .buildScene = BuildScene};
}

}  // namespace trellis::ForestDefenseGame
