/*
 * Times World::Step without drawing, for a crowd of moving objects and for one ball among still
 * colliders. Both benchmarks fill a world on the same grid and hand it to RunFrames, which lets it
 * settle before it measures. Drifter loads the transforms; Jumper loads the physics and the
 * sequences.
 */
#include <benchmark/benchmark.h>

#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "platform/services.h"

namespace trellis {
namespace {

constexpr float kFrame = 1.F / 60;
// Two seconds, by which time the longest first wait of a Jumper is over and the bodies are spread
// between jumping and lying still.
constexpr int kWarmUpFrames = 120;

class Drifter : public Component {
public:
    void OnUpdate() override {
        object.Rotate({0, 90 * Time().Delta(), 0}).Translate(kForward * Time().Delta());
        // Asks for the matrix and keeps the compiler from dropping the result, so that its cost is
        // in each frame.
        benchmark::DoNotOptimize(object.WorldMatrix());
    }
};

// Keeps its body moving: it jumps, lands, and lies among its neighbours for a while.
class Jumper : public Component, public ContactListener {
public:
    void OnStart() override { Run(Jump()); }

private:
    // Never returns; it gives way to the frame at each co_await, without which the loop would hang
    // the world.
    Sequence Jump() {
        for (;;) {
            co_await Seconds(Random().Range(0.5F, 2.F));
            // Grows with the distance from the origin, so that the bodies don't wander off the
            // floor: at x = 20 the push is -1 along x, beside the 4 upwards.
            const Vec3 homewards = -object.Position() * 0.05F;
            object.Require<Rigidbody>().AddForce(homewards + kUp * 4.F, ForceMode::Impulse);
        }
    }
};

Vec3 GridPoint(int index, float height) {
    // Rows of 20, two units apart; the integer division picks the row. Index 25 gives x = 5 * 2 -
    // 20 = -10 and z = 1 * 2 - 10 = -8.
    return {index % 20 * 2 - 20, height, index / 20 * 2 - 10};
}

void RunFrames(benchmark::State& state, World& world) {
    for (int i = 0; i < kWarmUpFrames; ++i) world.Step(kFrame);
    for (auto _ : state) world.Step(kFrame);
}

// 2,000 moving objects, 200 of them bodies with a sequence each. The budget is 2 ms.
void BusyFrame(benchmark::State& state) {
    platform::Services services;
    World world(services);
    Object& root = world.PersistentRoot();
    root.AddChild("Floor").Add<BoxCollider>(Vec3(500, 1, 500));
    // Sits amid the bodies' grid, so that bodies pass in and out of a trigger as well.
    root.AddChild("Zone").Add<BoxCollider>(Vec3(10)).isTrigger = true;
    for (int i = 0; i < 1800; ++i) root.AddChild("Drifter", GridPoint(i, 20)).Add<Drifter>();
    for (int i = 0; i < 200; ++i) {
        Object& body = root.AddChild("Body", GridPoint(i, 2));
        if (i % 2 == 0) body.Add<BoxCollider>();
        if (i % 2 == 1) body.Add<SphereCollider>();
        body.Add<Rigidbody>();
        body.Add<Jumper>();
    }
    RunFrames(state, world);
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

// One ball among this many colliders that never move.
void FrameWithScenery(benchmark::State& state) {
    platform::Services services;
    World world(services);
    Object& root = world.PersistentRoot();
    for (int i = 0; i < state.range(); ++i) root.AddChild("Block", GridPoint(i, 0)).Add<BoxCollider>();
    // Above the first block, which exists at either count, so that the ball has the same landing
    // in both runs.
    Object& ball = root.AddChild("Ball", GridPoint(0, 2));
    ball.Add<SphereCollider>();
    ball.Add<Rigidbody>();
    RunFrames(state, world);
}
// The difference between the two results is what 499 more still colliders cost.
BENCHMARK(FrameWithScenery)->Arg(1)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace trellis
