/*
 * Lays out what the bird flies over, past and through. BuildFlyway adds the land, then balloons
 * and clouds in zones: long trigger boxes set end to end, which can be brought round again so that
 * a few of them serve an endless flight. Looming hides the moment when scenery reappears far
 * ahead. RingTemplate prepares the meshes of a ring once and returns the template that assembles
 * one; when its PickupSphere reports that it has vanished, ShowVanishing plays the effect for a
 * catch or a miss.
 */
#include "games/riding/sky_flight/flyway.h"

#include "art/buildings.h"
#include "art/effects.h"
#include "art/equipment.h"
#include "art/landscape.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/nature.h"
#include "art/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "frame/hud/hud_room.h"
#include "games/riding/sky_flight/pickup_sphere.h"
#include "games/riding/sky_flight/zones.h"

namespace trellis::SkyFlight {
namespace {

using namespace art;

// The scale shared by the land and the balloons, so that they keep their proportions to each
// other.
constexpr float kMetre = 0.6F;
constexpr float kGroundY = -17;
// Sizes the hoop, its trigger box and the effects of its vanishing together.
constexpr float kRingRadius = 1.9F;
// Wider than a bird can stray in one flight.
constexpr float kZoneWidth = 4000;
// The length of a tile is the lap divided by this count, so the tiles fill exactly one lap
// whatever the number. The cloud packs work the same way.
constexpr int kTiles = 4;
constexpr int kCloudPacks = 6;
// Scenery stands this far behind the middle of its zone, so that it is out of sight when it is moved.
constexpr float kZoneLead = 15;

// Shrinks its model to nothing in the distance, so that scenery which is brought round does not pop in.
class Looming : public Component {
public:
    Looming(Object& viewer, Object& model) : viewer_(viewer), model_(model) {}

    void OnLateUpdate() override {
        // The far limit comes first, so size grows as the viewer nears: 0 at 140, 0.5 at 120 and 1
        // at 100.
        const float size = InverseLerp(kFar, kNear, glm::distance(viewer_->Position(), object.Position()));
        // Switches off the model, not the object that carries this component, which has to go on
        // updating to bring the model back.
        model_.SetActive(size > 0);
        if (size > 0) object.SetLocalScale(size);
    }

private:
    static constexpr float kFar = 140;
    static constexpr float kNear = 100;

