/*
 * Plays a level of a game without a person, either to report how it went or to measure what it
 * costs. A playthrough builds a session with a bot, a body feed or the session's own idle player,
 * goes through the menu and the countdown, then steps frame by frame until the game ends or a
 * limit is met. For pictures the whole playthrough is repeated, with the length of the first pass
 * placing the shots of the second. The benchmark enters a level in the same way but draws it,
 * either now and then under a bot or live with a camera, and gathers times frame by frame into
 * percentiles.
 */
#include "playtest/play.h"

#include <array>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/game_list.h"
#include "engine/core/math.h"
#include "frame/game_controller.h"
#include "frame/hud/hud_canvas.h"
#include "platform/body/clip_feed.h"
#include "platform/camera/camera_feed.h"
#include "platform/camera/camera_texture.h"
#include "playtest/album.h"
#include "playtest/measures.h"
#include "playtest/session.h"
#include "tracking/motion_module_v2.h"
#include "tracking/source/pose_tracking_solution.h"

namespace trellis::playtest {
namespace {

constexpr float kEndlessGameSeconds = 120;
// Of a game that waits for the player's first move: one who has not made it by then never will.
constexpr float kWaitForPlayerSeconds = 60;
// Well past the longest timer.
constexpr float kGradedGameSeconds = 600;
constexpr int kFramesPerSecond = 60;

// When each screen has finished coming in.
constexpr float kPanelSeconds = 1;
constexpr float kCountDownSeconds = 1.3F;
constexpr float kEndScreenSeconds = 4.5F;
// Has to be above 1, since the moments are spread by dividing by one less.
constexpr int kMomentsOfPlay = 6;

constexpr int kBenchFrames = 100;
// One frame in 36 is drawn, so 100 drawn frames span 3,600 steps, a minute at 60 a second.
constexpr int kFramesBetweenDrawn = 36;

// Throws for an unknown game as well as for a level out of range: a game with 5 levels takes 0 to
// 4.
GameSummary RequireGame(const std::string& id, int level) {
    for (const GameSummary& game : ListGames()) {
        if (game.id != id) continue;
        if (level >= 0 && level < game.levels) return game;
        throw std::runtime_error(fmt::format("The levels of {} are 0 to {}", id, game.levels - 1));
    }
    throw std::runtime_error(fmt::format("This build has no game \"{}\"", id));
}

std::unique_ptr<Bot> RequireBot(const std::string& id) {
    std::unique_ptr<Bot> bot = MakeBotFor(id);
    if (!bot) throw std::runtime_error(fmt::format("{} has no bot", id));
    return bot;
}

// The bot, in its own body or the novice's, or another player that the game's bot file offers; else null.
std::unique_ptr<Bot> BotOfBody(const PlayOptions& options) {
    // Both play with the same bot and differ only in the profile that BodyOf gives them. A game
    // without a bot throws here, while an unknown body gives null below.
    if (options.body == "bot" || options.body == "novice") return RequireBot(options.id);
    return MakePlayerFor(options.id, options.body);
}

// Null for a body that is the session's own player.
std::unique_ptr<platform::BodyFeed> OpenFeed(const PlayOptions& options) {
    // The bot made here only answers whether there is one; the run makes its own for the session.
    if (options.body == "idle" || BotOfBody(options)) return nullptr;
    const float size = platform::SizeOfHeightShare(options.playerHeight);
    if (options.body == "noise") return std::make_unique<platform::NoiseFeed>(options.seed, size);
    // A recorded clip is a regular file too, so its ending has to be looked at before the test for
    // files.
    if (options.body.ends_with(".csv")) return std::make_unique<platform::ClipFeed>(options.body, size);
    if (std::filesystem::is_regular_file(options.body)) return platform::SimulatedCamera(options.body);
    throw std::runtime_error(fmt::format("\"{}\" is no kind of body", options.body));
}

platform::BodyProfile BodyOf(const PlayOptions& options) {
    platform::BodyProfile body =
        options.body == "novice" ? platform::NoviceProfile(options.seed) : platform::BodyProfile{};
    // Set after the profile is chosen, so the novice gets the asked height as well.
    body.size = platform::SizeOfHeightShare(options.playerHeight);
    return body;
}

// One pass through a level. It takes the same steps whether or not it takes pictures.
class Run {
public:
    // The members are made in the order of their declaration, so an unknown game, level or body
    // throws before the session is built. Such an error leaves the constructor and is not caught
    // by Go.
    Run(const PlayOptions& options, Album* album, float expectedSeconds)
        : options_(options),
          game_(RequireGame(options.id, options.level)),
          feed_(OpenFeed(options)),
          album_(album),
          expectedSeconds_(expectedSeconds),
          session_({.seed = options.seed,
                    .persian = options.persian,
                    .screen = {options.width, options.height},
                    .body = BodyOf(options),
                    .cameraRoom = options.cameraRoom.empty()
                                      ? std::nullopt
                                      : std::optional(RoomNamed(options.cameraRoom))}) {
        if (std::unique_ptr<Bot> bot = BotOfBody(options)) session_.UseBot(std::move(bot));
    }

