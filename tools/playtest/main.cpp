/*
 * The command line of the playtest tool. Main binds the options of every subcommand to its own
 * local variables, and the callback of the chosen one runs within the parse. Results go to
 * standard output as one JSON object a line, messages for people to standard error. A callback
 * reports failure by clearing a shared flag or by throwing, and either way the process exits with
 * a failure status.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "playtest/album.h"
#include "playtest/online.h"
#include "playtest/play.h"
#include "playtest/room_shots.h"
#include "playtest/tour.h"
#include "playtest/track.h"

namespace trellis::playtest {
namespace {

using Json = nlohmann::ordered_json;

// Limits for either side of a picture given with --size.
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

double Rounded(double value) {
    return std::round(value * 100) / 100;
}

double Thousandths(double value) {
    return std::round(value * 1000) / 1000;
}

void Print(const Json& line) {
    // An indent of -1 keeps the object on one line. Text that is not valid UTF-8 gets replacement
    // characters, where the default handler would throw.
    fmt::print("{}\n", line.dump(-1, ' ', false, Json::error_handler_t::replace));
    // Without the flush, a program reading through a pipe would see lines late and in bursts.
    std::fflush(stdout);
}

// Each once, since a fault in a component repeats on every frame. True if there were none.
bool PrintErrors(const std::vector<std::string>& errors) {
    // The set also sorts, so messages come in alphabetical order, not as they happened. The
    // "errors" numbers in the JSON count the repeats and may be larger than the number of lines
    // here.
    for (const std::string& error : std::set(errors.begin(), errors.end())) fmt::print(stderr, "{}\n", error);
    return errors.empty();
}

bool RunList() {
    for (const GameSummary& game : ListGames()) {
        Print(
            {{"id", game.id}, {"category", game.category}, {"levels", game.levels}, {"graded", game.graded}});
    }
    return true;
}

// Succeeds if the game raised no errors. Losing, leaving the game or waiting for the player is
// reported but does not fail the command.
bool RunPlay(const PlayOptions& options) {
    const PlayReport report = Play(options);
    Json line{{"id", options.id},
              {"level", options.level},
              {"started", report.started},
              {"ended", report.ended},
              {"score", report.score},
              {"stars", report.stars ? Json(*report.stars) : Json()},
              {"seconds", Rounded(report.seconds)},
              {"errors", report.errors.size()},
              {"objects_peak", report.objectsPeak},
              {"sim_ms_p99", Rounded(report.simMsP99)}};
    if (report.points) line["points"] = *report.points;
    if (!report.proofOfProgress.empty()) line["progress"] = report.proofOfProgress;
    if (report.levelShown) line["level_shown"] = *report.levelShown;
    if (report.trackedShare) line["tracked_share"] = Thousandths(*report.trackedShare);
    if (report.trackedErrorMedian) {
        line["tracked_error_median"] = Thousandths(*report.trackedErrorMedian);
    }
    if (report.leftGame) line["left_game"] = true;
    if (report.waitedForPlayer) line["waited_for_player"] = true;
    Print(line);
    if (report.leftGame) fmt::print(stderr, "The player left the game after {} s\n", Rounded(report.seconds));
    if (report.waitedForPlayer) {
        fmt::print(stderr, "The game waited for the player to begin until {} s, and stopped there\n",
                   Rounded(report.seconds));
    }
    return PrintErrors(report.errors);
}

void PrintTracked(const TrackedFrame& frame) {
    // Stays null when the frame has no points, which sets it apart from a list of [x, y] pairs.
    Json points;
    if (frame.points) {
        for (const glm::vec2& point : *frame.points) points.push_back({Rounded(point.x), Rounded(point.y)});
    }
    Print({{"points", points}, {"ms", Rounded(frame.ms)}});
}

bool RunBench(platform::Window& window, const std::string& id, int level, const std::string& camera) {
    const BenchReport report = Bench(window, id, level, camera);
    Json line{{"id", id},
              {"load_ms", Rounded(report.loadMs)},
              {"sim_ms_p99", Rounded(report.simMsP99)},
              {"frame_ms_p50", Rounded(report.frameMsP50)},
              {"frame_ms_p95", Rounded(report.frameMsP95)},
              {"frame_cpu_ms", Rounded(report.frameCpuMs)},
              {"triangles", report.triangles},
              {"draws", report.draws},
              {"shadow_casters", report.shadowCasters},
              {"shadow_triangles", report.shadowTriangles},
              {"scene_size", {report.sceneSize.x, report.sceneSize.y}},
              {"rss_mb", Rounded(report.rssMb)}};
    if (report.framesPerSecond) line["fps"] = Rounded(*report.framesPerSecond);
    // The latency keys appear only when the report carries a latency measurement, so readers must
    // not count on them.
    if (const std::optional<LatencyReport>& latency = report.latency) {
        line["latency_ms_p50"] = Rounded(latency->msP50);
        line["latency_ms_p95"] = Rounded(latency->msP95);
        line["latency_ms_max"] = Rounded(latency->msMax);
        line["latency_frames"] = latency->frames;
        const LatencySteps& steps = latency->stepsP50;
        line["latency_steps_ms_p50"] = {{"waiting_for_worker", Rounded(steps.waitingForWorker)},
                                        {"models", Rounded(steps.models)},
                                        {"hand_over", Rounded(steps.handOver)},
                                        {"waiting_for_frame", Rounded(steps.waitingForFrame)},
                                        {"drawing", Rounded(steps.drawing)},
                                        {"swap", Rounded(steps.swap)}};
        line["tracker_cores"] = Rounded(latency->trackerCores);
        line["renderer_cores"] = Rounded(latency->rendererCores);
    }
    Print(line);
    return PrintErrors(report.errors);
}

bool RunAllBenches(platform::Window& window, const std::string& camera) {
    bool clean = true;
    // The &= does not short-circuit, so the remaining games are still measured after one has
    // failed. Every game runs at level 0 in the same window.
    for (const GameSummary& game : ListGames()) clean &= RunBench(window, game.id, 0, camera);
    return clean;
}

bool RunOnline(const OnlineOptions& options) {
    const OnlineReport report = TryServer(platform::ServerSettings::Load(), options);
    // Starts as an array so that an empty board prints as [] and not as null.
    Json rows = Json::array();
    for (const BoardRow& row : report.rows) {
        rows.push_back({{"rank", row.rank}, {"name", row.name}, {"score", row.score}, {"own", row.own}});
    }
    Print({{"authenticated", report.authenticated},
           {"username", report.username},
           {"rows", rows},
           {"info", report.info.empty() ? Json() : Json(report.info)},
           {"errors", report.errors.size()}});
    if (!report.authenticated) fmt::print(stderr, "The login failed: check the server's address and key\n");
    if (!report.failure.empty()) fmt::print(stderr, "{}\n", report.failure);
    // PrintErrors comes first because && would skip it, and its messages, after a failed login.
    return PrintErrors(report.errors) && report.authenticated && report.failure.empty();
}

void AddOnlineOptions(CLI::App& command, OnlineOptions& options) {
    command.add_option("--name", options.name, "Choose this user name");
    // Runs during the parse, after this function has returned. It writes to the caller's options,
    // which must therefore outlive the parse. "forest:120" arrives here already split at the
    // colon.
    const auto setScore = [&](const std::pair<std::string, int>& score) { options.score = score; };
    command.add_option_function<std::pair<std::string, int>>("--score", setScore, "Send a best score")
        ->type_name("ID:N")
        ->delimiter(':');
    command.add_option("--board", options.board, "Open this game's leaderboard")->type_name("ID");
    command.add_option("--device", options.device, "Log in as this device, not as a new one")
        ->type_name("ID");
    command.add_flag("--persian", options.persian, "Show the menu in Persian");
    command.add_option("--shots", options.shotsFolder, "Save a screenshot of each answer the menu shows")
        ->type_name("DIR");
}

// Sets both sides from one value, such as 1280x720. The width and height passed in keep their
// defaults when the option is absent, and they must still exist when the parser runs.
void AddSizeOption(CLI::App& command, int& width, int& height, const std::string& description) {
    const auto setSize = [&](const std::pair<int, int>& size) { std::tie(width, height) = size; };
    command.add_option_function<std::pair<int, int>>("--size", setSize, description)
        ->type_name("WxH")
        ->delimiter('x')
        ->check(CLI::Range(kSmallestSide, kLargestSide).description(""));
}

void AddScreenOptions(CLI::App& command, bool& persian, int& width, int& height) {
    command.add_flag("--persian", persian, "Play in Persian");
    AddSizeOption(command, width, height, "Of the screen");
}

// Binds straight to the fields of the options, so whatever they hold beforehand is the default.
void AddPlayOptions(CLI::App& command, PlayOptions& options) {
    command.add_option("id", options.id, "The game")->required();
    command.add_option("--level", options.level, "From 0");
    command.add_option("--seed", options.seed, "Of the game's draws and the body's jitter");
    command.add_option("--body", options.body, "Who plays; a file loops")
        ->type_name("bot|novice|idle|noise|FILE.csv|VIDEO");
    command.add_option("--seconds", options.seconds, "Stop after so much play")->check(CLI::PositiveNumber);
    command
        .add_option("--player-height", options.playerHeight,
                    "The player's height as a share of the picture's; 0.55 a child standing where an adult "
                    "would, 0.4 an adult far away")
        ->check(CLI::Range(0.1F, 1.2F))
        ->capture_default_str();
    AddScreenOptions(command, options.persian, options.width, options.height);
    command.add_option("--shots", options.shotsFolder, "Save screenshots and a contact sheet")
        ->type_name("DIR");
    command.add_option("--camera-room", options.cameraRoom, "Film the body in a room for the tracker")
        ->type_name("plain|dim|backlit|busy|grainy");
}

int Main(int argc, char** argv) {
    // Stays true for commands that do not set it, such as track, room and collage, which can fail
    // only by throwing.
    bool clean = true;
    // Shared by play and bench. That is sound because exactly one subcommand is required, so they
    // do not both fill it.
    PlayOptions options;
    CLI::App parser("Plays Trellis Play without a display, and prints one JSON object a line.");
    parser.require_subcommand(1);
    parser.add_subcommand("list", "List the games")->callback([&] { clean = RunList(); });
    // The callback is set before the options are added, which is fine: it runs once they have been
    // parsed and reads their final values.
    AddPlayOptions(
        *parser.add_subcommand("play", "Play a level")->callback([&] { clean = RunPlay(options); }), options);

    std::string file;
    CLI::App* track = parser.add_subcommand("track", "Find the landmarks in each frame of a photo or video");
    track->add_option("file", file, "The photo or video")->required();
    // PrintTracked is handed over as the receiver of frames, so results are printed as they come
    // and not gathered first.
    track->callback([&] { Track(file, PrintTracked); });

    std::string roomName;
    float roomHeight = platform::Skeleton::kOutlineHeightShare;
    std::string roomShots;
    CLI::App* room = parser.add_subcommand("room", "Draw a player in a room and see what the tracker finds");
    room->add_option("room", roomName, "plain, dim, backlit, busy or grainy")->required();
    room->add_option("--player-height", roomHeight, "The player's height as a share of the picture's")
        ->check(CLI::Range(0.1F, 1.2F));
    room->add_option("--shots", roomShots, "Save each pose with the drawn and the found points")
        ->type_name("DIR");
    room->callback([&] {
        const RoomShotsReport report = ShootRoom(RoomNamed(roomName), roomHeight, roomShots);
        Json poses;
        // Keys the share by the pose's name. With no poses in the report, the value stays null.
        for (const auto& [pose, share] : report.poses) poses[pose] = Thousandths(share);
        Print({{"room", roomName},
               {"tracked_share", Thousandths(report.trackedShare)},
               {"tracked_error_median", Thousandths(report.trackedErrorMedian)},
               {"poses", poses}});
    });

    CLI::App* bench = parser.add_subcommand("bench", "Measure a game, or all, while the bot plays");
    CLI::Option* id = bench->add_option("id", options.id, "The game");
    // A level without an id is refused, since measuring all games uses level 0 and would ignore
    // it.
    bench->add_option("--level", options.level, "From 0")->needs(id);
    std::string camera;
    bench
        ->add_option("--camera", camera,
                     "Play it with the person in a video, or before a camera, in real time")
        ->type_name("DEVICE|VIDEO");
    bool window = false;
    bench->add_flag("--window", window, "Draw into a window of the display rather than offscreen");
    bench->callback([&] {
        // Created inside the callback, so the other commands do not open this window. It lives
        // until the last game has been measured.
        platform::Window shown({.offscreen = !window});
        // No id means all games.
        clean = options.id.empty() ? RunAllBenches(shown, camera)
                                   : RunBench(shown, options.id, options.level, camera);
    });

    TourOptions tour;
    CLI::App* tourCommand = parser.add_subcommand(
        "tour", "Screenshots of every menu page and pop-up, the HUD and the end screen");
    AddScreenOptions(*tourCommand, tour.persian, tour.width, tour.height);
    tourCommand->add_option("--shots", tour.shotsFolder, "Where to save them")->type_name("DIR")->required();
    tourCommand->callback([&] { clean = PrintErrors(Tour(tour)); });

    std::string collageFile;
    std::vector<std::filesystem::path> pictures;
    // Used unless --columns or --size replaces them. SaveCollage throws if the cells would come
    // out smaller than one pixel.
    int columns = 9, collageWidth = 2196, collageHeight = 417;
    CLI::App* collage = parser.add_subcommand(
        "collage", "Put screenshots side by side in one picture, such as docs/games.jpg");
    collage->add_option("file", collageFile, "A JPEG, or a PNG")->required();
    collage->add_option("pictures", pictures, "PNG or JPEG files, row by row")
        ->required()
        ->check(CLI::ExistingFile);
    collage->add_option("--columns", columns, "Pictures a row")->check(CLI::Range(1, 100));
    AddSizeOption(*collage, collageWidth, collageHeight, "Of the collage");
    collage->callback([&] { SaveCollage(pictures, columns, collageWidth, collageHeight, collageFile); });

    OnlineOptions steps;
    CLI::App* online = parser.add_subcommand("online", "Try the game server through the client and the menu");
    AddOnlineOptions(*online->callback([&] { clean = RunOnline(steps); }), steps);

    // Runs the chosen callback. The macro catches the parser's own errors, and the request for
    // help, prints the message and returns the exit code from Main. Other exceptions pass through
    // to main.
    CLI11_PARSE(parser, argc, argv);
    return clean ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace trellis::playtest

int main(int argc, char** argv) {
    // Without this, a picture that cannot be read, for instance, would end the program through
    // std::terminate instead of with a message and a failure status.
    try {
        return trellis::playtest::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
