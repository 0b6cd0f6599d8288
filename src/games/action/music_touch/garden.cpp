/*
 * Builds the surroundings of the instruments: a blossom landscape, a banded shell as the backdrop,
 * an oval deck and a garland along the shell's arch. The garland listens to the instruments and
 * moves on as they are played. BuildGarden connects the instruments it finds in the scene, so they
 * must have been added before it runs.
 */
#include "art/curves.h"
#include "art/landscape.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/nature.h"
#include "art/shapes.h"
#include "games/action/music_touch/instrument.h"
#include "games/action/music_touch/layout.h"

namespace trellis::Musical {
namespace {

using namespace art;

constexpr float kDeckHeight = 0.12F;
constexpr float kShellRadius = 2.05F;
constexpr float kShellZ = 0.9F;
constexpr float kShellMiddleY = 0.42F;
constexpr int kBlooms = 31;
constexpr int kNotesPerBloom = 3;

// Round above, and straight from there down to the deck.
Outline ShellOutline(float radius) {
    constexpr int kSteps = 24;
    Outline outline{{radius, -kDeckHeight}};
    // The points run from the right foot over the arch to the left foot, in steps of 7.5 degrees.
    // BuildShell relies on this fixed order to join two outlines.
    for (int i = 0; i <= kSteps; ++i)
        outline.push_back(shapes::OnCircle(180.F * i / kSteps) * radius + Vec2(0, kShellMiddleY));
    outline.emplace_back(-radius, -kDeckHeight);
    return outline;
}

// Deep and calm, so that the instruments stand out from it.
void BuildShell(Object& scene) {
    constexpr int kBands = 5;
    MeshBuilder b;
    for (int band = 0; band < kBands; ++band) {
        Outline arch = ShellOutline(kShellRadius * (kBands - band) / kBands);
        const Outline inner = ShellOutline(kShellRadius * (kBands - band - 1) / kBands);
        const Color color = Mix(kPurpleDark, kBlue, band / (kBands - 1.F));
        // The inner outline is added backwards, so that the two together bound one band with an
        // open middle. The last band has no inner neighbour and is filled: the radii are 2.05,
        // 1.64, 1.23, 0.82 and 0.41.
        if (band + 1 < kBands) arch.insert(arch.end(), inner.rbegin(), inner.rend());
        b.Polygon({}, arch, Deeper(color, 0.2F));
    }
    // A fixed seed, so that the stars fall in the same places each time.
    Rng rng(3);
    for (int i = 0; i < 40; ++i) {
        // Spread evenly from 0 to 175.5 degrees. The distance ends 0.15 short of the shell's edge,
        // which leaves room for the largest star, 0.045 in radius.
        const Vec2 at = shapes::OnCircle(4.5F * i) * rng.Range(0.9F, kShellRadius - 0.15F);
        const float size = rng.Range(0.02F, 0.045F);
        b.Polygon({at.x, at.y + kShellMiddleY, -0.01F}, StarOutline(size, size * 0.4F, 4), kPurpleLight);
    }
    AddModel(scene, "Shell", b,
             {.at = kForward * kShellZ, .material = {.unlit = true}, .castsShadow = false});
}

void BuildDeck(Object& scene) {
    MeshBuilder b;
    Path rim;
    for (const Vec2& at : ShellOutline(kShellRadius)) rim.emplace_back(at, kShellZ);
    b.Sides(6).Tube(rim, 0.08F, kCream);
    for (const float side : {-1.F, 1.F})
        AddBush(b, {.at = {side * 2.3F, -kDeckHeight, 0.7F}, .scale = 0.5F, .sides = 8});
    // Pushed only now, because the rim and the bushes above must not be flattened. The deck is 2.2
    // in radius across but 1.21 in depth.
    const auto oval = b.Push({.at = {0, 0, 0.55F}, .stretch = {1, 1, 0.55F}, .sides = 36});
    b.Lathe({}, {{2.2F, -kDeckHeight}, {2.2F, -0.02F}, {2.17F, 0}}, Shaded(kWood));
    b.Ring({}, 2, 2.17F, kCream).Ring({}, 1.3F, 2, kWoodLight).Disc({}, 1.3F, Paler(kWoodLight));
    AddModel(scene, "Deck", b, {.material = {.emission = 0.2F}, .castsShadow = false});
}

MeshBuilder Bloom(Color petals) {
    MeshBuilder b;
    for (const float turn : {-30.F, 150.F}) {
        b.Polygon({shapes::OnCircle(turn) * 0.11F, 0.01F}, EllipseOutline({0.08F, 0.04F}, 8), kGreen,
                  {0, 0, turn});
    }
    for (int i = 0; i < 5; ++i)
        b.Polygon({shapes::OnCircle(72.F * i) * 0.062F, 0}, EllipseOutline(Vec2(0.048F), 8), petals);
    // A yellow bloom gets an orange middle, since a yellow one would hardly show.
    b.Polygon({0, 0, -0.01F}, EllipseOutline(Vec2(0.038F), 8), petals == kYellow ? kOrange : kYellowLight);
    return b;
}

// A garland round the shell, whose buds open one by one from both ends as the music goes on.
class Garland : public Component {
public:
    void OnCreate() override {
        constexpr std::array kPetals{kPink, kYellow, kWhite, kOrange};
        for (int i = 0; i < kBlooms; ++i) {
            // Halving in integers gives blooms 0 and 1 the same angle, and the next line mirrors
            // the odd one: -10 and 190 degrees. Each pair sits 6.7 degrees higher, and bloom 30 is
            // left alone at the top, at 90. The pair shares its petal colour by the same halving.
            const float fromEnd = -10 + 200.F * (i / 2) / (kBlooms - 1);
            const Vec2 at = shapes::OnCircle(i % 2 ? 180 - fromEnd : fromEnd) * kShellRadius;
            AddModel(object, "Bloom", Bloom(kPetals[i / 2 % kPetals.size()]),
                     {.at = {at, -0.001F * i},
                      .turn = {0, 0, 47.F * i},
                      .scale = 0.35F,
                      .material = {.unlit = true},
                      .castsShadow = false});
        }
    }

    void Hear() {
        // The count goes up before the body runs. Note 1 passes the test at 0 and opens bloom 1 /
        // 3 = 0, note 4 opens bloom 4 / 3 = 1, and the notes between do nothing. After 93 notes
        // all 31 have opened, and note 94 starts again at bloom 0.
        if (notes_++ % kNotesPerBloom == 0)
            PopIn(object.Child(notes_ / kNotesPerBloom % kBlooms), 1.15F, 0.5F);
    }

private:
    int notes_ = 0;
};

}  // namespace

void BuildGarden(Object& scene) {
    BuildLandscape(scene.AddChild("Garden", {0, -kDeckHeight, 0}), Theme::Blossom,
                   {.centre = {0, -1.5F}, .clear = {7, 10}, .scale = 0.5F});
    BuildShell(scene);
    BuildDeck(scene);
    // Set at the height of the arch's centre, as the blooms are placed by angle around it, and 0.1
    // in front of the shell so that they are not hidden.
    auto& garland = scene.AddChild("Garland", {0, kShellMiddleY, kShellZ - 0.1F}).Add<Garland>();
    for (Instrument* instrument : scene.GetAllInChildren<Instrument>())
        instrument->played.Connect(garland, [&garland] { garland.Hear(); });
}

}  // namespace trellis::Musical
