/*
 * Surrounds a scene with a wide plain, two rings of scenery, drifting clouds, and either stars or
 * hot air balloons. AddHorizon lays everything out at a fixed size under one object, whose scale
 * fits it to the radius asked for. The parts draw from the same random generator in turn, so a
 * change in how many numbers one part draws alters the parts after it.
 */
#include "art/buildings.h"
#include "art/curves.h"
#include "art/motion.h"
#include "art/scatter.h"
#include "art/shapes.h"

namespace trellis::art {
namespace {

/// The horizon is laid out for this inner radius and then scaled to the one that is asked for.
constexpr float kRadius = 70;
constexpr float kPlainRadius = 330;
// At this rate the clouds take 360 / 0.25 = 1440 seconds, or 24 minutes, to go round.
constexpr float kCloudDegreesPerSecond = 0.25f;
const ModelOptions kFar{.material = {.emission = 0.3f}, .castsShadow = false};

// Swapping the circle's coordinates makes bearing 0 point to +z and 90 to +x.
Vec3 AtBearing(float degrees, float distance, float height = 0) {
    const Vec2 way = shapes::OnCircle(degrees);
    return {way.y * distance, height, way.x * distance};
}

void AddPlain(Object& horizon, const ThemeLook& look, float scale) {
    MeshBuilder b;
    // Dividing by the scale cancels the scaling of the horizon object, so the plain keeps its
    // level whatever the radius. A sea lies at three times the ground level.
    const float level = (look.sea ? 3 : 1) * kGroundLevel / scale;
    // Rings keep the triangles small enough for depth and haze to stay exact.
    b.Sides(16).Lathe({0, level, 0}, {{kPlainRadius, 0}, {120, 0}, {40, 0}, {12, 0}, {0, 0}},
                      look.sea ? kDeepSea : look.ground);
    AddModel(horizon, "Plain", b, {.castsShadow = false});
}

struct Range {
    int count;
    float distance;
    float radius;
    float height;
};

void AddRange(Object& horizon, const std::vector<Scenery>& kinds, Range range, Rng& rng, bool openRoad) {
    Chunks chunks(range.distance * 0.45f);
    for (int i = 0; i < range.count; ++i) {
        // Each item keeps to the middle of its own slot. With 22 items a slot is about 16.4
        // degrees, and neighbours stay at least 0.4 of that, some 6.5 degrees, apart.
        const float bearing = 360 * (i + rng.Range(0.2f, 0.8f)) / range.count;
        const Vec3 at = AtBearing(bearing, range.distance * rng.Range(1.f, 1.25f), -0.2f);
        const float radius = range.radius * rng.Range(0.8f, 1.2f);
        // Keeps the z axis clear both ahead and behind: with a radius of 27, an item at x = 20 is
        // dropped and one at x = 30 stays. A dropped item skips its remaining random draws, so
        // later ones come out differently.
        if (openRoad && std::abs(at.x) < radius) continue;
        AddScenery(chunks.At(at), kinds,
                   {.at = at,
                    .turn = {0, rng.Range(0.f, 360.f), 0},
                    .stretch = {radius, range.height * rng.Range(0.6f, 1.3f), radius},
                    .sides = 12},
                   rng);
    }
    chunks.AddTo(horizon, "Range", kFar);
}

void AddClouds(Object& horizon, const ThemeLook& look, Rng& rng) {
    constexpr int kClouds = 15;
    Object& clouds = horizon.AddChild("Clouds");
    clouds.Add<Spin>(Vec3(0, kCloudDegreesPerSecond, 0));
    MeshBuilder b;
    b.Polygon({}, CloudOutline(), look.clouds);
    // One mesh serves all the clouds; scale and turn make them differ.
    const MeshPtr cloud = b.Build();
    for (int i = 0; i < kClouds; ++i) {
        // The clouds stand in three tiers, from 26, 43 and 60 upwards. Every other one is turned
        // by 180 degrees and shows its back, which is why the material has to be double-sided.
        const float bearing = 360 * (i + rng.Range(0.f, 0.6f)) / kClouds;
        AddModel(
            clouds, "Cloud", cloud,
            {.at = AtBearing(bearing, rng.Range(190.f, 230.f), 26.f + 17 * (i % 3) + rng.Range(0.f, 8.f)),
             .turn = {0, bearing + 180 * (i % 2), 0},
             .scale = rng.Range(7.f, 13.f),
             .material = {.unlit = true, .doubleSided = true, .haze = false}});
    }
}

void AddHotAirBalloons(Object& horizon, Rng& rng) {
    constexpr std::array kBearings{-31.f, 3.f, 34.f, 75.f, 150.f, 215.f, 280.f};
    // Each balloon needs a builder of its own because it moves separately.
    for (unsigned i = 0; i < kBearings.size(); ++i) {
        MeshBuilder b;
        AddHotAirBalloon(b, {}, PlayColor(i * 5));
        const Vec3 at =
            AtBearing(kBearings[i] + rng.Range(-3.f, 3.f), rng.Range(90.f, 115.f), rng.Range(15.f, 24.f));
        AddModel(
            horizon, "Balloon", b,
            {.at = at, .scale = 0.75f, .material = {.emission = 0.35f, .haze = false}, .castsShadow = false})
            .Add<Bob>(Vec3(2, 1.5f, 0), rng.Range(12.f, 18.f), rng.Value());
    }
}

void AddNightSky(Object& horizon, Rng& rng) {
    constexpr int kStars = 200;
    constexpr float kDistance = 300;
    MeshBuilder b;
    for (int i = 0; i < kStars; ++i) {
        // A negative turn about x tips +z upwards, so stars stand 7 to 50 degrees high, 1.8
        // degrees apart in bearing. The turn applies while `way` is in scope.
        const auto way = b.Push({.turn = {-rng.Range(7.f, 50.f), 360.f * i / kStars, 0}});
        const float size = rng.Range(0.6f, 1.8f);
        b.Polygon({0, 0, kDistance}, StarOutline(size, size * 0.35f, 4), i % 3 ? kWhite : kYellowLight);
    }
    const auto way = b.Push({.turn = {-14, -3, 0}, .sides = 24});
    // Five units nearer than the stars, so that it covers those behind it.
    b.Glow({0, 0, kDistance - 5}, Vec2(12), kWhite, kPaleLemon);
    AddModel(horizon, "Stars", b, {.material = {.unlit = true, .haze = false}});
}

}  // namespace

Object& AddHorizon(Object& parent, const ThemeLook& look, float radius, Rng& rng, bool openRoad) {
    // A radius of 140 gives a scale of 2, which puts the nearest hills at 200.
    Object& horizon = parent.AddChild("Horizon").SetLocalScale(radius / kRadius);
    AddPlain(horizon, look, radius / kRadius);
    AddRange(horizon, look.hills, {.count = 22, .distance = 100, .radius = 27, .height = 12}, rng, openRoad);
    AddRange(horizon, look.peaks, {.count = look.sea ? 9 : 22, .distance = 200, .radius = 50, .height = 42},
             rng, false);
    AddClouds(horizon, look, rng);
    if (look.night) {
        AddNightSky(horizon, rng);
    } else {
        AddHotAirBalloons(horizon, rng);
    }
    return horizon;
}

}  // namespace trellis::art
