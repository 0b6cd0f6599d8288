#include <algorithm>
#include <thread>

#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "online/my_nakama.h"
#include "platform/services.h"
#include "server/test_server.h"

namespace trellis {
namespace {

constexpr float kFrame = 1.F / 60;
constexpr int kFramesPerAsking = 30;
// Between frames, so that the server has the time to misbehave.
constexpr std::chrono::milliseconds kPause{4};

// A frame of a logged-in client that asks for a leaderboard, writes a score and opens its socket twice a
// second while the server misbehaves in the way of the argument. "longest_ms" is the worst frame.
void FrameWhileTheServerMisbehaves(benchmark::State& state) {
    TestServer server;
    platform::ServerSettings settings = server.Settings();
    settings.timeout = std::chrono::seconds(1);
    platform::Services services;
    World world(services);
    const Handle<MyNakama> nakama = world.PersistentRoot().AddChild("Client").Add<MyNakama>(settings);
    while (!nakama->authenticated) {
        world.Step(kFrame);
        std::this_thread::sleep_for(kPause);
    }
    server.SetFault(static_cast<TestServer::Fault>(state.range(0)));

    double longest = 0;
    int frame = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (frame++ % kFramesPerAsking == 0) {
            nakama->GetLB("tennis");
            nakama->SendScore(frame, "tennis");
            nakama->ForceOnline();
        }
        world.Step(kFrame);
        longest = std::max(
            longest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        std::this_thread::sleep_for(kPause);
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = longest;
}
BENCHMARK(FrameWhileTheServerMisbehaves)
    ->DenseRange(static_cast<int>(TestServer::Fault::None), static_cast<int>(TestServer::Fault::Drop))
    ->ArgName("fault")
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
}  // namespace trellis
