#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "platform/camera/video_reader.h"
#include "platform/services.h"
#include "support/samples.h"
#include "tracking/module_builder.h"
#include "tracking/motion_module_v2.h"
#include "tracking/source/pose_tracking_solution.h"

namespace trellis {
namespace {

using platform::WallSeconds;

constexpr const char* kVideo = "videos/dance_room.mp4";
constexpr float kFrame = 1.F / 60;
constexpr int kLiveFrames = 480;

bool SkipWithoutSamples(benchmark::State& state) {
    if (!HaveSamples()) state.SkipWithError("TRELLIS_SAMPLES does not name the folder of real samples");
    return !HaveSamples();
}

template <class Work>
double SecondsOf(Work work) {
    const double before = WallSeconds();
    work();
    return WallSeconds() - before;
}

// The two take turns, so that a busy machine slows both alike. The aim is at most 1.3.
void PipelineAgainstBareModel(benchmark::State& state) {
    if (SkipWithoutSamples(state)) return;
    PoseTrackingGraph graph;
    graph.enableSegmentation = false;
    graph.StartRun(platform::CameraClock::Simulated);
    platform::Interpreter bare(graph.RequiredModels()[1]);
    platform::VideoReader reader(SamplePath(kVideo));
    double pipelineSeconds = 0;
    double bareSeconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto frame = std::make_shared<platform::Frame>(reader.Next().value());
        const double seconds = SecondsOf([&] { graph.AddFrame(frame); });
        state.SetIterationTime(seconds);
        pipelineSeconds += seconds;
        bareSeconds += SecondsOf([&] { bare.Invoke(); });
    }
    state.counters["times_bare_model"] = pipelineSeconds / bareSeconds;
}
BENCHMARK(PipelineAgainstBareModel)->Iterations(140)->UseManualTime()->Unit(benchmark::kMillisecond);

class NoGame : public ModuleHost {
    void StartGame() override {}
    void PauseGame() override {}
    void ResumeGame() override {}
    bool IsEnglish() const override { return true; }
    std::string Text(std::string_view /*key*/) const override { return {}; }
};

// The module over a video that plays in real time, stepped 60 times a second. The CPU time is the main
// thread's for one frame, the shown picture included; the aim is under 1 ms. The latency runs from a
// camera frame's arrival to the body points' move; the aim is at most 35 ms.
void LiveTracker(benchmark::State& state) {
    if (SkipWithoutSamples(state)) return;
    platform::Services services;
    services.body = std::make_unique<platform::CameraFeed>(
        std::vector{platform::CameraAt(SamplePath(kVideo))}, platform::CameraClock::Wall);
    World world(services);
    Object& root = BuildMotionModule(world.PersistentRoot(), std::make_unique<NoGame>()).SetActive(true);
    auto& motion = root.Require<MotionModuleV2>();
    motion._skipRecognitionStage = true;
    const auto& tracker = motion._trackingPointsParent->Require<PoseTrackingSolution>();

    std::vector<double> latencies;
    auto due = std::chrono::steady_clock::now();
    for ([[maybe_unused]] auto iteration : state) {
        std::this_thread::sleep_until(due += std::chrono::microseconds(16600));
        const double shownBefore = tracker.ShownFrameSeconds();
        world.Step(kFrame, [&] { services.body->Picture(); });
        if (shownBefore > 0 && tracker.ShownFrameSeconds() != shownBefore) {
            latencies.push_back(1000 * (WallSeconds() - tracker.ShownFrameSeconds()));
        }
    }
    if (latencies.empty()) return state.SkipWithError("No pose arrived");
    std::sort(latencies.begin(), latencies.end());
    state.counters["latency_ms_p50"] = latencies[latencies.size() / 2];
    state.counters["latency_ms_p95"] = latencies[latencies.size() * 95 / 100];
    state.counters["poses"] = static_cast<double>(latencies.size());
}
BENCHMARK(LiveTracker)->Iterations(kLiveFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trellis
