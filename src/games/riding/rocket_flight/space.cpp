/*
 * Paints the scenery of the ride's worlds: a layered sky that travels with the camera, and
 * stretches of ground with landmarks. BuildSky paints its layers once, from back to front, and
 * gives those that differ between worlds to WorldSky, which fades from one set to the next, while
 * Parallax slides the repeating ones. MoonStretch builds its meshes in advance and returns a
 * template that picks one at each call. Sky and ground both ask WorldNow, which reads the level
 * from the controller's shared instance, so they follow the same rule.
 */
#include "art/backdrops/pictures.h"
#include "art/backdrops/sketch.h"
#include "art/curves.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/props.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/tween.h"
#include "games/riding/rocket_flight/game_controller_rocket_fly.h"
#include "games/riding/rocket_flight/looks.h"

namespace trellis::RocketFly {
namespace {

using namespace art;

// In the sketch's units.
constexpr float kLap = 2 * Sketch::kHalfWidth;
// Scales the sky's width and height. Parallax divides by it to turn the camera's distance into the
// sketch's units.
constexpr float kSkyScale = 1.65F;

constexpr float kGroundY = -3.35F;
constexpr float kFadeSeconds = 2.5F;

// Each level of the ladder takes the rocket to the next of these worlds, with a sky, hills and ground of
// their own.
struct World {
    Paint lowSky;
    Paint highSky;
    Color farHills;
    Color nearHills;
    Color ground;
    Color crystals;
};
// Rows are in the order of the levels, and a new row is counted by itself. In each one the second
// colour of lowSky equals the first of highSky, 0x33267F in the first row, so the two bands meet
// without an edge; change them as a pair.
constexpr World kWorlds[] = {
    {{Rgb(0xB04CA8), Rgb(0x33267F)},
     {Rgb(0x33267F), Rgb(0x0F1444)},
     Rgb(0x5A3A9E),
     Rgb(0x44308C),
     Rgb(0xA996E6),
     kPinkLight},
    {{Rgb(0xF08A5A), Rgb(0x8A2E5E)},
     {Rgb(0x8A2E5E), Rgb(0x2A0F3C)},
     Rgb(0xA8446A),
     Rgb(0x8A3458),
     Rgb(0xE58A66),
     kYellowLight},
    {{Rgb(0x6ADCD8), Rgb(0x2464A8)},
     {Rgb(0x2464A8), Rgb(0x0A1E50)},
     Rgb(0x3E80B8),
     Rgb(0x2E64A0),
     Rgb(0xBCE4F6),
     kWhite},
    {{Rgb(0xB4E07A), Rgb(0x2A8A74)},
     {Rgb(0x2A8A74), Rgb(0x0C2C40)},
     Rgb(0x2E8E70),
     Rgb(0x217460),
     Rgb(0x8CD474),
     kPurpleLight},
};
constexpr int kWorldCount = std::size(kWorlds);

// Levels count from 1, and level 0 or a controller that does not exist yet gives the first world.
// After the last world they start over: level 4 gives (4 - 1) % 4 = 3 and level 5 gives 0.
int WorldNow() {
    const auto& game = GameController_RocketFly::_instance;
    const int level = game ? game->_currentLvl : 0;
    return (std::max(level, 1) - 1) % kWorldCount;
}

// Shows the layers of the world that the rocket is in, fading from one world to the next.
class WorldSky : public Component {
public:
    explicit WorldSky(std::array<std::vector<Object*>, kWorldCount> layers) : layers_(std::move(layers)) {}

    // Leaves world 0 showing, to agree with the initial shown_. If the level already calls for
    // another world, the next update fades to it.
    void OnStart() override {
        for (int i = 1; i < kWorldCount; ++i) Show(i, false);
    }

