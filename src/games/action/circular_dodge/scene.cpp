/*
 * Builds the scene in which the shape dodges; Entry passes on BuildScene as the way in. BuildScene
 * puts the controllers on one host object, adds the game's frame, and then the sky, sounds, gem,
 * obstacles, panels and notices. These share the game controller, reading its music or connecting
 * to its events, so it is made before them. BuildNotices also needs the HUD that BuildGameFrame
 * returns.
 */
#include "art/backdrop.h"
#include "art/motion.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/ui/text.h"
#include "frame/game_entry.h"
#include "frame/game_scene.h"
#include "frame/hud/move_demo.h"
#include "games/action/circular_dodge/helpers.h"
#include "games/action/circular_dodge/levels.h"
#include "games/action/circular_dodge/parts.h"

namespace trellis::CircularDodge {
namespace {

using namespace art;

// The camera sees 4.1 units in height, from -1.43 to 2.67 around kViewY, and the backdrop gets the
// same centre and half height to match.
constexpr float kHalfHeight = 2.05F;
constexpr float kViewY = 0.62F;
constexpr float kHintDelay = 2.5F;
constexpr float kHintSeconds = 8;

void BuildSky(Object& scene, GameController_CircularDodge& game) {
    Object& eye = scene.AddChild("Camera", {0, kViewY, -10});
    eye.Add<Camera>(
        CameraOptions{.orthographic = true, .orthographicSize = kHalfHeight, .clear = ClearMode::Color});
    game.crashed.Connect(eye, [&eye] { Shake(eye, 0.08F, 0.5F); });
    scene.Add<Environment>(
        Atmosphere{.sunElevation = 35, .sunAzimuth = 205, .hazeStrength = 0, .shadowRange = 0});
    BuildBackdrop(scene, BackdropTheme::Space, {.centre = {0, kViewY, 12}, .halfHeight = kHalfHeight});
}

void BuildSounds(Object& scene, GameController_CircularDodge& game) {
    auto& manager = scene.AddChild("Sounds").Add<SoundManager>();
    // The clips go into allAudio in this order, so a name put in between moves those behind it by
    // one place.
    for (const sound::Name clip :
         {sound::kTap, sound::kPop, sound::kSwing, sound::kCoin, sound::kGem, sound::kExplosion}) {
        manager.allAudio.emplace_back(AddSound(manager.object, clip));
    }
    manager.bgMusic = game.bgMusic;
    manager.SoundSprite = {"icons/muted-speaker", "icons/speaker-high-volume"};
    manager.MusicSprite = {"ui/music_off", "ui/music_on"};
    game.gameplayClip = music::kSpace;
}

// The hint and the level's banner lie below the planet, clear of what is coming down.
void BuildNotices(GameController_CircularDodge& game, HudCanvas& hud) {
    hud._lvlText->rect.SetAnchoredPosition({0, -310});
    // One swing to both sides takes pi seconds, so the hint shows about two and a half of them in
    // its 8 seconds.
    const auto sway = [](float seconds, auto& body) { body.lean = 20 * std::sin(2 * seconds); };
    MoveDemo& hint = AddMoveDemo(hud, "circulardodge.lean", "icons/left-right-arrow", sway).KeepAside();
    game.climbed.Connect(game, [&](int level) {
        if (level != 1) return;
        // Both delays count from the same moment: shown after 2.5 seconds, hidden after 10.5.
        game.After(Seconds(kHintDelay), [&hint] { hint.Show(); });
        game.After(Seconds(kHintDelay + kHintSeconds), [&hint] { hint.Hide(); });
    });
}

void BuildScene(Object& scene) {
    Object& host = scene.AddChild("Controller");
    auto& game = host.Add<GameController_CircularDodge>();
    host.Add<GameSceneManager3>();
    game._scaleLerper = host.Add<ScaleLerper>();
    HudCanvas& hud =
        BuildGameFrame(game, {.stars = {kStars}, .music = music::kSpace, .sceneTakesOverModule = true});

    BuildSky(scene, game);
    BuildSounds(scene, game);
    BuildGem(scene, game, BuildOrbit(scene, game));
    BuildObstacles(scene, game);
    BuildPanels(scene, game, host.Add<MenuController>());
    BuildNotices(game, hud);
}

}  // namespace

GameEntry Entry() {
    return {.bodyParts = {BodyPart::Head, BodyPart::Torso}, .buildScene = BuildScene};
}

}  // namespace trellis::CircularDodge
