#include <benchmark/benchmark.h>

#include "art/figure/figure.h"
#include "engine/scene/world.h"
#include "platform/services.h"

namespace trellis::art {
namespace {

// Each figure starts or stops running twice a second, so about a third of the time is spent blending.
void DozenFiguresFrame(benchmark::State& state) {
    platform::Services services;
    World world{services};
    std::vector<Handle<Animator>> animators;
    for (int i = 0; i < 12; ++i) {
        Figure& figure = BuildFigure(world.PersistentRoot(), {.look = ReadyLook(i)});
        animators.push_back(figure.While("run", moves::Run()).animator);
    }
    for (auto _ : state) {
        for (const auto& animator : animators) animator->SetBool("run", world.Time().Frame() % 60 < 30);
        world.Step(1.F / 60);
    }
}
BENCHMARK(DozenFiguresFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace trellis::art
