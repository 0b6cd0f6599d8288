/*
 * Builds the surroundings of the kit and lets them answer the game. BuildStage places the hall,
 * the riser, two dancers and a fan of lamps, then connects the last two to events: new levels and
 * misses move the dancers, while levels and strikes set plain fields on the fan that its next
 * update picks up. The connections go through the game's list of drums, so that list must be
 * filled first.
 */
#include "art/curves.h"
#include "art/figure/figure.h"
#include "art/landscape.h"
#include "art/model.h"
#include "art/shapes.h"
#include "engine/render/mesh_renderer.h"
#include "games/action/drums/looks.h"

namespace trellis::DrumsGame {
namespace {

using namespace art;

constexpr float kRiserHeight = 0.14F;
constexpr float kBeatsPerSecond = 2;

// A fan of lamps behind the drummer that bounces to the beat, leaps at a strike, and changes colour with
// the level.
class LightFan : public Component {
public:
    void OnCreate() override {
        MeshBuilder b;
        // The bar's foot is at the origin, so scaling its height makes it grow outwards only.
        b.Polygon({0, 0.5F, 0}, RoundedRectOutline({0.17F, 1}, 0.08F), {kSlate, kWhite});
        const MeshPtr bar = b.Build();
        for (int i = 0; i < kBars; ++i) {
            // Spreads 25 bars from -6 to 186 degrees, 8 degrees apart, dipping slightly below the
            // horizontal at both ends.
            const float degrees = Lerp(-6.F, 186.F, i / (kBars - 1.F));
            AddModel(object, "Bar", bar,
                     {.at = {shapes::OnCircle(degrees) * kRadius, 0},
                      .turn = {0, 0, degrees - 90},
                      .material = {.unlit = true},
                      .castsShadow = false});
        }
        // Empties the builder, or the screen would contain a copy of the bar. The screen is added
        // after the bars because OnUpdate finds them as children 0 to 24.
        b = {};
        b.Sides(40).Glow({0, 0, 0.03F}, Vec2(kScreenRadius), kBlueDark, kInk);
        b.Ring({}, kScreenRadius - 0.04F, kScreenRadius + 0.03F, kPinkLight, {-90, 0, 0});
        AddModel(object, "Screen", b, {.material = {.unlit = true}, .castsShadow = false});
    }

    void OnUpdate() override {
        beats_ += Time().Delta() * kBeatsPerSecond;
        // A strike sets this to 1, and it dies away in 0.4 seconds.
        leap = MoveTowards(leap, 0, 2.5F * Time().Delta());
        const float thump = 1 - glm::fract(beats_);
        for (int i = 0; i < kBars; ++i) {
            // The phase depends on the distance from bar 12, the middle one, so the wave is the
            // same on both sides.
            const float wave = 0.5F + 0.5F * std::sin(beats_ * 2 + 1.3F * std::abs(i - kBars / 2));
            Object& bar = object.Child(i);
            // Heights range from 0.16 to 0.46, and a fresh leap adds 0.25, which takes the tallest
            // bar to about the rim of the screen.
            bar.SetLocalScale({1, 0.16F + wave * (0.15F + 0.15F * thump) + 0.25F * leap, 1});
            Color& color = bar.Require<MeshRenderer>().color;
            // Neighbouring bars alternate between two colours, numbers 6 and 10 at level 1 and 9
            // and 13 at level 2, and ease over to them after a change.
            color = Mix(color, PlayColor(level * 3 + 3 + i % 2 * 4), Approach(4, Time().Delta()));
        }
    }

    float leap = 0;
    int level = 1;

private:
    static constexpr int kBars = 25;
    static constexpr float kRadius = 1.95F;
    static constexpr float kScreenRadius = 2.65F;

    float beats_ = 0;
};

void BuildRiser(Object& scene) {
    constexpr float kRadius = 1.65F;
    MeshBuilder b;
    const auto oval = b.Push({.at = {0, 0, 0.3F}, .stretch = {1, 1, 0.62F}, .sides = 40});
    b.Lathe({}, {{kRadius, -kRiserHeight}, {kRadius, -0.02F}, {kRadius - 0.03F, 0}}, Shaded(kNavy));
    b.Ring({}, 1.5F, kRadius - 0.03F, kYellow).Ring({}, 1.2F, 1.5F, kTealDark);
    b.Ring({}, 1.14F, 1.2F, kTealLight).Disc({}, 1.14F, kTeal);
    // Places 18 lamps, from 185 to 355 degrees, which is the half of the rim that faces the
    // camera.
    for (float degrees = 185; degrees < 360; degrees += 10) {
        const Vec2 at = shapes::OnCircle(degrees) * kRadius;
        b.Sides(6).Sphere({at.x, -kRiserHeight / 2, at.y}, 0.035F, kYellowLight);
    }
    AddModel(scene, "Riser", b, {.material = {.emission = 0.3F}, .castsShadow = false});
}

void BuildDancer(Object& scene, GameController_Drums& game, float side, int look) {
    Figure& dancer = BuildFigure(scene, {.look = ReadyLook(look),
                                         .height = 1.3F,
                                         .at = {side * 2.3F, -kRiserHeight, 1.3F},
                                         .yaw = 180 + side * 25,
                                         .rest = moves::Dance()});
    game.levelReached.Connect(dancer, [&dancer](int) { dancer.PlayOnce(moves::Cheer()); });
    // Goes through all the drums, not just the active ones, so those that join the cycle later are
    // covered too.
    for (const Handle<Drum>& drum : game._drums)
        drum->missed.Connect(dancer, [&dancer] { dancer.PlayOnce(moves::Stumble()); });
}

}  // namespace

void BuildStage(Object& scene, GameController_Drums& game) {
    BuildLandscape(scene.AddChild("Hall", {0, -kRiserHeight, 0}), Theme::Stage, {.clear = {8, 5}});
    BuildRiser(scene);
    BuildDancer(scene, game, -1, 3);
    BuildDancer(scene, game, 1, 4);

    // Stands behind the dancers, who are at z 1.3.
    auto& fan = scene.AddChild("LightFan", {0, 0.3F, 2}).Add<LightFan>();
    game.levelReached.Connect(fan, [&fan](int level) { fan.level = level; });
    for (const Handle<Drum>& drum : game._drums) drum->struck.Connect(fan, [&fan] { fan.leap = 1; });
}

}  // namespace trellis::DrumsGame
