#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "platform/body/skeleton.h"
#include "platform/window.h"

namespace trellis::playtest {

struct GameSummary {
    std::string id;
    std::string category;
    int levels = 1;
    bool graded = true;
};

std::vector<GameSummary> ListGames();

struct PlayOptions {
    std::string id;
    int level = 0;
    std::uint32_t seed = 1;
    // "bot", "novice" (the bot with a first-timer's slower body and eyes), "idle", "noise", a motion clip's
    // file, or a video or photo to play as the camera.
    std::string body = "bot";
    // The longest that the play may take. A game with no end gets 120 by default.
    std::optional<float> seconds;
    // The player's height as a share of the picture's; by default that of a player who fills the
    // calibration outline. It scales a simulated body and a motion clip, not a video.
    float playerHeight = platform::Skeleton::kOutlineHeightShare;
    bool persian = false;
    int width = 1280;
    int height = 720;
    // Empty takes no screenshots.
    std::string shotsFolder;
    // Where the body is filmed (plain, dim, backlit, busy or grainy), so that the game sees only what the
    // tracker finds in the pictures; empty hands it the body directly.
    std::string cameraRoom;
};

struct PlayReport {
    bool started = false;
    bool ended = false;
    int score = 0;
    std::optional<int> stars;
    // The player's and the opponent's, in versus mode.
    std::optional<std::pair<int, int>> points;
    // The bot's own, in a game that grades nothing.
    std::string proofOfProgress;
    // The game's own level at the end, in a game that grades nothing but climbs levels.
    std::optional<int> levelShown;
    // Real seconds from the start.
    float seconds = 0;
    // Why a play stopped before its end screen: the player's hand left the game through one of its
    // buttons, or the game waited so long for the player to begin that it never would.
    bool leftGame = false;
    bool waitedForPlayer = false;
    std::vector<std::string> errors;
    int objectsPeak = 0;
    // The number of objects at each second of the play.
    std::vector<int> objectCounts;
    double simMsP99 = 0;
    // Through the camera: how well the tracker found the drawn player over the play.
    std::optional<double> trackedShare;
    std::optional<double> trackedErrorMedian;
};

// Plays one level from start-up to its end screen. A request that makes no sense throws std::runtime_error;
// what goes wrong in the play is in the report.
PlayReport Play(const PlayOptions& options);

// Milliseconds of the median camera frame on its way to the screen, in the order in which they pass.
struct LatencySteps {
    double waitingForWorker = 0;
    double models = 0;
    double handOver = 0;
    double waitingForFrame = 0;
    double drawing = 0;
    double swap = 0;
};

struct LatencyReport {
    double msP50 = 0;
    double msP95 = 0;
    double msMax = 0;
    int frames = 0;
    LatencySteps stepsP50;
    // CPU seconds a second by the wall clock: the models' threads, and the main thread with the
    // rasterizer's.
    double trackerCores = 0;
    double rendererCores = 0;
};

struct BenchReport {
    // Building the scene and drawing it for the first time.
    double loadMs = 0;
    double simMsP99 = 0;
    // Simulating and drawing a frame, by the wall clock.
    double frameMsP50 = 0;
    double frameMsP95 = 0;
    // The same as the mean over all threads' CPU time, which other programs do not disturb.
    double frameCpuMs = 0;
    // The most that a picture drew, each figure on its own.
    int triangles = 0;
    int draws = 0;
    int shadowCasters = 0;
    int shadowTriangles = 0;
    double rssMb = 0;
    // The size at which the last picture's scene was drawn, which a software rasterizer chooses.
    glm::ivec2 sceneSize{0};

    void Count(const Display& display);
    // Drawn in a second by the wall clock, with a camera; none without.
    std::optional<double> framesPerSecond;
    // With a camera: from a frame's arrival to the end of the first swap of a picture drawn from its
    // landmarks, and where that time went.
    std::optional<LatencyReport> latency;
    std::vector<std::string> errors;
};

// Draws frames spread over a minute of the bot's play, at 1280 x 720. With a `camera` (a device or a video)
// the game is played by the person in it instead, every frame drawn in real time at up to 60 a second while
// the tracker runs on its threads.
// Into `window`, which the games of one run share.
BenchReport Bench(platform::Window& window, const std::string& id, int level, const std::string& camera = {});

}  // namespace trellis::playtest