    // An error on the way is logged and ends the run, but the report keeps what was filled in so
    // far: a failure before the start leaves started false. The session's errors are gathered
    // last, to take in those of every step.
    PlayReport Go() {
        try {
            Enter();
            PlayOut();
        } catch (const std::runtime_error& error) {
            LogError("{}", error.what());
        }
        report_.errors = session_.Errors();
        return report_;
    }

private:
    void Enter() {
        session_.OpenPanel(options_.id);
        ShootAfter(kPanelSeconds, "panel");
        session_.ChooseLevel(options_.level);
        session_.WaitForScene();
        // Handed over only once the level's scene is there; feed_ is empty from here on.
        if (feed_) session_.UseFeed(std::move(feed_));
        // Stops at the start of the game or after 1.3 seconds, whichever is first, so that the
        // picture falls into the countdown. The rest of it is waited out below.
        session_.PassUntil([&] { return session_.Controller()._gameStarted; }, kCountDownSeconds);
        ShootAfter(0, "countdown");
        session_.WaitForStart();
        report_.started = true;
    }

    void PlayOut() {
        // Asked seconds win over both defaults. The limit is a bound only, as a game that awards
        // its stars earlier ends the loop.
        const float limit =
            options_.seconds.value_or(game_.graded ? kGradedGameSeconds : kEndlessGameSeconds);
        std::vector<double> stepMs;
        // Begun after the start, so the menu and the countdown do not count towards the tracked
        // share.
        if (RoomCamera* camera = session_.Camera()) camera->StartMeasuring();
        float waited = 0;
        for (int frame = 0; report_.seconds < limit && !session_.EndStars(); ++frame) {
            session_.Step();
            // A hand may rest on a button that leaves the game.
            if (!HudCanvas::Instance) {
                // Reading the result needs the HUD, which is gone, so the run returns at once. The
                // percentile and the tracking figures stay unset.
                report_.leftGame = true;
                return;
            }
            // Only an unbroken wait counts: one frame in which the game does not wait sets it back
            // to 0.
            waited = session_.Controller().WaitsForPlayer() ? waited + kFrameSeconds : 0;
            if (waited >= kWaitForPlayerSeconds) {
                report_.waitedForPlayer = true;
                break;
            }
            stepMs.push_back(session_.LastStepCpuMs());
            // Worked out from the frame number instead of summed up, so rounding errors do not
            // pile up: frame 89 gives 90 / 60 = 1.5 seconds.
            report_.seconds = static_cast<float>(frame + 1) / kFramesPerSecond;
            const int objects = session_.GetWorld().ObjectCount();
            report_.objectsPeak = std::max(report_.objectsPeak, objects);
            // One count for each second of play, from frames 0, 60, 120 and so on.
            if (frame % kFramesPerSecond == 0) report_.objectCounts.push_back(objects);
            ShootMomentIfDue();
        }
        report_.simMsP99 = Percentile(std::move(stepMs), 0.99);
        if (const RoomCamera* camera = session_.Camera()) {
            report_.trackedShare = camera->Measure().Share();
            report_.trackedErrorMedian = camera->Measure().ErrorMedian();
        }
        // Read before the end screen is given its time, so the result is that of the moment when
        // play stopped.
        ReadResult();
        if (report_.ended) ShootAfter(kEndScreenSeconds, "end");
    }

    void ReadResult() {
        report_.stars = session_.EndStars();
        // A run cut short by the limit has no stars and so has not ended.
        report_.ended = report_.stars.has_value();
        if (const Bot* bot = session_.CurrentBot()) {
            report_.proofOfProgress = bot->ProofOfProgress(session_.GetWorld());
            report_.levelShown = bot->LevelShown(session_.GetWorld());
        }
        const HudCanvas& hud = session_.Hud();
        report_.score = hud.Score();
        if (session_.Controller().winLoseGame) report_.points = {hud.PlayerPoints(), hud.OpponentPoints()};
    }

