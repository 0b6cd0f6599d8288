/*
 * Builds the stage for the copying game and joins it to the controller. BuildScene makes the
 * controller and its HUD, then the venue, the player's figure, the lights and the dancer, and last
 * the reactions and hints. Reflection moves the player's figure with the tracked body, while
 * Lighting and HoldHint read the controller's lamps and the dancer's speed each frame and show
 * them. AddReactions answers events with sounds and effects. The order counts: the mode is set
 * before the dancer is built, and the venue stands before the lights look for its environment.
 */
#include "art/effects.h"
#include "art/figure/figure.h"
#include "art/model.h"
#include "art/widgets/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "frame/game_entry.h"
#include "frame/game_scene.h"
#include "frame/opening_hint.h"
#include "games/action/dance/choreography.h"
#include "games/action/dance/game_controller_dance_pose.h"
#include "games/action/dance/venue.h"

namespace trellis::DancePose {
namespace {

using namespace art;
using enum BodyPointIndex;
using Game = GameController_DancePose;

constexpr Color kDusk = Rgb(0x3438B8);
constexpr Vec2 kHintAt{90, -370};
constexpr float kPointSize = 0.7F;

// The player's own figure, as in a mirror.
class Reflection : public Component {
public:
    void OnUpdate() override {
        BodyPose pose;
        for (int i = 0; i < kBodyPointCount; ++i)
            pose[i] = MotionModuleV2::Instance->BodyPosition(static_cast<BodyPointIndex>(i));
        figure_.Mimic(pose);
    }

private:
    // Looked up while the component is made, so the figure has to be on the object before
    // Reflection is added.
    Figure& figure_ = object.Require<Figure>();
};

// Shows the two lights: dusk falls as the sun goes out, and the beam makes the figures glow.
class Lighting : public Component {
public:
    // `day_` is a copy of the air as it is now. The mixing starts from it, so the dusk does not
    // add up from frame to frame, but a later change to one of the five colours would be
    // overwritten.
    Lighting(Game& game, Environment& air) : game_(game), air_(air), day_(air) {}

    void OnLateUpdate() override {
        // A sun at 1 gives no dusk and one at 0 gives 0.66, so about a third of the day's colours
        // remains.
        const float dusk = 0.66F * (1 - game_->dirLight->intensity);
        for (Color Atmosphere::*light :
             {&Atmosphere::skyColor, &Atmosphere::horizonColor, &Atmosphere::sunColor, &Atmosphere::skyLight,
              &Atmosphere::groundLight})
            (*air_).*light = Mix(day_.*light, kDusk, dusk);
        // Runs from 0 to 1 as SetFrozen fades the lamp up to 9.5: half-way, at 4.75, the beam has
        // an alpha of 0.5 and the figures an emission of 0.65.
        const float beam = game_->spotlight->intensity / Game::kSpotlightIntensity;
        beam_.color.a = beam;
        beam_.SetEnabled(beam > 0);
        for (const Handle<MeshRenderer>& part : lit_) part->GetMaterial().emission = Lerp(0.45F, 0.85F, beam);
    }

    void ShineOn(Figure& figure) {
        for (MeshRenderer* part : figure.object.GetAllInChildren<MeshRenderer>()) lit_.emplace_back(part);
    }

private:
    Handle<Game> game_;
    Handle<Environment> air_;
    const Atmosphere day_;
    MeshRenderer& beam_ = object.Require<MeshRenderer>();
    std::vector<Handle<MeshRenderer>> lit_;
};

// Asks the player to keep still whenever a yoga posture is about to be compared.
class HoldHint : public Component {
public:
    HoldHint(Game& game, Object& hint) : game_(game), hint_(hint) {
        game.poseChecked.Connect(*this, [this](int, int) { Dismiss(*hint_); });
    }

