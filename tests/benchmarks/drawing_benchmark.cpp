/*
 * Times whole frames of a fixed kind of scene, simulated and drawn to an offscreen display.
 * BuildScene fills the world once; after that each iteration steps the world, which draws through
 * the callback, and then finishes the display. One frame is run before the timing starts.
 */
#include <benchmark/benchmark.h>

#include "art/mesh_builder.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "platform/services.h"
#include "support/screenshot.h"

namespace trellis {
namespace {

// About 30,000 triangles in 240 shadow-casting meshes, on a ground that fills two thirds of the picture.
void BuildScene(Object& scene) {
    scene.Add<Environment>(40.0F);
    scene.AddChild("Camera", {0, 7, -14}).SetLocalEuler({14, 0, 0}).Add<Camera>();
    scene.Add<MeshRenderer>(art::MeshBuilder().Quad({}, {600, 600}, art::kGrass).Build()).castShadows = false;
    // One mesh shared by the 240 toys, so the scene weighs on the number of draws and not on the
    // number of meshes.
    const MeshPtr toy = art::MeshBuilder().Sphere({0, 1, 0}, 0.6F, art::kRed).Build();
    Rng random;
    for (int i = 0; i < 240; ++i) {
        const Vec3 position{random.Range(-14.F, 14.F), random.Range(0.F, 2.F), random.Range(0.F, 40.F)};
        scene.AddChild("Toy", position).Add<MeshRenderer>(toy);
    }
    // Prewarmed, so that the early frames carry as many particles as the later ones.
    scene.Add<ParticleSystem>(ParticleOptions{.rate = 200, .loop = true, .prewarm = true});
}

void DrawFrame(benchmark::State& state) {
    OffscreenDisplay screen;
    platform::Services services;
    World world(services);
    world.PersistentRoot().Instantiate(BuildScene);
    const auto frame = [&] {
        world.Step(1.F / 60, [&] { screen.display.Draw(world); });
        // Part of the timed frame, so that drawing still under way is charged to the frame that
        // asked for it.
        screen.display.Finish();
    };
    frame();  // Compiles the shaders.
    while (state.KeepRunning()) frame();
    state.counters["triangles"] = screen.display.Triangles();
}
// Counts the CPU time of the whole process, work on other threads included, while the wall clock
// decides how many iterations are run.
BENCHMARK(DrawFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace trellis