    // From just after the start to just before the end.
    void ShootMomentIfDue() {
        // The shares rise in steps of 0.188. For 100 expected seconds the pictures fall due at 2,
        // 20.8, 39.6, 58.4, 77.2 and 96.
        const float share = Lerp(0.02F, 0.96F, static_cast<float>(moments_) / (kMomentsOfPlay - 1));
        // With an expected length of 0, as in the first pass, every moment is due at once and the
        // first six frames use them up, with no album to fill.
        if (moments_ == kMomentsOfPlay || report_.seconds < share * expectedSeconds_) return;
        ++moments_;
        ShootAfter(0, "play");
    }

    // The time passes even without an album. If it did not, the pass with pictures would take
    // other steps than the one that measured its length.
    void ShootAfter(float seconds, std::string_view name) {
        session_.Pass(seconds);
        if (album_) album_->Shoot(session_.GetWorld(), name);
    }

    // Held by reference, so the options have to outlive the run.
    const PlayOptions& options_;
    const GameSummary game_;
    std::unique_ptr<platform::BodyFeed> feed_;
    Album* album_;
    float expectedSeconds_;
    int moments_ = 0;
    Session session_;
    PlayReport report_;
};

}  // namespace

std::vector<GameSummary> ListGames() {
    std::vector<GameSummary> games;
    for (const GameEntry& game : BuiltGames())
        games.push_back({game.id, CategoryId(game.category), game.levels, game.graded});
    return games;
}

// The same seed gives the same play, so a first pass tells how to spread the shots over it.
PlayReport Play(const PlayOptions& options) {
    PlayReport report = Run(options, nullptr, 0).Go();
    if (options.shotsFolder.empty()) return report;
    Album album(options.shotsFolder);
    // The report returned is that of the second pass. Each run is a temporary that is gone at the
    // end of its statement, so the two sessions never exist together.
    report = Run(options, &album, report.seconds).Go();
    album.SaveContactSheet();
    return report;
}

namespace {

// Every frame drawn, paced as a display does, for so long by the wall clock.
constexpr double kCameraBenchMs = 10'000;
constexpr double kDisplayFrameMs = 1000.0 / kFramesPerSecond;

}  // namespace

// Keeps the peak of each figure by itself, so the triangles and the draws may come from different
// frames. The scene's size is simply the latest.
void BenchReport::Count(const Display& display) {
    const Display::Counts drawn = display.SceneCounts();
    triangles = std::max(triangles, drawn.triangles);
    draws = std::max(draws, drawn.draws);
    shadowCasters = std::max(shadowCasters, drawn.shadowCasters);
    shadowTriangles = std::max(shadowTriangles, drawn.shadowTriangles);
    sceneSize = display.SceneSize();
}

namespace {

// Frames drawn now and then over a minute of the bot's play.
void MeasureSampledFrames(Session& session, const std::function<void()>& draw, const Display& display,
                          BenchReport& report) {
    std::vector<double> stepMs;
    std::vector<double> frameMs;
    for (int frame = 0; frame < kBenchFrames * kFramesBetweenDrawn && !session.EndStars(); ++frame) {
        session.Step();
        stepMs.push_back(session.LastStepCpuMs());
        // The cost of the step is noted for every frame, but only frames 0, 36, 72 and so on are
        // drawn and timed as a whole.
        if (frame % kFramesBetweenDrawn != 0) continue;
        const double wall = WallMs();
        const double cpu = ProcessCpuMs();
        draw();
        // CPU time of the step plus wall time of the drawing: a step of 4 ms and a drawing of 9 ms
        // make a frame of 13 ms.
        frameMs.push_back(stepMs.back() + WallMs() - wall);
        // The drawing is counted over all threads of the process, so it can exceed the wall time
        // when several work at once.
        report.frameCpuMs += stepMs.back() + ProcessCpuMs() - cpu;
        report.Count(display);
    }
    // A game that ends before its first frame leaves no samples; the 1 keeps this from dividing by
    // zero.
    report.frameCpuMs /= std::max(1.0, static_cast<double>(frameMs.size()));
    report.simMsP99 = Percentile(stepMs, 0.99);
    report.frameMsP50 = Percentile(frameMs, 0.5);
    report.frameMsP95 = Percentile(frameMs, 0.95);
}

// The landmarks in the picture, and where their time went, in real seconds.
struct Shown {
    GraphTimes times;
    double drawBegan = 0;
    double drawEnded = 0;
};

// Follows each camera frame from its arrival to the end of the first swap of a picture drawn from its
// landmarks, whichever moment of the frame the body points move in.
class LatencyMeter {
public:
    // Before the picture is drawn, and once the frame has ended.
    void Look(const PoseTrackingSolution* tracker, const MotionModuleV2* motion) {
        // Without a new move the body points still come from the landmarks noted earlier.
        if (!tracker || !motion || motion->bodyPointMoves == moves_) return;
        moves_ = motion->bodyPointMoves;
        const GraphTimes& times = tracker->ShownTimes();
        // The arrival time serves as the identity of a camera frame. Times not yet marked as taken
        // are passed over, and a frame already noted keeps its first times.
        if (times.taken > 0 && times.arrived != inBodyPoints_.arrived) inBodyPoints_ = times;
    }

