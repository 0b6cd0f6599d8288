#include "art/crowd.h"
#include "art/effects.h"
#include "art/sounds.h"
#include "art/widgets/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "frame/buttons/hud_buttons.h"
#include "frame/game_entry.h"
#include "frame/game_scene.h"
#include "frame/localization/localize_text.h"
#include "frame/opening_hint.h"
#include "frame/tracking_module.h"
#include "games/action/pose_match/body_fit.h"
#include "games/action/pose_match/card_builder.h"
#include "games/action/pose_match/stage.h"
#include "tracking/pose_game/pose_module_builder.h"

namespace trellis::PoseGame {
namespace {

using namespace art;
using Game = GameController_PoseGame;

// Above the calibration screen.
constexpr int kWayOutOrder = 55;
// A jump that starts at the call is seen in time, and still counts when the card arrives.
constexpr float kJumpCallSeconds = 0.95F;
constexpr Vec2 kCaptionAt{0, -375};
// Half the widest rating, in canvas units, kept inside the screen's edges.
constexpr float kCaptionHalfWidth = 270;
// Of the card's height from its lower edge, where its rating is stamped.
constexpr float kCaptionOnCard = 0.3F;

// Takes the menu away, and offers a way home until the HUD has one: not every room can show a player's feet.
class Usher : public Component {
public:
    explicit Usher(Game& game) : game_(game) {}

    void OnStart() override {
        game_->ResetModoulePos(false);
        Scenes().Unload(kMenuSceneIndex);
        Run(Welcome());
    }

private:
    Sequence Welcome() {
        const Handle<Object> wayOut = AddHomeBtn(AddCanvas(object, "WayOut", kWayOutOrder).object);
        co_await Until([this] { return game_->IsPlaying(); });
        wayOut->Destroy();
    }

    Handle<Game> game_;
};

// Calls for the jump as its card arrives.
class JumpCall : public Component {
public:
    JumpCall(Game& game, Object& call) : game_(game), call_(call) {}

    void OnStart() override { Run(Call(object.Require<PosImg>().image->LocalPosition().z)); }

private:
    Sequence Call(float startZ) {
        const Handle<Object> image = object.Require<PosImg>().image;
        const float callZ = startZ * kJumpCallSeconds / game_->poseMoveDuration;
        co_await Until([&] { return image->LocalPosition().z < callZ && game_->IsPlaying(); });
        call_->SetActive(true);
        PlaySound(*this, sound::kNotice);
        co_await Seconds(kJumpCallSeconds);
        Dismiss(*call_);
    }

