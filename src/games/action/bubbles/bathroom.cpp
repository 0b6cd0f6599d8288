#include "games/action/bubbles/bathroom.h"

#include "art/backdrops/pictures.h"
#include "art/curves.h"
#include "art/motion.h"
#include "engine/render/sprite_renderer.h"

namespace trellis::PopTheBubble {
namespace {

using namespace art;

constexpr float kSkirtingY = -3.3F;
constexpr float kDadoY = -0.3F;
constexpr float kTile = 1;
constexpr Vec2 kTub{6.9F, -3.6F};
constexpr Vec2 kShelf{-6.7F, 0.9F};
constexpr Color kFoamShade = Rgb(0xDCE6FA);

void PaintWalls(Sketch& s) {
    s.Band(kDadoY, 5.5F, {Rgb(0xFFE9D2), Rgb(0xFFD3B8)}).Band(kSkirtingY, kDadoY, kCream);
    for (int column = -13; column <= 13; ++column) {
        for (int row = 0; row < 3; ++row) {
            const Color tile = (column + row) % 2 ? Rgb(0xFFD0D8) : Rgb(0xFFC2CF);
            s.Fill({column * kTile, kSkirtingY + (row + 0.5F) * kTile},
                   RoundedRectOutline(Vec2(kTile - 0.07F), 0.12F, 2), {tile, Paler(tile, 0.25F)});
        }
        for (int row = 0; row < 4; ++row) {
            s.Fill({column * 1.4F + 0.7F * (row % 2), 0.6F + 1.25F * row}, StarOutline(0.16F, 0.08F), kCream);
        }
    }
    s.Band(kDadoY - 0.05F, kDadoY + 0.22F, {kPanelShade, kWhite});
}

void PaintFloor(Sketch& s) {
    s.Band(-5.5F, kSkirtingY, {kWood, kWoodLight});
    for (int board = -10; board <= 10; ++board) {
        s.Line({board * 1.3F, kSkirtingY}, {board * 2.1F, -5.5F}, 0.04F, kWood);
    }
    s.Band(kSkirtingY - 0.05F, kSkirtingY + 0.2F, {kPanelShade, kWhite});
    s.Oval({0, -4}, {4.7F, 0.55F}, kWhite).Oval({0, -3.98F}, {4.5F, 0.46F}, Shaded(kPurpleLight, 0.15F));
}

void PaintWindow(Sketch& s) {
    const auto scope = s.Push({0, 2.15F});
    s.Circle({0, -0.07F}, 1.72F, Rgb(0xF2BE9E)).Circle({}, 1.7F, {kPanelShade, kWhite});
    s.Circle({}, 1.45F, {kPaleSky, kBlueLight}).Circle({0.7F, 0.62F}, 0.36F, kYellowLight);
    {
        const auto cloud = s.Push({-0.68F, 0.25F}, 0.36F);
        s.Fill({}, CloudOutline(), kWhite);
    }
    s.Rect({}, {0.11F, 3}, kCream).Rect({}, {3, 0.11F}, kCream);
}

void PaintFoam(Sketch& s, Vec2 from, float width, float radius) {
    for (float x = 0; x <= width; x += 1.15F * radius) {
        s.Circle(from + Vec2(x, s.rng.Range(-0.3F, 0.3F) * radius), radius * s.rng.Range(0.75F, 1.2F),
                 {kFoamShade, kWhite});
    }
}

void PaintTub(Sketch& s) {
    const auto scope = s.Push(kTub);
    s.Pill({1.5F, 3.4F}, {0.16F, 4}, kYellowDark).Pill({1.05F, 5.35F}, {1.05F, 0.16F}, kYellowDark);
    s.Fill({0.55F, 5.3F}, {{-0.12F, 0}, {0.12F, 0}, {0.5F, -0.45F}, {-0.5F, -0.45F}}, {kYellowDark, kYellow});
    PaintFoam(s, {-0.9F, 2.3F}, 2.3F, 0.5F);
    PaintFoam(s, {-1.6F, 1.95F}, 3.4F, 0.42F);
    for (float x : {-1.15F, 1.15F}) s.Pill({x, 0.15F}, {0.36F, 0.7F}, Shaded(kGold), 22 * x);
    s.Fill({0, 1.05F}, RoundedRectOutline({3.8F, 1.6F}, 0.75F, 6), {kPurple, kPurpleLight});
    s.Rect({0, 1.5F}, {3.8F, 0.7F}, {Mix(kPurple, kPurpleLight, 0.56F), kPurpleLight});
    s.Pill({0, 1.8F}, {4.3F, 0.36F}, {kFoamShade, kWhite});
}

void PaintShelf(Sketch& s) {
    const auto scope = s.Push(kShelf);
    s.Pill({0, -0.75F}, {2.7F, 0.1F}, kYellowDark);
    for (const auto& [x, color] : {std::pair{-0.62F, kYellow}, {0.58F, kOrangeLight}}) {
        s.Fill({x, -1.6F}, RoundedRectOutline({1, 1.95F}, 0.14F), Shaded(color, 0.1F));
        s.Rect({x, -2.05F}, {1, 0.1F}, kWhite).Rect({x, -2.27F}, {1, 0.1F}, kWhite);
    }
    s.Pill({}, {3.2F, 0.22F}, Shaded(kWood));
}

Object& AddProp(Object& room, const std::string& icon, Vec2 foot, float height) {
    Object& prop = room.AddChild(icon, {foot, -2});
    prop.Add<SpriteRenderer>(Sprite(icon).WithHeight(height).WithPivot({0.5F, 0.07F}), -10);
    return prop;
}

void AddProps(Object& room) {
    AddProp(room, "icons/lotion-bottle", kShelf + Vec2(-1, 0.1F), 1.3F);
    AddProp(room, "icons/soap", kShelf + Vec2(0, 0.1F), 0.9F);
    AddProp(room, "icons/sailboat", kShelf + Vec2(1.05F, 0.1F), 1.15F);
    AddProp(room, "icons/potted-plant", {-10.2F, -3.6F}, 3);
    AddProp(room, "icons/potted-plant", {10.6F, -3.6F}, 2.4F);
    Object& duck = AddProp(room, "bubbles/duck", kTub + Vec2(-0.7F, 2.2F), 1.4F);
    duck.Add<Sway>(Vec3(0, 0, 9), 2.2F);
    duck.Add<Bob>(Vec3(0.25F, 0.06F, 0), 3.4F);
}

void BuildFoam(Object& root) {
    Sketch s(root, 2);
    for (int row = 0; row < 2; ++row) {
        PaintFoam(s, {-13, -4.85F - 0.3F * row}, 26, 0.42F);
        s.Layer("Foam").Add<Bob>(Vec3(0.2F, 0.04F, 0), 4.F + row, 0.5F * row);
    }
}

}  // namespace

void BuildBathroom(Object& scene) {
    const Vec3 scale{Vec2(kViewHalfHeight / Sketch::kHalfHeight), 1};
    Object& room = scene.AddChild("Bathroom", {0, 0, 20}).SetLocalScale(scale);
    Sketch s(room, 1);
    PaintWalls(s);
    PaintFloor(s);
    PaintWindow(s);
    PaintTub(s);
    PaintShelf(s);
    s.Layer("Room");
    PaintFlow(s, 22, 0.4F,
              [&](Vec2 at, int i) { s.Circle(at, 0.05F + 0.03F * (i % 3), kWhite.WithAlpha(0.6F)); });
    AddProps(room);
    BuildFoam(scene.AddChild("Foreground", {0, 0, -8}).SetLocalScale(scale));
}

}  // namespace trellis::PopTheBubble