    void DrawBegins() { drawBegan_ = platform::WallSeconds(); }
    void DrawEnds() {
        drawEnded_ = platform::WallSeconds();
        // Several pictures may be drawn from one camera frame, but only the first is measured. An
        // arrival of 0 means that no landmarks have come yet.
        if (inBodyPoints_.arrived > 0 && inBodyPoints_.arrived != counted_) {
            counted_ = inBodyPoints_.arrived;
            pending_ = {inBodyPoints_, drawBegan_, drawEnded_};
        }
    }
    void Swapped() {
        if (!pending_) return;
        const double now = platform::WallSeconds();
        const GraphTimes& times = pending_->times;
        // Each step begins where the one before it ends, so the six add up to the total. Arrival
        // at 10.000, start at 10.004, ready at 10.030, taken at 10.035, drawing from 10.040 to
        // 10.050 and a swap done at 10.052 give 4, 26, 5, 5, 10 and 2 ms, 52 in all.
        totalMs_.push_back(Ms(now - times.arrived));
        steps_[0].push_back(Ms(times.started - times.arrived));
        steps_[1].push_back(Ms(times.ready - times.started));
        steps_[2].push_back(Ms(times.taken - times.ready));
        steps_[3].push_back(Ms(pending_->drawBegan - times.taken));
        steps_[4].push_back(Ms(pending_->drawEnded - pending_->drawBegan));
        steps_[5].push_back(Ms(now - pending_->drawEnded));
        // Cleared so that later swaps of the same landmarks add no samples.
        pending_.reset();
    }

    LatencyReport Report() const {
        // The medians are taken step by step, so unlike the samples they need not add up to the
        // median of the total.
        const auto median = [&](int step) { return Percentile(steps_[step], 0.5); };
        return {.msP50 = Percentile(totalMs_, 0.5),
                .msP95 = Percentile(totalMs_, 0.95),
                .msMax = Percentile(totalMs_, 1),
                .frames = static_cast<int>(totalMs_.size()),
                .stepsP50 = {median(0), median(1), median(2), median(3), median(4), median(5)}};
    }

private:
    static double Ms(double seconds) { return seconds * 1000; }