    Handle<Game> game_;
    Handle<Object> call_;
};

Object& AddCaption(HudCanvas& hud, const std::string& key, Vec2 at, float size, Color color) {
    Text& caption = Title(hud.object, "", {.name = key, .at = at, .textSize = size, .color = color});
    Localize(caption, key);
    caption.object.SetActive(false).Add<Appear>(0.2F);
    return caption.object;
}

void BuildReadouts(Game& game, HudCanvas& hud) {
    game.excellent = AddCaption(hud, "pose.excellent", kCaptionAt, 104, kAccent);
    game.verygood = AddCaption(hud, "pose.verygood", kCaptionAt, 92, kLimeLight);
    game.good = AddCaption(hud, "pose.good", kCaptionAt, 84, kWhite);

    // The rules put it on the card's own stopwatch.
    Image& dial = Panel(hud.object, {.name = "Stopwatch", .size = Vec2(140), .radius = Shape::kRound});
    game.stopwatch = dial.object.SetActive(false);
    dial.object.Add<Appear>();
    game.stopwatchFill = AddRect(dial.object, "Fill", {.size = Vec2(120)})
                             .object.Add<Image>(Shape{.radius = Shape::kRound}, kGood);
    game.stopwatchFill->fillMethod = FillMethod::Radial;
    Icon(dial.object, "icons/stopwatch", {.size = 82});
    game.ageSelectionPanel = hud.object.AddChild("AgeSelection").SetActive(false);
    game.testSelectionPanel = hud.object.AddChild("TestSelection").SetActive(false);
}

void BuildPlayer(Object& scene, Game& game) {
    MotionModule& motion = BuildPoseModule(scene, MakeModuleHost());
    PerPoint<Handle<Object>> tracked;
    for (int i = 0; i < kPointCount; ++i) tracked[i] = motion._bodyPoints[kPoseGamePoints[i]];
    game.bodyPoints = scene.AddChild("Player").Add<BodyFit>(tracked).points;
    game.acceptableRange = kRanges;
    // The palette's own, on white rims, rather than a lime and a red of a measuring tool.
    game.greenMat = game.greenNeon = kGreen;
    game.redMat = game.redNeon = kRed;
    motion.onJumped.Connect(game, [&game] { game.Jumped(); });
    motion.onJumped.Connect(game, [&game] {
        if (game.IsPlaying()) PlaySound(game, sound::kJump);
    });
    BuildPuppet(scene, game);
}

// Stamps the rating on the card just compared, which keeps showing its pose while it goes, so that the rating
// is read as the grade of that pose and not of the one the player already takes for the next card.
void PlaceRatings(Game& game, PosImg& pos) {
    const Camera* camera = Camera::Main(game.GetWorld());
    Object* look = pos.image->Find("Look");
    if (!camera || !look) return;
    const Bounds bounds = look->Require<Renderer>().WorldBounds();
    if (bounds.IsEmpty()) return;
    Rect drawn{Vec2(1e9F), Vec2(-1e9F)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec2 at = camera->WorldToCanvas({corner & 1 ? bounds.max.x : bounds.min.x,
                                               corner & 2 ? bounds.max.y : bounds.min.y,
                                               corner & 4 ? bounds.max.z : bounds.min.z});
        drawn = {glm::min(drawn.min, at), glm::max(drawn.max, at)};
    }
    const float edge = CanvasSize(game.GetWorld()).x / 2 - kCaptionHalfWidth;
    const Vec3 at{Clamp(drawn.Center().x, -edge, edge), drawn.PointAt({0, kCaptionOnCard}).y, 0};
    for (const Handle<Object>& rating : {game.excellent, game.verygood, game.good})
        rating->SetLocalPosition(at);
}

void BuildWave(Object& scene, Game& game, HudCanvas& hud) {
    game.poseMoveDuration = kCardSeconds;
    game.WaveContainer = scene.AddChild("Waves");
    Object& wave = game.WaveContainer->AddChild("Wave 1");
    Object& call = AddCaption(hud, "pose.jump", {0, 0}, 190, kAccent);
    for (const Card& card : WaveOfCards()) {
        PosImg& pos = BuildCard(wave, card, wave.ChildCount());
        if (pos.needJump) pos.object.Add<JumpCall>(game, call);
        pos.passed.Connect(pos, [&game, &pos] { PlaceRatings(game, pos); });
    }
}

void AddApplause(Game& game) {
    game.checked.Connect(game, [&game](int points, int most) {
        const bool perfect = points == most;
        PlaySound(game, sound::kReload, {.pitch = 1.5F});
        PlaySound(game, perfect ? sound::kPerfect : 2 * points >= most ? sound::kPoint : sound::kWrong);
        if (!perfect) return;
        Cheer(game.object);
        for (const float x : {-7.F, 7.F}) PlayConfetti(game.object, {x, -3, 2}, 6);
    });
}

void BuildScene(Object& scene) {
    auto& game = scene.AddChild("Controller").Add<Game>();
    HudCanvas& hud = BuildGameFrame(game, {.stars = {kStars}, .music = music::kDance});
    BuildReadouts(game, hud);
    BuildPlayer(scene, game);
    BuildWave(scene, game, hud);
    BuildCatwalk(scene, game);
    AddApplause(game);
    scene.AddChild("Usher").Add<Usher>(game);
    AddOpeningHint(hud, "pose.copy", {.at = {90, -370}, .width = 700}, 0);
    scene.AddChild("Camera", kCameraPosition)
        .SetLocalEuler({3.6F, 0, 0})
        .Add<Camera>(CameraOptions{.fieldOfView = 34, .minAspect = 16 / 9.F, .farClip = 4000});
}

}  // namespace

GameEntry Entry() {
    using enum BodyPart;
    return {.bodyParts = {Head, Torso, LeftArm, RightArm, LeftHand, RightHand, LeftLeg, RightLeg, LeftFoot,
                          RightFoot},
            .buildScene = BuildScene,
            .sceneAlias = kSceneName};
}

}  // namespace trellis::PoseGame