    void OnUpdate() override {
        const int now = WorldNow();
        if (now == shown_) return;
        // The new world is recorded before the fade begins, so the following updates return early
        // instead of starting it again.
        const int before = std::exchange(shown_, now);
        Show(now, true);
        // The later world's layers lie over the earlier one's, so the one on top fades.
        const bool rising = now > before;
        // Going from world 0 to 1, the layers of 1 start clear and fade in over 0. Going from 3
        // back to 0, the layers of 3 start solid and fade out, uncovering 0 beneath.
        for (Object* layer : layers_[std::max(now, before)]) {
            auto& renderer = layer->Require<Renderer>();
            renderer.color.a = rising ? 0 : 1;
            // The old world must stay until the fade ends, or a gap would show through. The test
            // covers a change back in mid-fade: after 0 to 1 to 0, the first fade's callback finds
            // shown_ at 0 and does not hide the world now in use.
            tween::Fade(renderer, rising ? 1 : 0, kFadeSeconds).OnComplete(*this, [this, before, now] {
                if (shown_ == now) Show(before, false);
            });
        }
    }

private:
    void Show(int world, bool shown) {
        for (Object* layer : layers_[world]) layer->SetActive(shown);
    }

    std::array<std::vector<Object*>, kWorldCount> layers_;
    int shown_ = 0;
};

// Slides a layer, which repeats every lap, past the camera by a share of the camera's own way.
class Parallax : public Component {
public:
    explicit Parallax(float share) : share_(share) {}