    void OnUpdate() override {
        const bool frozen = game_->dancerAnim->speed == 0;
        // Only the first frame of a freeze shows the hint. The freeze lasts two seconds beyond the
        // comparison, and testing for speed 0 alone would bring the dismissed hint back.
        if (!std::exchange(frozen_, frozen) && frozen) hint_->SetActive(true);
    }

private:
    Handle<Game> game_;
    Handle<Object> hint_;
    bool frozen_ = false;
};

// A figure that faces the player is their mirror image: its right arm stands for their left.
PerBodyPoint<Handle<Object>> MirroredPoints(const Figure& figure) {
    // Fills the six points that the controller's segments use and leaves the rest as they were
    // made.
    PerBodyPoint<Handle<Object>> points;
    points[LeftShoulder] = figure.right.upperArm;
    points[LeftElbow] = figure.right.forearm;
    points[LeftWrist] = figure.right.hand;
    points[RightShoulder] = figure.left.upperArm;
    points[RightElbow] = figure.left.forearm;
    points[RightWrist] = figure.left.hand;
    return points;
}

// The arms are what is copied, so they are larger than usual.
Figure& BuildLongArmed(Object& parent, const FigureOptions& options) {
    Figure& figure = BuildFigure(parent, options);
    // The loop goes over copies of the two sides, yet `upperArm` points to the figure's own part.
    // The scale is the same in each direction, so the arm's angles stay.
    for (const Figure::Side& side : {figure.left, figure.right}) side.upperArm->SetLocalScale(1.28F);
    return figure;
}

Figure& BuildDancer(Object& scene, Game& game) {
    Look look = ReadyLook(ChosenLevel() + 1);
    look.gloves = game.isDance ? std::optional(kWhite) : std::nullopt;
    Figure& dancer = BuildLongArmed(
        scene, {.look = look, .height = 1.95F, .at = Game::kDancerPosition, .yaw = Game::kDancerEuler.y});
    // Written into the controller's own set, from which OnStart copies. The clips become states of
    // the animator, since PlayDance and PlayYoga ask CrossFade for them by name.
    Game::Clips& clips = *game.ClipsOfLevel(ChosenLevel()) = ClipsFor(ChosenLevel());
    for (const AnimationClip& clip : clips) dancer.animator->AddState(clip);
    game.dancerAnim = dancer.animator;
    game.dancerBodyPoints = MirroredPoints(dancer);
    dancer.object.SetActive(false);
    return dancer;
}

Figure& BuildPlayer(Object& venue) {
    Figure& player = BuildLongArmed(venue, {.height = 1.55F, .at = kPlayerSpot, .yaw = 172});
    player.object.Add<Reflection>();
    return player;
}

Object& BuildWind(Object& venue) {
    // Off until StartGame switches it on, which happens in dance mode only. With 9 pieces a second
    // that live 4 to 5 seconds, some 36 to 45 are in the air at once.
    Object& wind = venue.AddChild("Wind", {-4, 1.4F, 1.8F}).SetActive(false);
    wind.Add<ParticleSystem>(ParticleOptions{.rate = 9,
                                             .loop = true,
                                             .shape = EmitShape::Box,
                                             .boxSize = {1, 3, 1.5F},
                                             .direction = kRight,
                                             .spread = 12,
                                             .lifetime = {4, 5},
                                             .speed = {1.6F, 2.4F},
                                             .size = {0.07F, 0.11F},
                                             .colors = {kPinkLight, kYellow, kTealLight, kWhite},
                                             .fadeIn = 0.1F,
                                             .look = ParticleLook::Confetti});
    return wind;
}

Lighting& BuildLights(Object& venue, Game& game) {
    game.dirLight = venue.AddChild("Sun").Add<Light>();
    // The value that SetFrozen returns to after a posture, so play begins in full daylight.
    game.dirLight->intensity = 1;
    MeshBuilder b;
    b.Polygon({0, 0, 0.3F}, {{-0.85F, 0}, {0.85F, 0}, {0.9F, 1}, {0.3F, 4}, {-0.3F, 4}, {-0.9F, 1}},
              {kYellowLight.WithAlpha(0.2F), kYellowLight.WithAlpha(0.5F)});
    b.Sides(24).Disc({0, 0.02F, 0}, 0.85F, kYellowLight.WithAlpha(0.5F));
    Object& beam = AddModel(venue, "Spotlight", b, {.material = {.unlit = true, .additive = true}});
    game.spotlight = beam.Add<Light>();
    // Lighting looks up the beam's mesh renderer as it is made, so AddModel comes first.
    return beam.Add<Lighting>(game, *venue.GetInChildren<Environment>());
}

void AddReactions(Game& game, Figure& player, HudCanvas& hud) {
    Object& body = player.object;
    game.segmentChecked.Connect(
        player, [&body, points = MirroredPoints(player)](BodyPointIndex end, bool matched) {
            // This end point belongs to the line between the shoulders, so the effects appear at
            // the elbows and wrists only.
            if (end == RightShoulder) return;
            const Vec3 at = points[end]->Position() + body.Forward() * 0.15F;
            PlayShockWave(body, at, 0.2F, matched ? kGreenLight : kBad, body.Forward());
            if (matched) PlaySparkles(body, at, 0.25F, kLimeLight);
        });
    game.poseChecked.Connect(player, [&player, &body](int points, int most) {
        if (points == 0) return PlaySound(player, sound::kWrong, {.volume = 0.4F});
        // With 3 of 4 points the figure is only happy; the larger yellow text, the other sound and
        // the ring on the ground need all 4, or all 5 in yoga.
        const bool perfect = points == most;
        player.mood = perfect ? Mood::Joyful : Mood::Happy;
        PlaySound(player, perfect ? sound::kPerfect : sound::kPoint);
        PlayFloatingText(body, body.Position() + kUp * 1.6F, fmt::format("+{}", points),
                         perfect ? 0.36F : 0.26F, perfect ? kYellow : kWhite);
        if (perfect) PlayShockWave(body, body.Position() + kUp * 0.03F, 1.1F, kYellow, kUp);
    });
    hud.ended.Connect(player, [&body](int) { PlaySmoke(body, Game::kDancerPosition + kUp, 1, kWhite); });
}

void BuildScene(Object& scene) {
    const Level& level = kLevels.at(ChosenLevel());
    auto& game = scene.AddChild("Controller").Add<Game>();
    HudCanvas& hud =
        BuildGameFrame(game, {.stars = StarsOf(kLevels), .music = level.music, .musicVolume = 1});
    game.isDance = level.isDance;
    // Smaller than the HUD's own, so that a point starts clear of the dancer, arms and all.
    game.pointPrefab = [build = hud.pointPrefab](Object& point) {
        // The HUD's template sets the point up first; the size comes after it so that it has the
        // last word.
        build(point);
        point.SetLocalScale(kPointSize);
    };
    game.music = game.bgMusic;
    // StartGame fades from the volume it finds, so the music rises from silence over two seconds.
    game.music->volume = 0;

    // Turned so that its camera faces the dancer.
    Object& venue =
        scene.AddChild("Venue", Game::kDancerPosition).SetLocalEuler(Game::kDancerEuler - Vec3(0, 180, 0));
    BuildVenue(venue, level);
    venue.GetInChildren<Environment>()->sunAzimuth = 115;
    venue.AddChild("Camera", {kMiddleX, 1.42F, -4.9F})
        .SetLocalEuler({5.5F, 0, 0})
        // On a narrow screen the speakers at the stage's sides, and the dancer's arms, stay in the picture.
        .Add<Camera>(CameraOptions{.fieldOfView = 37, .minAspect = 16 / 9.F});
    game.windVfx = BuildWind(venue);

    Figure& player = BuildPlayer(venue);
    Lighting& lighting = BuildLights(venue, game);
    lighting.ShineOn(BuildDancer(scene, game));
    lighting.ShineOn(player);
    AddReactions(game, player, hud);
    AddOpeningHint(hud, "dance.copy", {.at = kHintAt, .width = 700}, 0);
    // Only PlayYoga freezes the dancer, so dance levels have no use for the second hint.
    if (level.isDance) return;
    game.object.Add<HoldHint>(
        game, AddHint(hud, "dance.hold", {.icon = "icons/stopwatch", .at = kHintAt, .width = 700}));
}

}  // namespace

GameEntry Entry() {
    return {.levels = kLevels.size(),
            .bodyParts = {BodyPart::Torso, BodyPart::LeftArm, BodyPart::RightArm, BodyPart::LeftHand,
                          BodyPart::RightHand},
            .buildScene = BuildScene};
}

}  // namespace trellis::DancePose
