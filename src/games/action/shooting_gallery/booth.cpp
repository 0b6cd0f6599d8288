#include "games/action/shooting_gallery/booth.h"

#include "art/backdrop.h"
#include "art/backdrops/sketch.h"
#include "art/curves.h"
#include "art/drop_shadow.h"
#include "art/motion.h"
#include "art/shapes.h"
#include "engine/render/sprite_renderer.h"

namespace trellis::Shooter {
namespace {

using namespace art;

constexpr float kEdge = 6.6F;  // Above and below anything that a screen shows.
constexpr float kPostX = 7.6F;
constexpr float kCounterY = -3.95F;
constexpr float kWaveDrop = 1.25F;

// The booth stands open at the back, on the country round the fair; its horizon lies above the top row.
void BuildView(Object& booth, const Level& level) {
    constexpr Vec3 kViewCentre{0, 3.F, 14};
    constexpr float kViewHalfHeight = 5.6F;
    // Low, so that it shows between the top row and the awning.
    constexpr Vec2 kSunAt{-2.8F, 0.75F};
    BuildBackdrop(booth, level.view,
                  {.centre = kViewCentre, .halfHeight = kViewHalfHeight, .seed = 5, .sunAt = kSunAt});
}

void PaintWaves(Object& booth, const Level& level, int row) {
    const Color color = Paler(level.waves, 0.42F - 0.17F * row);
    const float top = kRows[row].y - kWaveDrop;
    const auto swell = [&](float drop) { return Swell{top - drop, 0.16F, level.wavelength, 2.F * row}; };
    Sketch s(booth.AddChild("Waves", {0, 0, kRows[row].z - 1.5F}), row);
    s.Ridge(swell(0), top - 0.5F, Paler(color, 0.75F));
    s.Ridge(swell(0.14F), top - 0.9F, Paler(color, 0.2F));
    s.Ridge(swell(0.5F), top - 2.7F, {Deeper(Paler(level.waves, 0.15F - 0.07F * row), 0.1F), color});
    s.Across(16, [&](float x, int i) {
        s.Pill({x, top - 1 - 0.55F * (i % 2)}, {0.6F, 0.08F}, Paler(color, 0.25F));
    });
    s.Layer("Board").Add<Bob>(Vec3(0.35F, 0.03F, 0), 4.F, 0.5F * row);
}

void PaintCounter(Sketch& s, Color stripe) {
    for (int i = -13; i <= 13; ++i) {
        const Color plank = i % 2 ? kCream : stripe;
        s.Rect({i, (kCounterY - kEdge) / 2}, {1, kCounterY + kEdge}, {plank, Mix(plank, kWoodDark, 0.35F)});
    }
    s.Band(kCounterY - 0.42F, kCounterY - 0.2F, kWoodDark)
        .Band(kCounterY - 0.28F, kCounterY + 0.1F, {kWood, kWoodLight});
}

void PaintShelves(Sketch& s, Object& front, float side) {
    constexpr const char* kPrizes[] = {"icons/teddy-bear", "icons/wrapped-gift", "icons/panda",
                                       "icons/unicorn"};
    s.Rect({side * (kPostX + 3), 1}, {6, 2 * kEdge}, {Deeper(kWoodDark, 0.3F), kWoodDark});
    for (int shelf = 0; shelf < 4; ++shelf) {
        const float y = kCounterY + 0.1F + 1.9F * shelf;
        s.Rect({side * (kPostX + 3), y - 0.1F}, {6, 0.2F}, {kWood, kWoodLight});
        for (int i = 0; i < 3; ++i) {
            const Sprite prize = Sprite(kPrizes[(shelf + i + (side > 0 ? 2 : 0)) % 4]).WithHeight(1.35F);
            Object& toy = front.AddChild("Prize", {side * (kPostX + 1.15F + 1.5F * i), y + 0.6F, -0.6F});
            toy.Add<SpriteRenderer>(prize).color = kPalePeach;
            toy.Add<DropShadow>(Vec2(0.1F, -0.06F));
        }
    }
    s.Rect({side * kPostX, 1}, {0.66F, 2 * kEdge}, kYellowDark)
        .Rect({side * kPostX, 1}, {0.5F, 2 * kEdge}, kRedDark);
}

// Two sets of bulbs that blink in turn.
void PaintBulbs(Sketch& s) {
    for (int set = 0; set < 2; ++set) {
        for (int i = set; i < 11; i += 2) {
            for (const float x : {-kPostX, kPostX})
                s.Circle({x, kCounterY + 0.55F + 0.72F * i}, 0.17F, kYellowLight);
        }
        auto& bulbs = s.Layer("Bulbs").Require<Renderer>();
        tween::Tint(bulbs, kOrange, 0.6F).SetDelay(0.6F * set).SetLoops(Tween::kForever, LoopType::Yoyo);
    }
}

void PaintAwning(Sketch& s, Color stripe) {
    constexpr float kWidth = 1.25F, kHem = 4.55F;
    for (int i = -11; i <= 11; ++i) s.Circle({i * kWidth, kHem - 0.09F}, kWidth / 2, kGold);
    for (int i = -11; i <= 11; ++i) {
        const Color cloth = i % 2 ? kCream : stripe;
        s.Circle({i * kWidth, kHem}, kWidth / 2, cloth)
            .Rect({i * kWidth, (kHem + kEdge) / 2}, {kWidth, kEdge - kHem}, {cloth, Deeper(cloth, 0.35F)});
    }
}

// The awning's shade, over the top row and behind the awning itself.
void PaintShade(Object& booth) {
    constexpr float kHem = 4.55F, kShade = 1.6F;
    Sketch s(booth.AddChild("Shade", {0, 0, 1.5F}), 1);
    s.Rect({0, kHem - kShade / 2}, {2 * kPostX, kShade}, {kInk.WithAlpha(0), kInk.WithAlpha(0.3F)});
    s.Layer("Shade");
}

}  // namespace

void BuildBooth(Object& scene, const Level& level) {
    Object& booth = scene.AddChild("Booth");
    BuildView(booth, level);
    PaintShade(booth);
    for (int row = 0; row < std::ssize(kRows); ++row) PaintWaves(booth, level, row);
    Object& front = booth.AddChild("Front", {0, 0, 0.9F});
    Sketch s(front, 1);
    for (const float side : {-1.F, 1.F}) PaintShelves(s, front, side);
    PaintCounter(s, level.awning);
    PaintAwning(s, level.awning);
    s.Layer("Frame");
    PaintBulbs(s);
}

}  // namespace trellis::Shooter