    // Differs from a count of 0, so the first look is taken even before any move.
    int moves_ = -1;
    GraphTimes inBodyPoints_;
    double counted_ = 0;
    double drawBegan_ = 0;
    double drawEnded_ = 0;
    std::optional<Shown> pending_;
    std::vector<double> totalMs_;
    std::array<std::vector<double>, 6> steps_;
};

// The average number of cores kept busy by the threads whose names are chosen: 15,000 ms of CPU
// time within 10,000 ms make 1.5. A name that was not there before counts with all its time, and
// one that is gone by the end counts for nothing.
double CoresOf(const std::map<std::string, double>& before, const std::map<std::string, double>& after,
               const std::function<bool(const std::string&)>& counts, double wallMs) {
    double ms = 0;
    for (const auto& [name, spent] : after) {
        if (!counts(name)) continue;
        const auto earlier = before.find(name);
        ms += spent - (earlier == before.end() ? 0 : earlier->second);
    }
    return ms / wallMs;
}

// Every frame, in real time, while the camera and the tracker work on their own threads.
void MeasureLiveFrames(Session& session, Display& display, platform::Window& window, BenchReport& report) {
    std::vector<double> stepMs;
    std::vector<double> frameMs;
    LatencyMeter meter;
    const auto look = [&] {
        const MotionModuleV2* motion = MotionModuleV2::Instance.Get();
        meter.Look(motion ? motion->_trackingPointsParent->Get<PoseTrackingSolution>() : nullptr, motion);
    };
    double drawCpuMs = 0;
    const auto draw = [&] {
        // Catches body points that moved earlier in this step, so that they belong to the picture
        // about to be drawn. The look after the step catches those that moved later, which the
        // next picture shows.
        look();
        const double cpu = ThreadCpuMs();
        meter.DrawBegins();
        display.Draw(session.GetWorld());
        meter.DrawEnds();
        drawCpuMs = ThreadCpuMs() - cpu;
    };
    const std::map<std::string, double> threadsAtStart = ThreadCpuMsByName();
    const double cpuAtStart = ProcessCpuMs();
    const double start = WallMs();
    while (WallMs() - start < kCameraBenchMs && !session.EndStars()) {
        const double began = WallMs();
        session.Step(draw);
        look();
        window.Swap();
        // Has to follow the swap directly, as the moment of this call is taken for its end.
        meter.Swapped();
        // The picture is drawn inside the step, so its CPU time on this thread is taken off to
        // leave the simulation alone.
        stepMs.push_back(session.LastStepCpuMs() - drawCpuMs);
        // Covers the step, the drawing and the swap, but not the sleep that follows.
        const double spent = WallMs() - began;
        display.FrameTook(spent);
        frameMs.push_back(spent);
        report.Count(display);
        // A frame of 10 ms sleeps for about 6.67 more; one longer than a display frame goes
        // straight on.
        if (spent < kDisplayFrameMs) {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kDisplayFrameMs - spent));
        }
    }
    const double elapsedMs = WallMs() - start;
    const std::map<std::string, double> threadsAtEnd = ThreadCpuMsByName();
    // The elapsed time includes the sleeps, so 480 frames in 10,000 ms give 48.
    report.framesPerSecond = static_cast<double>(frameMs.size()) * 1000 / elapsedMs;
    // Shares out the CPU time of the whole process, the camera's and the tracker's threads
    // included, over the frames.
    report.frameCpuMs = (ProcessCpuMs() - cpuAtStart) / std::max(1.0, static_cast<double>(frameMs.size()));
    report.simMsP99 = Percentile(stepMs, 0.99);
    report.frameMsP50 = Percentile(frameMs, 0.5);
    report.frameMsP95 = Percentile(frameMs, 0.95);
    report.latency = meter.Report();
    // The latency has to be assigned before this, since the core counts are written into it.
    report.latency->trackerCores = CoresOf(
        threadsAtStart, threadsAtEnd, [](const std::string& name) { return name == "tracker"; }, elapsedMs);
    // The empty name is the main thread, so its simulation work is counted here along with the
    // drawing and the threads of llvmpipe, Mesa's software renderer.
    report.latency->rendererCores = CoresOf(
        threadsAtStart, threadsAtEnd,
        [](const std::string& name) { return name.empty() || name.starts_with("llvmpipe"); }, elapsedMs);
}

}  // namespace

BenchReport Bench(platform::Window& shown, const std::string& id, int level, const std::string& camera) {
    // Called only for its throw on an unknown game or level, before a display and a session are
    // made.
    RequireGame(id, level);
    Display display;
    Session session;
    const auto draw = [&] {
        display.Draw(session.GetWorld());
        // Waits for the drawing to be done, so that the wall time around this call holds all of
        // it.
        display.Finish();
    };
    session.UseBot(RequireBot(id));
    session.OpenPanel(id);
    session.ChooseLevel(level);
    // A first picture before the wait for the scene keeps the cost of drawing for the first time
    // out of the load time.
    draw();
    session.WaitForScene();

    BenchReport report;
    const double loadedAt = WallMs();
    draw();
    // The last step of the wait for the scene, by CPU time, and the first picture after it, by
    // wall time.
    report.loadMs = session.LastStepCpuMs() + WallMs() - loadedAt;
    session.WaitForStart();

    if (camera.empty()) {
        MeasureSampledFrames(session, draw, display, report);
    } else {
        // The bot gives way to the camera only now, so the menu and the countdown never depend on
        // who stands before it.
        session.UseBot(nullptr);
        session.UseFeed(std::make_unique<platform::CameraFeed>(std::vector{platform::CameraAt(camera)},
                                                               platform::CameraClock::Wall));
        MeasureLiveFrames(session, display, shown, report);
    }
    // Read while the session and the display still exist, so their memory is included.
    report.rssMb = ResidentMb();
    report.errors = session.Errors();
    return report;
}

}  // namespace trellis::playtest
