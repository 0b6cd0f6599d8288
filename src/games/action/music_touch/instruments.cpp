/*
 * Places the band and joins each instrument's sound to its look. The trigger and the `Instrument`
 * sit on one object that stays still, while the model and its halo hang below it and move freely,
 * so rocking never carries a trigger in or out of a hand. A touch raises `played`, which restarts
 * the `Ringing` of the model and sends out notes.
 */
#include "art/effects.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/music_notes.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "games/action/music_touch/instrument.h"
#include "games/action/music_touch/instrument_models.h"
#include "games/action/music_touch/layout.h"

namespace trellis::Musical {
namespace {

using namespace art;

constexpr int kKeys = 6;
constexpr float kKeyPitch = 0.122F;
constexpr float kLowestKeyY = 0.73F;
constexpr float kKeysX = 0.87F;
constexpr std::array kRainbow{kRed, kOrange, kYellow, kGreen, kBlue, kPurple};

// The bells and the large instruments fill this in by position, so a member that is moved or
// inserted changes what their values mean. `phrase` needs at least one step, as `Instrument` takes
// a remainder by its size.
struct InstrumentOptions {
    Vec2 at;
    Vec2 size;  // Of its trigger.
    sound::Name voice;
    std::vector<int> phrase;
    Color color;
    float rock = 14;  // Degrees, when played.
    bool floats = true;
};

// Lights its model up, and rocks it for as long as the note rings.
class Ringing : public Component {
public:
    Ringing(MeshRenderer& halo, const InstrumentOptions& options)
        : halo_(halo), color_(options.color), rock_(options.rock) {}

