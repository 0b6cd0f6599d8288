/*
 * Puts the football game together and hands it to the frame through Entry. BuildScene makes the
 * controller and its HUD first, then the pitch, keeper, camera, striker and one ball for each
 * level, filling the controller's handles as it goes. In play the controller moves the keeper's
 * links, while each ball runs its own shots. ShotEffects listens to its ball, to the HUD's points
 * and to collisions, and answers with sound, effects and the striker's moves. Collisions are told
 * apart by the tags "Player" and "Net", which have to match where the colliders are made.
 */
#include "art/crowd.h"
#include "art/effects.h"
#include "art/figure/dressing.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/sounds.h"
#include "art/widgets/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/trail_renderer.h"
#include "frame/game_entry.h"
#include "frame/game_scene.h"
#include "frame/localization/localize_text.h"
#include "frame/localization/localizer.h"
#include "games/ball/football/pitch.h"

namespace trellis::Football {
namespace {

using namespace art;

constexpr float kKeeperHeight = 2.15F;
constexpr float kNoticeWidth = 760;
// Holds for the ball in the scene and the striker on the pitch alike, since the pitch is shifted
// in y only.
constexpr float kSpotZ = -2.6F;
// The striker waits to the side of the ball, runs up to kick it, and then clears the way for the camera,
// which comes down to the spot to watch the shot.
const Vec3 kStrikerWaits{-1.1F, 0, kSpotZ - 0.9F};
const Vec3 kStrikerKicks{-0.5F, 0, kSpotZ - 0.35F};
const Vec3 kStrikerAside{-3.4F, 0, kSpotZ - 0.2F};
// With the kick's force, this brings every shot to the goal below the bar and no higher than a keeper's
// raised gloves reach.
constexpr float kBallMass = 1.2F;

// The striker's run-up and the answers of the crowd, the ball and the net.
class ShotEffects : public Component, public ContactListener {
public:
    ShotEffects(Figure& striker, Object& model) : striker_(striker), model_(model) {}

    // The ball raises placed for the first time from its OnStart, so the connections must be made
    // before that.
    void OnCreate() override {
        Ball& ball = object.Require<Ball>();
        ball.placed.Connect(*this, [this] { OnPlaced(); });
        ball.kicked.Connect(*this, [this] {
            PlaySound(*this, sound::kKick);
            PlayDust(object, object.Position(), 0.5F);
            // The striker stays for the end of the kick before sliding out of the camera's way.
            After(Seconds(kFollowThrough),
                  [this] { tween::LocalMove(striker_->object, kStrikerAside, 0.6F); });
        });
        HudCanvas::Instance->pointScored.Connect(*this, [this](bool saved) {
            PlaySound(*this, saved ? sound::kCheer : sound::kCrowdGroan);
            striker_->Play(saved ? moves::Sad() : moves::Cheer());
            if (saved) Cheer(object);
        });
    }

    void OnCollisionEnter(const Collision& collision) override {
        // Maps an impact speed of 1 to silence and 6 to full volume: 3.5 gives (3.5 - 1) / (6 - 1)
        // = 0.5. Faint touches, as of a rolling ball, end at the next line without sound or
        // effect.
        const float loudness = InverseLerp(1, 6, glm::length(collision.relativeVelocity));
        if (loudness == 0) return;
        const std::string& tag = collision.other.object.tag;
        const bool keeper = tag == "Player";
        PlaySound(*this,
                  keeper         ? sound::kCatch
                  : tag == "Net" ? sound::kNet
                                 : sound::kBounce,
                  {.volume = loudness});
        if (keeper) PlayHit(object, collision.point, 0.8F);
        if (tag == "Net") PlayShockWave(object, collision.point, 0.9F);
    }

private:
    // How long before the ball is struck the kick's animation has to begin.
    static constexpr float kKickWindUp = 0.4F;
    static constexpr float kRunUpSeconds = 0.35F;
    static constexpr float kFollowThrough = 0.3F;

    void OnPlaced() {
        // The ball has just been put back from wherever the last shot ended, and the trail would
        // otherwise draw a streak across the pitch.
        object.Require<TrailRenderer>().Clear();
        PopIn(*model_);
        PlaySound(*this, sound::kWhistle, {.volume = 0.6F});
        striker_->Rest();
        tween::LocalMove(striker_->object, kStrikerWaits, kRunUpSeconds);
        // The ball counts real seconds but these delays run on scaled time, hence the factor. At
        // level 4 the scale is 0.8, so the strike is 0.8 scaled seconds away and the kick's
        // animation starts at 0.8 - 0.4 = 0.4.
        const float kickAt = Ball::kSecondsToKick * Time().Scale() - kKickWindUp;
        After(Seconds(kickAt - kRunUpSeconds),
              [this] { tween::LocalMove(striker_->object, kStrikerKicks, kRunUpSeconds); });
        After(Seconds(kickAt), [this] { striker_->PlayOnce(moves::Kick()); });
    }