    Handle<Object> viewer_;
    Object& model_;
};

// Returns the model rather than the spot. Looming scales the spot, so what callers add to the
// model, and the model's own scale, are not overwritten.
Object& AddDrifter(Object& parent, Object& bird, Vec3 at, MeshPtr mesh, const ModelOptions& options) {
    Object& spot = parent.AddChild("Drifter", at);
    Object& model = AddModel(spot, "Model", std::move(mesh), options);
    spot.Add<Looming>(bird, model);
    return model;
}

Object& AddZone(Object& parent, std::string name, int index, float length) {
    Object& zone = parent.AddChild(std::move(name), kForward * length * static_cast<float>(index));
    // The box is as long as the step between zones, so neighbouring boxes touch and the bird
    // passes from one straight into the next.
    zone.Add<BoxCollider>(Vec3(kZoneWidth, 40, length), kForward * kZoneLead).isTrigger = true;
    return zone;
}

// Clear of the rings, on alternate sides.
Vec3 SpotBeside(int index, int count, float length, Vec2 aside, Vec2 height, Rng& rng) {
    // Each object gets a slot of its own along the zone and keeps to the middle of it. With two,
    // the first lands between -0.4 and -0.1 of the length and the second between 0.1 and 0.4.
    const float share =
        (static_cast<float>(index) + rng.Range(0.2F, 0.8F)) / static_cast<float>(count) - 0.5F;
    return {(index % 2 == 0 ? 1.F : -1.F) * rng.Range(aside.x, aside.y), rng.Range(height.x, height.y),
            share * length};
}

void BuildBalloonTiles(Object& parent, Object& bird, Rng& rng) {
    constexpr float kLength = EnviromentTrigger::kLap / kTiles;
    constexpr int kBalloons = 2;
    for (int i = 0; i < kTiles; ++i) {
        Object& tile = AddZone(parent, "Tile", i, kLength);
        tile.Add<EnviromentTrigger>();
        for (int j = 0; j < kBalloons; ++j) {
            MeshBuilder b;
            // Each balloon needs its own mesh because the colour is built in; i * kBalloons + j
            // numbers them 0 to 7 across the tiles.
            AddHotAirBalloon(b, {}, PlayColor(i * kBalloons + j));
            AddDrifter(tile, bird, SpotBeside(j, kBalloons, kLength, {13, 22}, {-6, -1}, rng), b.Build(),
                       {.scale = kMetre, .material = {.emission = 0.45F}, .castsShadow = false})
                .Add<Bob>(kUp * 0.6F, 7.F, rng.Value());
        }
    }
}

void BuildCloudPacks(Object& parent, const ThemeLook& look, Object& bird, Rng& rng) {
    constexpr float kLength = Clouds::kLap / kCloudPacks;
    constexpr int kClouds = 8;
    MeshBuilder b;
    AddCloud(b, {}, look.clouds);
    // One mesh serves all 48 clouds; the random turn and scale below keep them from looking alike.
    const MeshPtr cloud = b.Build();
    for (int i = 0; i < kCloudPacks; ++i) {
        Object& pack = AddZone(parent, "CloudPack", i, kLength);
        pack.Add<Clouds>().player = bird;
        for (int j = 0; j < kClouds; ++j) {
            // Clouds 0, 3 and 6 of a pack go above the flight and the other five below it, leaving
            // the heights between -2 and 5 free of cloud centres.
            const Vec2 height = j % 3 == 0 ? Vec2(5, 8) : Vec2(-5, -2);
            AddDrifter(pack, bird, SpotBeside(j, kClouds, kLength, {9, 26}, height, rng), cloud,
                       {.turn = {0, rng.Range(-25.F, 25.F), 0},
                        .scale = rng.Range(0.9F, 1.6F),
                        .material = {.unlit = true},
                        .castsShadow = false})
                // The high clouds drift up to the top row as the bird nears them: they thin away there.
                .Add<FadeUnderHud>();
        }
    }
}

MeshPtr StripedHoopMesh(Color color) {
    constexpr int kStripes = 16;
    // Takes a position counted in stripes, 22.5 degrees each, to its point on the circle.
    const auto at = [](float stripe) { return Euler(0, 0, 360 * stripe / kStripes) * kUp * kRingRadius; };
    MeshBuilder b;
    b.Sides(8);
    for (int i = 0; i < kStripes; ++i) {
        const auto from = static_cast<float>(i);
        // Stripes 2, 6, 10 and 14 are white and a little thicker, so they stand out as bands
        // between runs of three coloured ones.
        const bool coloured = i % 4 != 2;
        // Reaching 0.53 of a stripe to either side, instead of half, makes neighbours overlap and
        // closes the joints.
        b.Tube({at(from - 0.53F), at(from), at(from + 0.53F)}, coloured ? 0.26F : 0.29F,
               coloured ? color : kWhite);
    }
    return b.Build();
}

MeshPtr ThinHoopMesh(float radius, Color color) {
    return MeshBuilder().Sides(18).Torus({}, radius, 0.055F, color, {90, 0, 0}).Build();
}

// The ring's position is read once and passed on to the effects. Of the two endings, just the miss
// plays a sound here.
void ShowVanishing(PickupSphere& ring, bool taken) {
    Object& object = ring.object;
    const Vec3 at = object.Position();
    PlayShockWave(object, at, kRingRadius * 1.3F, taken ? kYellowLight : kSilver);
    if (taken) {
        PlaySparkles(object, at + kForward, kRingRadius);
    } else {
        PlaySmoke(object, at, kRingRadius, kWhite);
        PlaySound(ring, sound::kPowerDown, {.volume = 0.5F});
    }
}

// Springs its object up when that is first shown.
class SpringUp : public Component {
public:
    void OnCreate() override { PopIn(object, 1, 0.7F); }
};

}  // namespace

void BuildFlyway(Object& parent, const Level& level, Object& bird) {
    BuildEndlessLandscape(parent.AddChild("Land", kUp * kGroundY), level.theme, bird,
                          {.laneWidth = 0, .scale = kMetre});
    // One generator feeds the balloons and then the clouds, so a change in how many numbers the
    // balloons draw also moves the clouds.
    Rng rng;
    BuildBalloonTiles(parent, bird, rng);
    BuildCloudPacks(parent, LookOf(level.theme), bird, rng);
}

Template RingTemplate(Color color) {
    MeshBuilder b;
    AddStar(b, {.scale = 0.55F});
    // The meshes are built when the template is made and captured, so assembling a ring during the
    // flight builds no geometry.
    return [star = b.Build(), hoop = StripedHoopMesh(color), outer = ThinHoopMesh(1.05F, kYellow),
            inner = ThinHoopMesh(0.85F, kYellowLight)](Object& object) {
        const ModelOptions bright{.material = {.gloss = 0.8F, .emission = 0.75F, .haze = false},
                                  .castsShadow = false};
        auto& ring = object.Add<PickupSphere>();
        Object& model = AddModel(object, "Hoop", hoop, bright);
        // The thin rings and the star are children of this model and spring up with it. The guide
        // and both triggers hang from the outer object and keep their size.
        model.Add<SpringUp>();
        ring.ring1 = AddModel(model, "Ring1", outer, bright);
        ring.ring2 = AddModel(model, "Ring2", inner, bright);
        ring.sphere = AddModel(model, "Star", star, bright);
        ring.sphere->Add<Pulse>(0.12F);
        ring.dottedRing =
            object.AddChild("Guide").Add<SpriteRenderer>(Sprite("fly/dotted_ring").WithHeight(5.4F));
        // The guide starts out invisible; its renderer is handed to the ring through dottedRing.
        ring.dottedRing->color.a = 0;
        ring.vanished.Connect(ring, [&ring](bool taken) { ShowVanishing(ring, taken); });

        // A square box round the hoop, 3.8 wide and high, so passing through a corner just outside
        // the circle counts as well.
        object.Add<BoxCollider>(Vec3(2 * kRingRadius, 2 * kRingRadius, 0.4F)).isTrigger = true;
        // This box spans 1 to 3 units past the ring, clear of the ring's own box, which ends at
        // 0.2, so a bird flying forward meets the ring first. Its great width catches a bird that
        // passes far to the side.
        Object& missed = object.AddChild("Missed", kForward * 2.F);
        missed.Add<BoxCollider>(Vec3(kZoneWidth, 10, 2)).isTrigger = true;
        missed.Add<PickupDestroyTrigger>();
    };
}

}  // namespace trellis::SkyFlight
