/*
 * Paints a bathroom from simple shapes, from the back to the front: garden, walls, floor, window,
 * tub and shelf, then the light over them. Shapes gather in a Sketch until a Layer call closes
 * them off under a name, so the order of the painters decides what covers what. Painters and props
 * share the positions at the top, so the pane's corners, kTub and kShelf each move several things
 * at once. Icons and a separate strip of foam in the foreground complete the scene.
 */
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
// Three rows of this size fill the wall between skirting and dado exactly: -3.3 + 3 * 1 = -0.3.
constexpr float kTile = 1;
constexpr Vec2 kTub{6.9F, -3.6F};
constexpr Vec2 kShelf{-6.7F, 0.9F};
constexpr Color kFoamShade = Rgb(0xDCE6FA);

// The window's opening, through which the garden shows.
constexpr Vec2 kPaneMin{-3.4F, 0.45F};
constexpr Vec2 kPaneMax{3.4F, 3.95F};
constexpr Vec2 kSun{-2.1F, 3.05F};

bool InPane(Vec2 at, float margin) {
    return at.x > kPaneMin.x - margin && at.x < kPaneMax.x + margin && at.y > kPaneMin.y - margin &&
           at.y < kPaneMax.y + margin;
}

// Hills, clouds and balloons behind the window, lit by a low sun; the wall in front hides the rest.
void PaintGarden(Sketch& s) {
    // The sky reaches half a unit past the opening above and below, so that no gap shows at its
    // edges.
    s.Band(kPaneMin.y - 0.5F, kPaneMax.y + 0.5F, {Rgb(0xFFF1D0), Rgb(0x6CC2F4)}).Layer("Sky");
    PaintSun(s, kSun, 0.42F, Rgb(0xFFF4C4));
    PaintClouds(s, {Rgb(0xE4F2FF), kWhite});
    s.Ridge({1.55F, 0.3F, 5, 1}, kPaneMin.y - 0.2F, {Rgb(0xA8D8C0), Rgb(0xC4E6D2)});
    s.Ridge({0.95F, 0.25F, 7, 3}, kPaneMin.y - 0.2F, {kGrass, kGrassLight});
    for (float x : {-2.6F, -1.1F, 1.9F, 2.8F}) {
        // The sine shifts each foot by at most 0.1, so that the trees do not stand in a line:
        // about 1.0 high at x = -2.6 and 1.14 at 1.9.
        const Vec2 foot{x, 1.05F + 0.1F * std::sin(x)};
        s.Rect(foot + Vec2(0, 0.15F), {0.07F, 0.3F}, kWoodDark)
            .Circle(foot + Vec2(0, 0.42F), 0.24F, Shaded(x > 0 ? kGreen : kLimeDark, 0.15F));
    }
    s.Layer("Hills");
    PaintBalloons(s, 2, 0.5F);
    PaintBirds(s, Rgb(0x5A6A8C), 1);
}

Paint WallBetween(float bottom, float top) {
    constexpr Color kLow = Rgb(0xFFE9D2), kHigh = Rgb(0xFFD3B8);
    // The colour depends on the height alone, so pieces of wall that start at different heights
    // meet without a step. At the pane's lower edge the share is 0.75 / 5.8, about 0.13.
    const auto at = [&](float y) { return Mix(kLow, kHigh, (y - kDadoY) / (5.5F - kDadoY)); };
    return {at(bottom), at(top)};
}

