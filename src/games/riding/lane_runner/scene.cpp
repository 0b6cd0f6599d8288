/*
 * Builds the lane-running scene around one Runner and hands the builder out through Entry.
 * BuildScene creates the runner and its per-level speeds first, then the game frame, camera,
 * figure and sounds, and last the boardwalk, start line and track. The helpers mostly write their
 * results into the runner's public fields, so later helpers can read what earlier ones stored
 * there. During play RunnerLooks listens to the runner's events and the HUD's end event, and
 * answers with particles, sounds and movement of the figure's stand.
 */
#include "art/effects.h"
#include "art/figure/figure.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/props.h"
#include "art/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "frame/game_entry.h"
#include "frame/game_scene.h"
#include "frame/hud/move_demo.h"
#include "games/riding/lane_runner/camera_follow.h"
#include "games/riding/lane_runner/course.h"
#include "games/riding/lane_runner/runner.h"
#include "games/riding/lane_runner/tutorial.h"

namespace trellis::Runner {
namespace {

using namespace art;

constexpr float kStartZ = kTrackStartZ - 5;
constexpr float kFigureHeight = 1.75F;

// Leans the figure into a change of lane, kicks up dust, and answers what befalls the runner.
class RunnerLooks : public Component {
public:
    RunnerLooks(Runner& runner, Object& camera, HudCanvas& hud) : runner_(runner), camera_(camera) {
        runner.landed.Connect(*this, [this] { Land(); });
        runner.crashed.Connect(*this, [this](Vec3 at) { Crash(at); });
        runner.obstacleCleared.Connect(*this, [this](Vec3 at) { Poof(at); });
        runner.coinTaken.Connect(*this, [this](Vec3 at) { Collect(at); });
        hud.ended.Connect(*this, [this](int) { PlaySmoke(object, object.Position() + kUp, 1.4F, kWhite); });
    }

    void OnLateUpdate() override {
        const float x = runner_.object.LocalPosition().x;
        trailingX_ = Lerp(trailingX_, x, Approach(9, Time().Delta()));
        // The lean is proportional to how far the trailing x lags behind the runner's: a lag of
        // 0.5 gives 22.5 degrees about y and -11 about z. It fades to nothing as trailingX_
        // catches up, so no separate step has to straighten the figure.
        object.SetLocalEuler(Vec3(0, 45, -22) * (x - trailingX_));
        // Sliding is tested first and wins over the other flags. Otherwise dust rises at a rate of
        // 12 while running on the ground, and stops during a jump or when the run is off.
        dust_.options.rate = runner_.isScrolloing ? 70.F : runner_.isRunning && !runner_.isJumping ? 12.F : 0;
    }

private:
    void Land() {
        PlayDust(object, object.Position(), 0.7F);
        PlaySound(*this, sound::kLand, {.volume = 0.6F});
    }

    void Crash(Vec3 at) {
        PlayHit(object, at + Vec3(0, 1.1F, -0.5F), 1.3F);
        Shake(*camera_, 0.15F);
    }

    void Poof(Vec3 at) {
        PlaySmoke(object, at + kUp, 1.6F, kWhite);
        PlaySound(*this, sound::kPop);
    }

    // Coins in a row climb a chord.
    void Collect(Vec3 at) {
        constexpr std::array kSemitones{0.F, 2.F, 4.F, 7.F};
        // A coin less than 2 units of z beyond the last one takes the next semitone; a larger gap
        // starts again at 0. Five close coins after a gap give 0, 2, 4, 7 and 0, because the index
        // wraps.
        inARow_ = at.z - lastCoinZ_ < 2 ? (inARow_ + 1) % kSemitones.size() : 0;
        lastCoinZ_ = at.z;
        // This sets just the pitch of the source that the runner also holds; nothing in this class
        // plays it.
        runner_.coinSfx->pitch = sound::PitchOf(kSemitones[inARow_]);
        PlaySparkles(object, at + kForward * 0.6F, 0.7F);
    }