    void Strike() { age_ = 0; }
    void OnUpdate() override {
        age_ += Time().Delta();
        // Falls from 1 at the strike to 0.03 after about a second, as exp(-3.5) = 0.03, and the
        // halo is switched off there. The swell uses the square, so it dies away twice as fast as
        // the rocking.
        const float ring = std::exp(-3.5F * age_);
        object.SetLocalScale(1 + 0.18F * ring * ring)
            .SetLocalEuler({0, 0, rock_ * ring * std::sin(20 * age_)});
        model_.GetMaterial().emission = Lerp(0.3F, 1.F, ring);
        model_.color = Mix(kWhite, color_, 0.6F * ring);
        halo_.color.a = ring;
        halo_.SetEnabled(ring > 0.03F);
    }

private:
    MeshRenderer& model_ = object.Require<MeshRenderer>();
    MeshRenderer& halo_;
    Color color_;
    float rock_;
    // Long past any ringing: exp(-35) is practically zero, so a new instrument starts at rest with
    // its halo off.
    float age_ = 10;
};

// `Bob` moves the outer object and `Ringing` the model inside it, so neither overwrites the
// other's transform. The halo is the model's sibling and does not rock with it. `Ringing` needs
// the model's renderer when it is constructed, so it is added after `AddModel`.
void Dress(Instrument& instrument, const MeshBuilder& model, const InstrumentOptions& options) {
    Object& look = instrument.object.AddChild("Look");
    if (options.floats) look.Add<Bob>(kUp * 0.015F, 3, options.at.x);
    MeshBuilder glow;
    glow.Sides(16).Glow({0, 0, 0.04F}, options.size * 0.7F + 0.16F, kWhite, options.color.WithAlpha(0));
    auto& halo = AddModel(look, "Halo", glow, {.material = {.unlit = true}}).Require<MeshRenderer>();
    auto& ringing = AddModel(look, "Model", model, {.material = {.gloss = 0.8F}}).Add<Ringing>(halo, options);
    // Colour and size are copied, because `options` may be a temporary of the caller that is gone
    // by the first touch.
    instrument.played.Connect(ringing, [&ringing, color = options.color, big = options.floats] {
        const Vec3 front = ringing.object.Position() - kForward * 0.2F;
        ringing.Strike();
        PlayNotes(ringing.object, front, 0.42F, color, big ? 3 : 1);
        if (big) PlayShockWave(ringing.object, front, 0.36F, Paler(color));
    });
}

void AddInstrument(Object& band, const char* name, const MeshBuilder& model,
                   const InstrumentOptions& options) {
    Object& object = band.AddChild(name, {options.at, 0});
    object.Add<BoxCollider2D>(options.size).isTrigger = true;
    Dress(object.Add<Instrument>(options.voice, options.phrase), model, options);
}

// The marimba on the right and the piano on the left both rise in pitch from the bottom up.
void BuildKeys(Object& band) {
    for (int i = 0; i < kKeys; ++i) {
        InstrumentOptions key{.at = {kKeysX, kLowestKeyY + kKeyPitch * i},
                              .size = {0.5F - 0.03F * i, kKeyPitch - 0.016F},
                              .voice = sound::kNoteMarimba,
                              .phrase = {i},
                              .color = kRainbow[i],
                              .rock = 4,
                              .floats = false};
        AddInstrument(band, "Marimba", MarimbaBar(key.size, key.color), key);
        // The same options now serve the piano, which keeps the colour, the gentle rock and the
        // lack of floating.
        key.at.x = -kKeysX + 0.04F;
        key.size = {0.4F, kKeyPitch - 0.008F};
        key.voice = sound::kNotePiano;
        // A phrase of one step repeats its note. Steps -5 to 0 run from the C an octave below the
        // sound's own up to that C, while the marimba's 0 to 5 go on from there to the C above.
        key.phrase = {i - 5};
        // None above the third key, as a piano has none between E and F, nor above the top one,
        // where no white key follows.
        AddInstrument(band, "Piano", PianoKey(key.size, i != 2 && i != kKeys - 1), key);
    }
}

void BuildKeyFrames(Object& band) {
    const float bottom = kLowestKeyY - 0.08F, top = kLowestKeyY + kKeyPitch * (kKeys - 1) + 0.08F;
    const float middle = (bottom + top) / 2, height = top - bottom + 0.02F;
    MeshBuilder b;
    for (const float side : {-1.F, 1.F}) {
        // The rails lean inwards as the bars shorten: 0.19 against a half width of 0.25 at the
        // bottom, about 0.1 against 0.175 at the top, so the bars cover them.
        b.Sides(8).Capsule({kKeysX + side * 0.19F, bottom, 0.07F}, {kKeysX + side * 0.095F, top, 0.07F},
                           0.025F, kWoodLight);
    }
    b.BevelBox({-kKeysX, middle, 0.09F}, {0.5F, height, 0.08F}, 0.02F, kRedDark);
    b.BevelBox({-kKeysX - 0.21F, middle, 0}, {0.11F, height + 0.02F, 0.16F}, 0.03F, Shaded(kRed));
    AddModel(band, "Frames", b, {.material = {.gloss = 0.8F, .emission = 0.3F}});
}

void BuildBells(Object& band) {
    const std::array<Vec2, 4> spots{{{-0.8F, 1.63F}, {-0.44F, 1.76F}, {0.44F, 1.76F}, {0.8F, 1.63F}}};
    constexpr std::array kColors{kLime, kYellow, kPink, kOrange};
    for (int i = 0; i < std::ssize(spots); ++i) {
        AddInstrument(band, "Bell", Bell(kColors[i]),
                      {spots[i], Vec2(0.28F), sound::kNoteBell, {i + 2}, kColors[i], 30});
    }
}

}  // namespace

void BuildInstruments(Object& scene) {
    Object& band = scene.AddChild("Instruments");
    BuildKeys(band);
    BuildKeyFrames(band);
    BuildBells(band);
    // Steps below zero reach into the octave below: -2 is the fourth note of the scale there, 7 -
    // 12 = -5 semitones, so the trumpet plays G C E G E C and starts over.
    AddInstrument(band, "Trumpet", Trumpet(),
                  {{-0.7F, 0.38F}, {0.46F, 0.48F}, sound::kNoteTrumpet, {-2, 0, 2, 3, 2, 0}, kYellow});
    AddInstrument(band, "Steel drum", SteelDrum(),
                  {{0.7F, 0.38F}, {0.46F, 0.48F}, sound::kNoteSteelDrum, {0, 2, 1, -1, -2}, kOrangeLight});
    AddInstrument(
        band, "Guitar", Guitar(),
        {{-1.42F, 1.08F}, {0.42F, 0.9F}, sound::kNoteGuitar, {-5, -3, -2, -1, -2, -3}, kOrangeLight});
    AddInstrument(band, "Harp", Harp(),
                  {{1.44F, 1.08F}, {0.46F, 0.9F}, sound::kNoteHarp, {0, 2, 3, 5, 4, 3}, kPinkLight});
}

}  // namespace trellis::Musical