    void OnLateUpdate() override {
        // With a share of 0.5 and the parent at x = 33, the layer has moved 33 * 0.5 / 1.65 = 10
        // units left, less any whole laps. Repeat keeps the shift below one lap, which the second
        // copy made by PaintLayer covers.
        object.SetLocalPosition({-Repeat(object.Parent()->Position().x * share_ / kSkyScale, kLap), 0, 0});
    }

private:
    float share_;
};

Object& PaintLayer(Sketch& s, float share, const std::function<void()>& paint) {
    // Both copies start from this saved state, so they come out identical and the jump at the end
    // of a lap cannot be seen. The generator ends up one painting further on, so the next layer
    // differs.
    const Rng start = s.rng;
    for (float x : {0.F, kLap}) {
        s.rng = start;
        // Held in a named variable because the offset lasts as long as the scope object does.
        const auto lap = s.Push({x, 0});
        paint();
    }
    Object& layer = s.Layer("Layer");
    layer.Add<Parallax>(share);
    return layer;
}

void PaintStars(Sketch& s, int count, float size) {
    s.Across(count, [&](float x, int i) {
        const float radius = size * s.rng.Range(0.6F, 1.3F);
        // Four-pointed stars; numbers 0, 3, 6 and so on are blue and the rest lilac.
        s.Fill({x, s.rng.Range(-2.5F, 5.F)}, StarOutline(radius, radius * 0.35F, 4),
               i % 3 ? kPaleLilac : kBlueLight);
    });
}

// Large and dim, so that nobody takes one for an asteroid.
void PaintPlanets(Sketch& s) {
    {
        constexpr Color kGiant = Rgb(0x4B3FA8);
        const auto giant = s.Push({4.2F, 0.9F}, 1.9F, 16);
        // The back of the ring: a wide oval with a darker one inside it to look hollow. The disc
        // painted next covers its middle.
        s.Oval({}, {1.85F, 0.42F}, Rgb(0x6A52B8)).Oval({}, {1.4F, 0.24F}, Rgb(0x2C2478));
        s.Circle({}, 1, {Deeper(kGiant, 0.2F), Paler(kGiant, 0.1F)});
        s.Pill({-0.05F, 0.52F}, {1.2F, 0.11F}, Paler(kGiant, 0.16F))
            .Pill({0.1F, 0.22F}, {1.4F, 0.14F}, Paler(kGiant, 0.12F));
        // The near side of the ring, in the same colour as the oval behind. Painted after the
        // disc, it crosses in front and makes the ring seem to pass round the planet.
        s.Fill({},
               {{-1.02F, -0.16F},
                {-0.5F, -0.225F},
                {0, -0.24F},
                {0.5F, -0.225F},
                {1.02F, -0.16F},
                {1.02F, -0.35F},
                {0.5F, -0.405F},
                {0, -0.42F},
                {-0.5F, -0.405F},
                {-1.02F, -0.35F}},
               Rgb(0x6A52B8));
    }
    // The braces above have ended the giant's transform, so this position and tilt are not added
    // to it.
    const auto home = s.Push({-6.5F, 1.6F}, 1.15F, -20);
    constexpr Color kLand = Rgb(0x2F7896);
    s.Circle({}, 1.1F, Rgb(0x262C80)).Circle({}, 1, {Rgb(0x25409A), Rgb(0x2F5CB8)});
    s.Pill({-0.25F, 0.45F}, {0.9F, 0.34F}, kLand).Pill({-0.4F, 0.15F}, {0.5F, 0.4F}, kLand);
    s.Pill({0.35F, -0.25F}, {0.85F, 0.36F}, kLand).Pill({0.2F, -0.55F}, {0.4F, 0.4F}, kLand);
}

// The feet are set low enough for the ground to hide them: with the rig at its starting height of
// 2.3 they stand at 2.3 - 3.7 * 1.65, about -3.8, below kGroundY. Peaks vary from 0.6 of the
// height to the whole of it.
void PaintMountains(Sketch& s, int count, float height, Color color) {
    constexpr float kFootY = -3.7F;
    s.Across(count, [&](float x, int) {
        const float top = height * s.rng.Range(0.6F, 1.F);
        s.Fill({x, kFootY}, {{-2, 0}, {2, 0}, {0.45F, top * 0.92F}, {0.1F, top}, {-0.35F, top * 0.95F}},
               {Deeper(color, 0.1F), Paler(color, 0.08F)});
    });
}

void AddCrystals(MeshBuilder& b, Color color) {
    const auto cut = b.Push({.sides = 5, .faceted = true});
    for (float side : {-1.F, 0.F, 1.F}) {
        // The middle crystal is 1 high and the outer two 0.65, each of those leaning 28 degrees
        // outwards.
        const float height = 1 - 0.35F * std::abs(side);
        b.Lathe({0.2F * side, 0, 0}, {{0.1F, 0}, {0.18F, 0.7F * height}, {0, height}}, Shaded(color),
                {0, 0, -28 * side});
    }
}

void AddBase(MeshBuilder& b) {
    b.Dome({}, {0.9F, 0.75F, 0.9F}, Shaded(kPaleLilac)).Dome({1.25F, 0, 0}, Vec3(0.5F), Shaded(kPaleLilac));
    b.Capsule({0, 0.12F, 0}, {1.2F, 0.12F, 0}, 0.16F, kSilver)
        .Rod({0, 0.7F, 0}, {0, 1.05F, 0}, 0.03F, kSilver);
    b.Sides(8).Sphere({0, 1.08F, 0}, 0.08F, kPink);
    // The windows sit at z = -0.95, just in front of the dome's 0.9 depth, so that it does not
    // swallow them.
    for (float x : {-0.42F, 0.F, 0.42F}) b.Glow({x, 0.3F, -0.95F}, Vec2(0.13F), kYellowLight, kYellow);
}

void AddMoonling(MeshBuilder& b) {
    b.Sides(10).Limb({0, 0.25F, 0}, {0, 0.55F, 0}, 0.32F, 0.26F, Shaded(kTealLight));
    b.Sphere({0, 0.56F, -0.2F}, 0.16F, kWhite).Sides(6).Sphere({0, 0.6F, -0.33F}, 0.07F, kInk);
    for (float side : {-1.F, 1.F}) {
        b.Capsule({0.25F * side, 0.35F, 0}, {0.5F * side, 0.65F, 0}, 0.06F, kTealLight);
        b.Limb({0.1F * side, 0.75F, 0}, {0.2F * side, 1, 0}, 0.02F, 0.06F, kTeal);
    }
}

void AddGround(MeshBuilder& b, float length, Rng& rng, Color moon) {
    constexpr int kColumns = 20;
    // Starts with the two bottom corners, right then left, so that the surface points added from
    // left to right close the loop. The extra 0.02 laps over the next stretch and hides the seam;
    // the sine runs through one full turn, so both ends are at height 0 and neighbours meet level.
    Outline ground{{length + 0.02F, -3.5F}, {0, -3.5F}};
    for (int i = 0; i <= kColumns; ++i) {
        const float along = static_cast<float>(i) / kColumns;
        ground.emplace_back(along * (length + 0.02F), 0.12F * std::sin(2 * kPi * along));
    }
    // The same outline twice: this paler one is higher by 0.14 and farther back, and shows as a
    // bright rim along the surface.
    b.Polygon({0, 0, 0.1F}, ground, Paler(moon, 0.35F));
    b.Polygon({0, -0.14F, 0}, ground, {Deeper(moon, 0.55F), moon});
    // Centres are at least 1.5 apart and the widest rim measures 2 * 0.65 * 1.12 = 1.456, so
    // craters do not overlap. Stopping 0.7 short of the end keeps the dark ovals from being cut at
    // the seam.
    for (float x = 1; x < length - 0.7F; x += rng.Range(1.5F, 2.4F)) {
        const Vec2 radii = Vec2(1, 0.3F) * rng.Range(0.3F, 0.65F);
        const float y = -rng.Range(0.5F, 1.5F);
        b.Polygon({x, y - 0.05F, -0.1F}, EllipseOutline(radii * 1.12F, 14), Paler(moon, 0.2F));
        b.Polygon({x, y, -0.2F}, EllipseOutline(radii, 14), Deeper(moon, 0.35F));
    }
}

MeshPtr StretchMesh(float length, unsigned index, const World& world) {
    // Seeded by the index alone, so a variant has the same craters and placing in each world and
    // differs just in colour.
    Rng rng(index + 1);
    MeshBuilder b;
    AddGround(b, length, rng, world.ground);
    {
        const auto landmark = b.Push({.at = {rng.Range(1.F, 4.F), -0.3F, -2}});
        if (index % 3 == 0) AddBase(b);
        if (index % 3 == 1) AddMoonling(b);
        if (index % 3 == 2) AddFlag(b, {.scale = 0.25F}, kPink);
    }
    const auto outcrop = b.Push({.at = {rng.Range(6.5F, 9.F), -0.4F, -2}});
    // Odd variants get the accent colour. As landmarks go by threes, the six variants show each
    // landmark once with bright crystals and once with plain ones.
    AddCrystals(b, index % 2 ? world.crystals : Paler(world.nearHills, 0.35F));
    return b.Build();
}

}  // namespace

void BuildSky(Object& camera) {
    Sketch s(camera.AddChild("Sky", {0, 0, 50}).SetLocalScale({kSkyScale, kSkyScale, 1}), 3);
    std::array<std::vector<Object*>, kWorldCount> layers;
    // The skies of all worlds go down before the sun and stars, and the hills after them, so the
    // shared stars stay visible in front of whichever sky is fading.
    for (int i = 0; i < kWorldCount; ++i) {
        s.Band(-5.5F, -0.5F, kWorlds[i].lowSky).Band(-0.5F, 5.5F, kWorlds[i].highSky);
        layers[i].push_back(&s.Layer("Night"));
    }
    PaintSun(s, {-6.2F, 1.4F}, 0.55F, Rgb(0xFFF2C4), 0.45F);
    PaintLayer(s, 0.03F, [&] { PaintStars(s, 110, 0.04F); });
    PaintLayer(s, 0.07F, [&] { PaintStars(s, 30, 0.1F); });
    PaintLayer(s, 0.1F, [&] { PaintPlanets(s); });
    for (int i = 0; i < kWorldCount; ++i) {
        // The same seed for each world gives the same ridge, so a change of world recolours the
        // hills without moving them.
        s.rng = Rng(7);
        layers[i].push_back(&PaintLayer(s, 0.25F, [&] { PaintMountains(s, 11, 1.7F, kWorlds[i].farHills); }));
    }
    for (int i = 0; i < kWorldCount; ++i) {
        s.rng = Rng(8);
        layers[i].push_back(&PaintLayer(s, 0.5F, [&] { PaintMountains(s, 9, 1, kWorlds[i].nearHills); }));
    }
    // WorldSky sits on an object of its own, outside the layers it switches off, so it goes on
    // updating.
    camera.AddChild("Worlds").Add<WorldSky>(std::move(layers));
}

Template MoonStretch(float length) {
    constexpr unsigned kVariants = 6;
    std::array<std::vector<MeshPtr>, kWorldCount> meshes;
    for (int world = 0; world < kWorldCount; ++world) {
        for (unsigned i = 0; i < kVariants; ++i)
            meshes[world].push_back(StretchMesh(length, i, kWorlds[world]));
    }
    // The counter lives in the lambda and runs on through a change of world, so variants follow in
    // the order 0 to 5 and repeat. The world is read at the call: ground already laid keeps its
    // colours and the new look arrives with the next stretch.
    return [meshes, next = 0U](Object& stretch) mutable {
        AddModel(stretch, "Moon", meshes[WorldNow()][next++ % kVariants],
                 {.at = {0, kGroundY, 8}, .material = {.emission = 0.3F}});
    };
}

}  // namespace trellis::RocketFly