    Runner& runner_;
    Handle<Object> camera_;
    // The options leave the rate out because OnLateUpdate sets it every frame.
    ParticleSystem& dust_ = object.AddChild("Dust", kUp * 0.22F)
                                .Add<ParticleSystem>(ParticleOptions{.loop = true,
                                                                     .radius = 0.12F,
                                                                     .lifetime = {0.25F, 0.45F},
                                                                     .speed = {0.1F, 0.4F},
                                                                     .size = {0.1F, 0.2F},
                                                                     .endSize = 1.8F,
                                                                     .colors = {kCream.WithAlpha(0.55F)},
                                                                     .fadeOut = 0.8F,
                                                                     .look = ParticleLook::Disc});
    // Matches the x of 0 at which BuildScene places the runner, so the figure starts without a
    // lean.
    float trailingX_ = 0;
    float lastCoinZ_ = kStartZ;
    std::size_t inARow_ = 0;
};

// Returns the child that holds the Camera, not the rig. CameraFollow sits on the rig while Shake
// gets the child, so the two work on different objects.
Object& BuildCamera(Object& scene, Object& runner) {
    auto& follow = scene.AddChild("CameraRig", {0, 2.2F, kStartZ - 9}).Add<CameraFollow>();
    follow.target = runner;
    follow.distance = 6;
    follow.height = 4.1F;
    follow.lookAtHeight = 2.25F;
    Object& camera = follow.object.AddChild("Camera");
    camera.Add<Camera>(CameraOptions{.fieldOfView = 52, .minAspect = 1.5F});
    return camera;
}

void BuildAthlete(Object& stand, Runner& runner) {
    Figure& figure = BuildFigure(stand, {.look = ReadyLook(ChosenLevel()), .height = kFigureHeight});
    runner.anim = figure.animator;
    runner.idleAnim = moves::GetUp();
    runner.runAnim = moves::Run();
    runner.jumpAnim = moves::Jump();
    runner.scrollAnim = moves::Slide();
    runner.loseAnim = moves::Fall();
    figure.AddOnce(runner.idleAnim);
    figure.animator->AddState(runner.runAnim).AddState(runner.scrollAnim).AddState(runner.loseAnim);
    // With kJumpAnimSpeed at 2 this state runs at 0.5, so asking for the clip at kJumpAnimSpeed
    // gives 2 * 0.5 = 1, its natural pace.
    figure.animator->AddState(runner.jumpAnim, {.speed = 1 / Runner::kJumpAnimSpeed});
}

// Copies the runner's bgMusic handle, so bgMusic has to be set before this runs. BuildTutorial
// copies runner.music in turn and must come after it.
void BuildSounds(Runner& runner) {
    runner.music = runner.bgMusic;
    runner.sfx = runner.object.Add<AudioSource>();
    runner.coinSfx = AddSound(runner.object, sound::kCoin);
    runner.jumpSfx = sound::kJump;
    runner.scrollSfx = sound::kSlide;
    runner.hitSfx = sound::kBonk;
}

void BuildTutorial(Object& scene, Runner& runner, HudCanvas& hud) {
    runner.TutorialObjects = BuildLessonProps(scene, runner.object);
    auto& tutorial = runner.TutorialObjects->Add<Tutorial>();
    runner.tutorial = tutorial;
    tutorial.gc = runner;
    tutorial.player = runner.object;
    tutorial.music = runner.music;
    // The demo figure changes sides every 1.2 seconds of its own clock. In the next two it jumps
    // during the last 0.2 of every 1.1 seconds, and squats for the last 0.9 of every 1.6.
    tutorial.frame1 = AddMoveDemo(hud, "runner.step", "icons/left-right-arrow",
                                  [](float t, auto& body) { body.x = Repeat(t, 2.4F) < 1.2F ? 270 : -270; });
    tutorial.frame2 = AddMoveDemo(hud, "runner.jump", "icons/up-arrow",
                                  [](float t, auto& body) { body.jump = Repeat(t, 1.1F) > 0.9F; });
    tutorial.frame3 = AddMoveDemo(hud, "runner.slide", "icons/down-arrow",
                                  [](float t, auto& body) { body.squat = Repeat(t, 1.6F) > 0.7F ? 1 : 0; });
    for (Handle<Object>& voice : tutorial.tutorVoices) {
        // Each voice is switched off before its sound is added, so playOnStart waits until the
        // tutorial activates the object for its lesson.
        voice = scene.AddChild("TutorVoice").SetActive(false);
        AddSound(*voice, sound::kNotice).playOnStart = true;
    }
}

void BuildStartLine(Object& scene) {
    MeshBuilder b;
    AddChequers(b, {.at = kUp * 0.01F}, 16, 2, 0.4F);
    for (const float side : {-1.F, 1.F})
        AddBalloons(b, {.at = {side * 4.1F, 0, 1}, .sides = 8}, side < 0 ? kRed : kBlue);
    AddModel(scene, "StartLine", b, {.at = {0, 0, kStartZ + 1.2F}});
}

void BuildScene(Object& scene) {
    auto& runner = scene.AddChild("Runner", {0, 0, kStartZ}).Add<Runner>();
    const GameSetup setup{.stars = StarsOf(kLevels),
                          .music = ChosenLevel() % 2 == 0 ? music::kSport : music::kRace,
                          .musicVolume = 1};
    // Both lists are filled in the order of kLevels, so one level index fits either of them.
    for (const Level& level : kLevels) {
        runner.levelSpeeds.push_back(level.speed);
        runner.animSpeeds.push_back(level.animSpeed);
    }
    HudCanvas& hud = BuildGameFrame(runner, setup);

    // As a trigger the box reports overlaps to the runner's OnTriggerEnter and does not block
    // movement.
    runner.object.Add<BoxCollider>(Vec3(0.5F, 2, 0.3F), kUp).isTrigger = true;
    Object& camera = BuildCamera(scene, runner.object);
    // RunnerLooks turns this child, so the lean leaves the runner's own object and its collider
    // upright.
    Object& stand = runner.object.AddChild("Stand");
    BuildAthlete(stand, runner);
    BuildSounds(runner);
    stand.Add<RunnerLooks>(runner, camera, hud);

    BuildBoardwalk(scene, kLevels.at(ChosenLevel()), camera);
    BuildStartLine(scene);
    runner.levelGenerator = BuildTrack(scene, runner.object).object;
    // On other levels the runner's tutorial and TutorialObjects handles stay unset.
    if (ChosenLevel() == 0) BuildTutorial(scene, runner, hud);
}

}  // namespace

GameEntry Entry() {
    return {.levels = kLevels.size(),
            .bodyParts = {BodyPart::Torso, BodyPart::LeftLeg, BodyPart::RightLeg},
            .buildScene = BuildScene};
}

}  // namespace trellis::Runner
