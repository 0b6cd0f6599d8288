/*
 * Puts the scene together around the controller: each builder adds its objects and fills in the
 * handles that the game uses later. AddReactions and BuildGun then tie the controller's events to
 * the markers, the sight and the prize, so the rules need not know of these effects. Depth comes
 * from sorting orders, from back to front: swimmers, ducks, the dog once hidden, reeds and ground,
 * the walking dog, the scoreboard. Entry passes the builder on with the number of levels and the
 * body parts used.
 */
#include "art/effects.h"
#include "art/motion.h"
#include "art/sight.h"
#include "art/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/numerals.h"
#include "engine/ui/world_text.h"
#include "frame/game_entry.h"
#include "frame/game_scene.h"
#include "frame/opening_hint.h"
#include "games/action/duck_hunt/game_controller_duck_hunt.h"
#include "games/action/duck_hunt/levels.h"
#include "games/action/duck_hunt/puppets.h"
#include "tracking/aiming.h"

namespace trellis::DuckHunt {
namespace {

using namespace art;
using Game = GameController_DuckHunt;

// The ducks fly between y = -0.3 and 5.3; the picture shows that and the reeds below, and little more.
constexpr float kViewHalfHeight = 4.8F;
constexpr float kViewY = 1.8F;
// The backdrop's meadow meets the reeds, and its hills and landmarks rise behind the flight.
constexpr Vec3 kBackdropCentre{0, 2.68F, 20};
// Spans y = -2.92 to 8.28; the ground strip covers what is left at the bottom.
constexpr float kBackdropHalfHeight = 5.6F;
constexpr float kBankWidth = 36;
// One above the hidden dog and still below the walking one, so the same reeds are first behind the
// dog and then in front of it.
constexpr int kReedOrder = Game::kBehindGrassOrder + 1;
constexpr int kWalkingDogOrder = 5;
// Behind the ducks in flight.
constexpr int kSwimmerOrder = -14;
constexpr int kBoardOrder = 10;
constexpr float kBoardY = -2.45F;
constexpr float kBoardScale = 0.85F;
// The dog comes in from the right, clear of the camera picture in the bottom left corner.
constexpr Vec3 kDogStart{14, -1.55F, 0};
constexpr Color kMarkerWaiting = kCream;

SpriteRenderer& AddPicture(Object& parent, const std::string& name, Vec2 at, float height, int order,
                           Color color = kWhite) {
    auto& picture = parent.AddChild(name, {at, 0})
                        .Add<SpriteRenderer>(Sprite("duckhunt/" + name).WithHeight(height), order);
    picture.color = color;
    return picture;
}

Object& AddStrip(Object& bank, const std::string& name, Vec2 at, float height, Color color) {
    SpriteRenderer& strip = AddPicture(bank, name, at, height, kReedOrder, color);
    // Repeats the picture along the bank instead of stretching it.
    strip.tiled = true;
    strip.size = {kBankWidth, height};
    return strip.object;
}

// The reeds that hide the dog and the ducks, and the ground in front of them.
void BuildBank(Object& scene, const Level& level) {
    Object& bank = scene.AddChild("Bank");
    Rng rng;
    // The gap between -5.2 and 4.6 keeps the middle clear, where the dog comes up to laugh.
    for (const float x : {-12.F, -9.4F, -8.5F, -5.2F, 4.6F, 7.9F, 9.F, 11.6F}) {
        SpriteRenderer& rush = AddPicture(bank, "rush", {x, -2.4F}, rng.Range(1.3F, 1.8F), kReedOrder);
        // The joint is at the foot, so the rush sways from its root.
        rush.sprite.pivot = {0.5F, 0};
        rush.flipX = rng.Chance(0.5F);
        rush.object.Add<Sway>(Vec3(0, 0, 4), rng.Range(3.F, 4.F), rng.Value());
    }
    // All the strips share one order, so the later ones cover the earlier: dark reeds, bright
    // reeds, ground, flowers. The two rows of reeds shift at different paces and do not move as
    // one.
    AddStrip(bank, "reeds", {0, -1.85F}, 1.8F, Deeper(level.reeds, 0.15F)).Add<Bob>(Vec3(0.07F, 0, 0), 4.F);
    AddStrip(bank, "reeds", {1.3F, -2.2F}, 1.5F, level.reeds).Add<Bob>(Vec3(0.05F, 0, 0), 3.F, 0.4F);
    AddStrip(bank, "ground", {0, -3.95F}, 2.8F, level.bank);
    // Uneven steps over 26 units give between 16 and 38 flowers.
    for (float x = -13; x < 13; x += rng.Range(0.7F, 1.7F))
        AddPicture(bank, "flower", {x, rng.Range(-3.9F, -2.7F)}, rng.Range(0.25F, 0.38F), kReedOrder,
                   level.flowers);
}

void BuildScoreboard(Object& scene, Game& game) {
    constexpr float kMarkerSpacing = 0.74F;
    Object& board = scene.AddChild("Scoreboard", {1.2F, kBoardY, 0}).SetLocalScale(kBoardScale);
    AddPicture(board, "board", {}, 1, kBoardOrder);
    // The order of adding matters: the controller finds a duck's marker by its index. They run
    // from x = -4.5 to 2.16, which leaves room for the total at 3.85.
    for (int i = 0; i < Game::kDucks; ++i) {
        const Vec2 at{-4.5F + kMarkerSpacing * static_cast<float>(i), 0.02F};
        game.uiDucks.emplace_back(AddPicture(board, "marker", at, 0.62F, kBoardOrder, kMarkerWaiting));
    }
    game.scoreTxt = board.AddChild("Total", {3.85F, 0.02F, 0}).Add<WorldText>(Numeral(0), 0.7F);
    game.scoreTxt->color = kYellow;
    game.scoreTxt->sortingOrder = kBoardOrder + 1;
}

void BuildSounds(Game& game) {
    game.sndIntro = AddSound(game.object, "duckhunt/intro");
    game.sndBark = AddSound(game.object, "duckhunt/bark");
    game.sndGunshot = AddSound(game.object, sound::kShot);
    game.sndGotDuck = AddSound(game.object, sound::kPerfect);
    game.sndLaugh = AddSound(game.object, "duckhunt/laugh");
    game.sndDuckFall = AddSound(game.object, sound::kFall);
    game.sndDuckGroundHit = AddSound(game.object, sound::kThud);
    game.sndGameOver = AddSound(game.object, sound::kWhistle);
}

// The sight is faint while it stands still between two ducks.
void BuildGun(Object& scene, Game& game) {
    // Inactive until StartGame switches it on.
    game.gun = scene.AddChild("Gun", {0, 2.5F, 0}).SetActive(false).Add<DuckHuntGun>();
    SpriteRenderer& sight = AddSight(game.gun->object, 0.7F, kRed);
    game.fired.Connect(sight, [&sight] {
        Kick(sight);
        tween::Fade(sight, 0.25F, 0.4F);
    });
    game.released.Connect(sight, [&game, &sight] {
        tween::Fade(sight, 1, 0.2F);
        // Connected anew at each release, since every duck is a new object with its own event.
        game.currentDuck->Require<Duck>().escaped.Connect(sight,
                                                          [&sight] { tween::Fade(sight, 0.25F, 0.4F); });
    });
    scene.AddChild("Shoulder", {0, 3.2F, 0})
        .Add<ReachFit>(ReachOptions{.from = BodyPointIndex::RightShoulder, .armLength = 9});
}

// The marker of the duck in the air is yellow, and that of one that got away grey.
void AddReactions(Game& game) {
    // Looks up `duckCount` when called, not when connected, so one function serves all ten ducks.
    // It still means the same duck after an escape, as the count rises only when the dog has gone.
    const auto marker = [&game]() -> SpriteRenderer& { return *game.uiDucks.at(game.duckCount - 1); };
    game.released.Connect(game, [&game, marker] {
        marker().color = kYellow;
        Kick(marker());
        game.currentDuck->Require<Duck>().escaped.Connect(game,
                                                          [marker] { tween::Tint(marker(), kSlate, 0.3F); });
    });
    // The prize takes the duck's colour at the shot, well before the dog holds it up.
    game.fired.Connect(
        game, [&game] { PaintFeathers(game.dogAnim->object, game.currentDuck->Require<Duck>().postColor); });
    game.landed.Connect(game, [&game, marker](float x) {
        PlayDust(game.object, {x, -1.5F, 0}, 1.6F);
        PlaySparkles(game.object, marker().object.Position(), 0.6F);
        Kick(marker());
    });
}

void BuildScene(Object& scene) {
    const Level& level = kLevels.at(ChosenLevel());
    auto& game = scene.AddChild("Controller").Add<Game>();
    HudCanvas& hud =
        BuildGameFrame(game, {.stars = StarsOf(kLevels), .music = music::kForest, .musicVolume = 0.5F});
    AddOpeningHint(hud, "duckhunt.aim", {.icon = "icons/duck", .width = 780}, 0);

    scene.AddChild("Camera", {0, kViewY, -10})
        .Add<Camera>(CameraOptions{.orthographic = true,
                                   .orthographicSize = kViewHalfHeight,
                                   .minAspect = 1.38F,
                                   .farClip = 40,
                                   .clear = ClearMode::Color});
    BuildBackdrop(scene, level.backdrop, {.centre = kBackdropCentre, .halfHeight = kBackdropHalfHeight});
    BuildSwimmers(scene, kSwimmerOrder);
    BuildBank(scene, level);
    BuildScoreboard(scene, game);
    BuildSounds(game);
    BuildGun(scene, game);
    game.dogAnim = BuildDog(scene, kDogStart, kWalkingDogOrder);
    // The dog is built facing right but walks left, from x = 14 to 0.
    game.dogAnim->object.SetLocalScale({-1, 1, 1});
    game.duckPrefab = BuildDuck;
    AddReactions(game);
}

}  // namespace

GameEntry Entry() {
    return {.levels = kLevels.size(),
            .bodyParts = {BodyPart::RightArm, BodyPart::RightHand},
            .buildScene = BuildScene};
}

}  // namespace trellis::DuckHunt