void PaintWalls(Sketch& s) {
    constexpr float kSide = Sketch::kHalfWidth + 0.6F, kTop = 5.5F;
    // Four pieces leave the pane open, where a single sheet would cover the garden. The left one
    // runs from -kSide to kPaneMin.x, so its centre is half their sum and its width their
    // difference; the others follow the same pattern.
    s.Rect({(-kSide + kPaneMin.x) / 2, (kDadoY + kTop) / 2}, {kPaneMin.x + kSide, kTop - kDadoY},
           WallBetween(kDadoY, kTop))
        .Rect({(kSide + kPaneMax.x) / 2, (kDadoY + kTop) / 2}, {kSide - kPaneMax.x, kTop - kDadoY},
              WallBetween(kDadoY, kTop))
        .Rect({0, (kDadoY + kPaneMin.y) / 2}, {kPaneMax.x - kPaneMin.x, kPaneMin.y - kDadoY},
              WallBetween(kDadoY, kPaneMin.y))
        .Rect({0, (kPaneMax.y + kTop) / 2}, {kPaneMax.x - kPaneMin.x, kTop - kPaneMax.y},
              WallBetween(kPaneMax.y, kTop));
    s.Band(kSkirtingY, kDadoY, kCream);
    for (int column = -13; column <= 13; ++column) {
        for (int row = 0; row < 3; ++row) {
            // For negative columns the remainder may be -1, which still counts as true, so the
            // chequered pattern runs on across zero.
            const Color tile = (column + row) % 2 ? Rgb(0xFFD0D8) : Rgb(0xFFC2CF);
            // Each tile is 0.07 smaller than its cell, and the cream band behind shows as the
            // joint.
            s.Fill({column * kTile, kSkirtingY + (row + 0.5F) * kTile},
                   RoundedRectOutline(Vec2(kTile - 0.07F), 0.12F, 2), {tile, Paler(tile, 0.25F)});
        }
        for (int row = 0; row < 4; ++row) {
            const Vec2 at{column * 1.4F + 0.7F * (row % 2), 0.6F + 1.25F * row};
            // Stars near the window are left out as well, to make room for its frame: column 2 of
            // row 1 stands at (3.5, 1.85), outside the opening but within the margin, which ends
            // at 3.9.
            if (!InPane(at, 0.5F)) s.Fill(at, StarOutline(0.16F, 0.08F), kCream);
        }
    }
    s.Band(kDadoY - 0.05F, kDadoY + 0.22F, {kPanelShade, kWhite});
}

void PaintFloor(Sketch& s) {
    s.Band(-5.5F, kSkirtingY, {kWood, kWoodLight});
    for (int board = -10; board <= 10; ++board) {
        // The boards spread from 1.3 apart at the wall to 2.1 at the front, which gives the floor
        // its depth.
        s.Line({board * 1.3F, kSkirtingY}, {board * 2.1F, -5.5F}, 0.04F, kWood);
    }
    s.Band(kSkirtingY - 0.05F, kSkirtingY + 0.2F, {kPanelShade, kWhite});
    s.Oval({0, -4}, {4.7F, 0.55F}, kWhite).Oval({0, -3.98F}, {4.5F, 0.46F}, Shaded(kPurpleLight, 0.15F));
}

void PaintWindow(Sketch& s) {
    constexpr float kFrame = 0.22F;
    const Vec2 size = kPaneMax - kPaneMin, middle = (kPaneMin + kPaneMax) / 2.F;
    const Paint wood = Shaded(kWhite, 0.08F);
    // The frame lies outside the opening. Its top piece is longer by two frame widths, 6.8 + 0.44
    // = 7.24, and so covers the upper corners.
    s.Rect({middle.x, kPaneMax.y + kFrame / 2}, {size.x + 2 * kFrame, kFrame}, wood)
        .Rect({kPaneMin.x - kFrame / 2, middle.y}, {kFrame, size.y}, wood)
        .Rect({kPaneMax.x + kFrame / 2, middle.y}, {kFrame, size.y}, wood)
        .Rect({middle.x, middle.y}, {0.12F, size.y}, wood)
        .Rect({middle.x, middle.y + 0.35F}, {size.x, 0.12F}, wood);
    s.Rect({middle.x, kPaneMin.y - 0.12F}, {size.x + 0.8F, 0.26F}, {kPanelShade, kWhite})
        .Rect({middle.x, kPaneMin.y - 0.3F}, {size.x + 0.5F, 0.1F}, Rgb(0xF2BE9E));
}

// The sun's light falls through the window onto the floor, and glints on the glass.
void PaintSunlight(Sketch& s) {
    constexpr Color kLight = Rgb(0xFFF6DA);
    s.Glow({0, 1.2F}, {8, 4.5F}, kLight.WithAlpha(0.35F));
    // The beam leans to the right, away from the sun on the left. Its lower edge runs from 0.6 to
    // 6.2, and the glow after it is centred between them, at 3.4.
    s.Fill({},
           {{kPaneMin.x + 0.3F, kPaneMin.y},
            {kPaneMax.x - 0.4F, kPaneMin.y},
            {6.2F, kSkirtingY - 1},
            {0.6F, kSkirtingY - 1}},
           {kLight.WithAlpha(0.1F), kLight.WithAlpha(0.4F)});
    s.Glow({3.4F, kSkirtingY - 0.95F}, {3.2F, 0.55F}, kLight.WithAlpha(0.45F));
    for (float x : {-1.6F, 1.8F}) {
        s.Fill(
            {},
            {{x - 0.6F, kPaneMin.y}, {x - 0.2F, kPaneMin.y}, {x + 0.9F, kPaneMax.y}, {x + 0.5F, kPaneMax.y}},
            kWhite.WithAlpha(0.13F));
    }
    s.Layer("Sunlight");
}

