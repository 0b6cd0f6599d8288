/*
 * Steps particle systems and trails through simulated frames and checks how many particles live,
 * how far their bounds reach and when the owning object goes away. Time moves only through Frames
 * and Pass, so each check sees the state that the last step left.
 */
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "support/world_test.h"

namespace trellis {
namespace {

using EffectsTest = WorldTest;

TEST_F(EffectsTest, ABurstFliesFromWhereItWasPutThenRemovesItselfAndLeavesTheRulesAlone) {
    // A copy of the generator taken before the burst exists; equal next draws at the end show that
    // the particles took nothing from the world's random numbers.
    Rng untouched = world.Random();
    const Handle<Object> burst = root.Instantiate([](Object& object) {
        object.Add<ParticleSystem>(ParticleOptions{.burst = 20,
                                                   .destroyWhenDone = true,
                                                   .shape = EmitShape::Cone,
                                                   .direction = kRight,
                                                   .spread = 0,
                                                   .lifetime = 1.5F,
                                                   .speed = 3,
                                                   .gravity = {0, -4, 0}});
    });
    burst->SetPosition({10, 0, 0});
    Frames(1);
    // Moving the emitter must not drag its particles along: after a second they centre on 10 + 3 *
    // 1 = 13 across and -4 * 1 / 2 = -2 in height.
    burst->SetPosition({-50, 0, 0});
    Pass(1);
    EXPECT_EQ(burst->Require<ParticleSystem>().ParticleCount(), 20);
    EXPECT_THAT(burst->Require<ParticleSystem>().WorldBounds().Center(), IsNear(Vec3(13, -2, 0), 0.01F));
    Pass(0.6F);
    EXPECT_FALSE(burst);
    EXPECT_EQ(world.Random().Next(), untouched.Next());
}

TEST_F(EffectsTest, AStreamKeepsItsRateUntilItIsStopped) {
    auto& stream =
        root.Add<ParticleSystem>(ParticleOptions{.rate = 40, .loop = true, .prewarm = true, .lifetime = 2});
    for (const float seconds : {0.05F, 5.0F}) {
        Pass(seconds);
        // Forty a second that live two seconds make 80, and prewarming must give that number after
        // 0.05 seconds too.
        EXPECT_NEAR(stream.ParticleCount(), 80, 3);
    }
    stream.Stop();
    Pass(2.1F);
    EXPECT_FALSE(stream.IsPlaying());
}

TEST_F(EffectsTest, ATrailIsAsLongAsItsTimeAndAnAbandonedOneRemovesItself) {
    const Handle<Object> tyre = root.AddChild("Tyre");
    auto& trail =
        tyre->Add<TrailRenderer>(TrailOptions{.time = 0.5F, .startWidth = 0.01F, .destroyWhenFaded = true});
    for (int frame = 0; frame < 120; ++frame) {
        tyre->Translate(kRight * 6.0F * kFrame);
        Frames(1);
    }
    EXPECT_NEAR(trail.WorldBounds().Size().x, 3, 0.15F);
    Pass(0.6F);
    EXPECT_FALSE(tyre);
}

}  // namespace
}  // namespace trellis