    Handle<Figure> striker_;
    Handle<Object> model_;
};

// Flat-fronted, so that a touch sends the ball back instead of glancing it into the net.
void AddBlock(Object& joint, Vec3 size, Vec3 centre) {
    Object& block = joint.AddChild("Block");
    // Read by OnCollisionEnter to tell a catch from a bounce.
    block.tag = "Player";
    block.Add<BoxCollider>(size, centre).material = {.bounciness = 0.5F};
}

// Makes a straight arm that the controller turns by a single angle. `outward` is 1 for the right
// arm and -1 for the left, which mirrors the turn.
Object& BuildArm(Figure& keeper, const Figure::Side& side, float outward) {
    AddBlock(*side.upperArm, {0.26F, 0.62F, 0.3F}, {0, -0.31F, 0});
    // With the animator kept off the forearm and hand, the clips cannot bend the arm away from its
    // block.
    for (const Handle<Object>& joint : {side.forearm, side.hand}) keeper.animator->SetDriven(*joint, false);
    side.hand->SetLocalScale(1.7F);
    // Turns the link's x axis onto z, so that an angle about x swings the arm sideways. The joint
    // then turns by 90 plus that angle: -45 leaves the arm half lowered at 45, 0 holds it level at
    // 90, and 90 raises it to 180. The starting -45 is also the controller's first tempAngleL and
    // tempAngleR.
    const Quat xOntoZ = Euler(0, -90 * outward, 0);
    return LinkJoint(keeper, *side.upperArm, {Euler(0, 0, 90 * outward) * xOntoZ, glm::conjugate(xOntoZ)})
        .SetLocalEuler({-45, 0, 0});
}

// Adds four bodies and four heads of hair. The controller picks from each list on its own, so 4 *
// 4 = 16 combinations can appear.
void BuildWardrobe(Figure& keeper, GameController_Football& game) {
    int index = 0;
    for (const Color shirt : {kYellow, kOrange, kPink, kBlueLight}) {
        const Look kit{.skin = kSkinTones[index],
                       .shirt = shirt,
                       .trim = kWhite,
                       .shoes = kRed,
                       .longSleeves = true,
                       .gloves = kWhite};
        game.chars.emplace_back(AddVariant(keeper, Variant::Body, kit));
        // The index moves on only here, after the body has used it for its skin tone.
        game.hairs.emplace_back(AddVariant(keeper, Variant::Hair, ReadyLook(index++)));
    }
}

void BuildKeeper(Object& scene, GameController_Football& game) {
    // A child of the scene, not of the pitch, as the controller sets its local position from
    // kKeeperHome. The pitch lies at the same y, so the feet meet the grass.
    game.playerTransform = scene.AddChild("Keeper", GameController_Football::kKeeperHome);
    Figure& keeper = BuildFigure(*game.playerTransform, {.height = kKeeperHeight, .yaw = 180});
    // It faces the player, so a move towards +x is a step to its own left.
    keeper.animator->AddBlend("keep", "moveDir",
                              {{-1, moves::StepRight()}, {0, moves::Guard()}, {1, moves::StepLeft()}});
    keeper.animator->Play("keep");
    // The controller slides the keeper by real time, so its steps must not slow down with the time
    // scale.
    keeper.animator->realTime = true;
    game.charAnim = keeper.animator;
    game.chest = LinkJoint(keeper, *keeper.chest);
    game.armR = BuildArm(keeper, keeper.right, 1);
    game.armL = BuildArm(keeper, keeper.left, -1);
    keeper.animator->SetDriven(*keeper.hips, false);
    // Guards the legs, from the ground up to about 0.95, and stays upright.
    AddBlock(*game.playerTransform, {0.7F, 0.95F, 0.5F}, {0, 0.47F, 0});
    // Hangs on the chest, so it leans along with the player.
    AddBlock(*keeper.chest, {0.54F, 1, 0.4F}, {0, 0.48F, 0});
    BuildWardrobe(keeper, game);
}

Object& BuildCamera(Object& scene) {
    // The controller and the balls move this rig, while the camera keeps its own offset and tilt
    // within it. The z of -10 is also where the rig returns after each shot.
    Object& rig = scene.AddChild("CameraRig", {0, 0, -10});
    rig.AddChild("Camera", {0, 1.2F, -0.6F})
        .SetLocalEuler({7, 0, 0})
        .Add<Camera>(CameraOptions{.fieldOfView = 40, .minAspect = 1.6F});
    auto& intro = rig.Add<Animator>();
    intro.AddState(AnimationClip("intro", 3.2F)
                       .Move("", {{0, {-4, 3, 6}}, {3.2F, {0, 0, 0}}})
                       .Turn("", {{0, {12, 18, 0}}, {3.2F, {0, 0, 0}}}));
    // Off until the controller's OnStart has noted the rig's resting pose; StartGame switches it
    // off again.
    intro.SetEnabled(false);
    return rig;
}

// Makes a hidden ball. Showing it is what starts its shots, so the controller does that for the
// level's ball alone and only when play begins.
Ball& BuildBall(Object& scene, const Level& level, Figure& striker) {
    // Raised by its radius to rest on the grass: for the first level, -1.47 + 0.25 = -1.22.
    Object& object =
        scene.AddChild("Ball", {0, GameController_Football::kKeeperHome.y + level.radius, kSpotZ})
            .SetActive(false);
    MeshBuilder b;
    if (level.beachBall) {
        AddBeachBall(b, {.turn = {40, 0, 30}, .scale = level.radius}, level.patches);
    } else {
        AddFootball(b, {.scale = level.radius}, level.patches, level.leather);
    }
    Object& model =
        AddModel(object, "Model", b, {.material = {.gloss = 0.8F, .emission = 0.3F}, .castsShadow = false});
    // Lies 0.02 above the grass, just over the painted lines at 0.015. As a child of the scene it
    // does not turn with the rolling ball.
    AddBlobShadow(scene, object, 1.3F * level.radius, GameController_Football::kKeeperHome.y + 0.02F);
    AddTrail(object, level.radius);
    auto& body = object.Add<Rigidbody>();
    body.mass = kBallMass;
    body.angularDrag = 2;
    // The lower friction of the two counts, so no surface can grip the ball with more than 0.15.
    object.Add<SphereCollider>(level.radius).material = {
        .friction = 0.15F, .bounciness = 0.6F, .frictionCombine = Combine::Minimum};
    object.Add<ShotEffects>(striker, model);
    return object.Add<Ball>();
}

// The notice after each shot sets the keeper's saves against the striker's goals, each under its sign.
void LabelTheScore(HudCanvas& hud) {
    Object& box = *hud.notifTxt->object.Parent();
    RectTransform::Of(box).SetSize({kNoticeWidth, 170});
    for (const auto& [key, icon, side] :
         {std::tuple{"football.saves", "icons/gloves", -1.F}, {"football.goals", "icons/soccer-ball", 1.F}}) {
        // The signs are centred 380 - 90 = 290 to either side and are 150 wide, so they span 215
        // to 365 and stay inside the box's half width of 380.
        Object& sign = AddRect(box, key, {{side * (kNoticeWidth / 2 - 90), 0}, {150, 160}}).object;
        Icon(sign, icon, {.at = {0, 20}, .size = 84});
        Localize(Label(sign, "", {.at = {0, -50}, .size = {150, 44}, .textSize = 32, .color = kTextDark}),
                 key);
        MirrorForLanguage(RectTransform::Of(sign));
    }
}

// The order matters: the hints need the HUD, and the balls need both the striker and the camera
// rig.
void BuildScene(Object& scene) {
    auto& game = scene.AddChild("Controller").Add<GameController_Football>();
    HudCanvas& hud = BuildGameFrame(game, {.stars = StarsOf(kLevels), .music = music::kStadium});
    game.tutor1 = AddHint(hud, "football.step", {.icon = "icons/left-right-arrow", .at = {0, 280}});
    game.tutor2 = AddHint(hud, "football.arms", {.icon = "icons/gloves", .at = {0, 280}});
    LabelTheScore(hud);

    Object& pitch = scene.AddChild("Pitch", {0, GameController_Football::kKeeperHome.y, 0});
    // Only the chosen level's scenery is built, whereas the balls below are made for all levels.
    BuildPitch(pitch, game, kLevels.at(ChosenLevel()));
    BuildKeeper(scene, game);
    game.camera = BuildCamera(scene);
    Figure& striker =
        BuildFigure(pitch, {.look = ReadyLook(2), .height = 1.45F, .at = kStrikerWaits, .yaw = 35});
    // Follows the order of kLevels, because the controller finds its ball by level number. The
    // camera must be set before a ball is shown, as each kick moves it.
    for (const Level& level : kLevels) {
        game.balls.emplace_back(BuildBall(scene, level, striker))->camTransform = game.camera;
    }
    AddLoop(pitch, sound::kCrowdMurmur, {.volume = 0.35F});
}

}  // namespace

// The number of levels comes from the table, as do the stars and the balls, so a new row in
// kLevels extends all three.
GameEntry Entry() {
    return {.levels = kLevels.size(),
            .bodyParts = {BodyPart::Torso, BodyPart::LeftArm, BodyPart::RightArm, BodyPart::LeftLeg,
                          BodyPart::RightLeg},
            .buildScene = BuildScene};
}

}  // namespace trellis::Football