void PaintFoam(Sketch& s, Vec2 from, float width, float radius) {
    // Neighbours overlap whatever the draw: with 1.15 radii across and at most 0.6 up or down they
    // are under 1.3 apart, while the two smallest circles reach 1.5 together.
    for (float x = 0; x <= width; x += 1.15F * radius) {
        s.Circle(from + Vec2(x, s.rng.Range(-0.3F, 0.3F) * radius), radius * s.rng.Range(0.75F, 1.2F),
                 {kFoamShade, kWhite});
    }
}

void PaintTub(Sketch& s) {
    // Positions below are relative to the tub while this object lives, so it needs a name; a
    // temporary would end at once.
    const auto scope = s.Push(kTub);
    s.Pill({1.5F, 3.4F}, {0.16F, 4}, kYellowDark).Pill({1.05F, 5.35F}, {1.05F, 0.16F}, kYellowDark);
    s.Fill({0.55F, 5.3F}, {{-0.12F, 0}, {0.12F, 0}, {0.5F, -0.45F}, {-0.5F, -0.45F}}, {kYellowDark, kYellow});
    PaintFoam(s, {-0.9F, 2.3F}, 2.3F, 0.5F);
    PaintFoam(s, {-1.6F, 1.95F}, 3.4F, 0.42F);
    for (float x : {-1.15F, 1.15F}) s.Pill({x, 0.15F}, {0.36F, 0.7F}, Shaded(kGold), 22 * x);
    s.Fill({0, 1.05F}, RoundedRectOutline({3.8F, 1.6F}, 0.75F, 6), {kPurple, kPurpleLight});
    // This squares off the body's upper corners. It starts at 1.15, which is (1.15 - 0.25) / 1.6 =
    // 0.56 of the way up the body, so its lower colour continues the body's gradient.
    s.Rect({0, 1.5F}, {3.8F, 0.7F}, {Mix(kPurple, kPurpleLight, 0.56F), kPurpleLight});
    s.Pill({0, 1.8F}, {4.3F, 0.36F}, {kFoamShade, kWhite});
}

void PaintShelf(Sketch& s) {
    const auto scope = s.Push(kShelf);
    s.Pill({0, -0.75F}, {2.7F, 0.1F}, kYellowDark);
    for (const auto& [x, color] : {std::pair{-0.62F, kYellow}, {0.58F, kOrangeLight}}) {
        // The cloths reach from -2.575 up to -0.625 and, painted after the rail at -0.75, hide it
        // where they hang.
        s.Fill({x, -1.6F}, RoundedRectOutline({1, 1.95F}, 0.14F), Shaded(color, 0.1F));
        s.Rect({x, -2.05F}, {1, 0.1F}, kWhite).Rect({x, -2.27F}, {1, 0.1F}, kWhite);
    }
    s.Pill({}, {3.2F, 0.22F}, Shaded(kWood));
}

Object& AddProp(Object& room, const std::string& icon, Vec2 foot, float height) {
    Object& prop = room.AddChild(icon, {foot, -2});
    // The pivot near the picture's lower edge keeps the prop standing on `foot` whatever its
    // height.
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
        // Each row is a layer of its own, so that the two can bob out of step.
        s.Layer("Foam").Add<Bob>(Vec3(0.2F, 0.04F, 0), 4.F + row, 0.5F * row);
    }
}

}  // namespace

void BuildBathroom(Object& scene) {
    // The painters work in the sketch's own units; this scale makes its half height that of the
    // view.
    const Vec3 scale{Vec2(kViewHalfHeight / Sketch::kHalfHeight), 1};
    Object& room = scene.AddChild("Bathroom", {0, 0, 20}).SetLocalScale(scale);
    Sketch s(room, 1);
    PaintGarden(s);
    PaintWalls(s);
    PaintFloor(s);
    PaintWindow(s);
    PaintTub(s);
    PaintShelf(s);
    // Walls to shelf close as one layer here, before the light, which must lie over them.
    s.Layer("Room");
    PaintSunlight(s);
    PaintFlow(s, 22, 0.4F,
              [&](Vec2 at, int i) { s.Circle(at, 0.05F + 0.03F * (i % 3), kWhite.WithAlpha(0.6F)); });
    AddProps(room);
    BuildFoam(scene.AddChild("Foreground", {0, 0, -8}).SetLocalScale(scale));
}

}  // namespace trellis::PopTheBubble
