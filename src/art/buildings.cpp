/*
 * Builds each landmark by adding primitives to the caller's MeshBuilder inside a Push of its
 * placement, so the numbers here are local metres with the ground at y = 0. Nested pushes turn
 * parts such as side walls and sails until they go out of scope. Windows and doors sit a few
 * centimetres in front of their wall, so that the two surfaces don't flicker.
 */
#include "art/buildings.h"

#include "art/curves.h"
#include "art/props.h"
#include "art/shapes.h"

namespace trellis::art {
namespace {

void AddWindow(MeshBuilder& b, Vec3 at) {
    b.Polygon(at, RectOutline({1.2f, 1.3f}), kWhite);
    b.Polygon(at - Vec3(0, 0, 0.04f), RectOutline({0.9f, 1}), {kBlueLight, kBlue});
}

}  // namespace

void AddHouse(MeshBuilder& b, const Placement& where, Color roof) {
    const auto scope = b.Push(where);
    b.Extrude({}, {{-2.6f, 0}, {2.6f, 0}, {2.6f, 3.2f}, {0, 5.4f}, {-2.6f, 3.2f}}, 5, 0,
              {kPalePeach, kCream});
    for (float side : {-1.f, 1.f}) {
        // The 40 degrees follow the gable, which rises 2.2 over 2.6; change them together.
        b.Box({1.5f * side, 4.3f, 0}, {4.2f, 0.4f, 5.8f}, Shaded(roof, 0.15f), {0, 0, -40 * side});
        AddWindow(b, {1.6f * side, 1.9f, -2.55f});
        // Turns a side wall to the front, where AddWindow draws; 2.65 then clears the wall at 2.6.
        // The front window comes first because this turn lasts until the end of the pass.
        const auto wall = b.Push({.turn = {0, 90 * side, 0}});
        for (float x : {-1.1f, 1.1f}) AddWindow(b, {x, 1.7f, -2.65f});
    }
    b.Polygon({0, 1.05f, -2.55f}, RectOutline({1.1f, 2.1f}), Deeper(roof));
    b.Polygon({0, 3.8f, -2.55f}, EllipseOutline(Vec2(0.5f), 8), kBlueLight);
    b.Box({1.4f, 5.2f, 1}, {0.7f, 1.6f, 0.7f}, Shaded(kClay));
}

void AddTower(MeshBuilder& b, const Placement& where, Color walls, int floors, Color windows) {
    const auto scope = b.Push(where);
    const float height = 3.f * floors + 1;
    b.Box({0, height / 2, 0}, {8, height, 8}, Shaded(walls, 0.2f));
    b.Box({0, height, 0}, {8.7f, 0.7f, 8.7f}, Paler(walls, 0.4f));
    b.Box({1, height + 1, 0}, {3, 2, 3}, Deeper(walls, 0.12f));
    for (int face = -1; face <= 1; ++face) {
        const auto wall = b.Push({.turn = {0, 90.f * face, 0}});
        const int columns = face == 0 ? 3 : 1;
        for (int i = 0; i < floors * columns; ++i) {
            // Blends one pane in five with the wall in a fixed pattern: with 6 floors, the front
            // has them at i = 2, 7, 12 and 17.
            const Color pane = (i * 7 + floors) % 5 == 0 ? Mix(windows, walls, 0.7f) : windows;
            // Whole-number division: three columns stand at -2.3, 0 and 2.3, a single one at 0,
            // and i / columns is the floor.
            b.Polygon({2.3f * (i % columns - columns / 2), 2.2f + 3 * (i / columns), -4.08f},
                      RectOutline({face == 0 ? 1.4f : 5.f, 1.5f}), pane);
        }
    }
}

void AddWindmill(MeshBuilder& b, const Placement& where, Color roof) {
    const auto scope = b.Push(where);
    b.Sides(8)
        .Lathe({}, {{2.5f, 0}, {1.6f, 7.5f}}, {kPalePeach, kCream})
        .Cone({0, 7.5f, 0}, 2.2f, 2.4f, Shaded(roof));
    b.Box({0, 1, -2.1f}, {1.2f, 2, 0.5f}, Deeper(roof));
    for (int i = 0; i < 4; ++i) {
        // At z = -2.4 the sails pass in front of the roof, which reaches out 2.2.
        const auto sail = b.Push({.at = {0, 7.4f, -2.4f}, .turn = {0, 0, 30 + 90.f * i}});
        b.Box({0, 2.4f, 0}, {0.22f, 4.8f, 0.22f}, kWoodDark).Box({0.7f, 3, 0}, {1.2f, 3.4f, 0.08f}, kWhite);
    }
}

void AddLighthouse(MeshBuilder& b, const Placement& where, Color stripes) {
    const auto scope = b.Push(where);
    b.Sides(8);
    for (int band = 0; band < 5; ++band) {
        // Each band starts at the radius where the one below ended, 1.84 for the second, and five
        // bands of 1.8 reach the gallery at 9.
        b.Lathe({0, 1.8f * band, 0}, {{2 - 0.16f * band, 0}, {1.84f - 0.16f * band, 1.8f}},
                band % 2 ? kWhite : stripes);
    }
    b.Cylinder({0, 9, 0}, 1.8f, 0.35f, kCharcoal).Rod({0, 9.3f, 0}, {0, 10.7f, 0}, 0.95f, kYellowLight);
    b.Cone({0, 10.7f, 0}, 1.4f, 1.3f, stripes);
}

void AddTent(MeshBuilder& b, const Placement& where, Color stripes) {
    const auto scope = b.Push(where);
    b.Sides(14);
    AddStripedLathe(b, {}, {{4.6f, 0}, {4.6f, 2.8f}}, stripes, kCream);
    // Colours are swapped against the wall's, and the eaves hang down to 2.3, past the wall's top
    // at 2.8.
    AddStripedLathe(b, {}, {{5.1f, 2.3f}, {5.1f, 2.9f}, {2, 4.6f}, {0, 7}}, kCream, stripes);
    b.Polygon({0, 0, -4.65f}, {{-1.2f, 0}, {1.2f, 0}, {0, 2.6f}}, kNavy);
    AddFlag(b, {.at = {0, 6.6f, 0}, .scale = 0.5f}, kYellow);
}

void AddFerrisWheel(MeshBuilder& b, const Placement& where, Color frame) {
    constexpr int kCabins = 10;
    constexpr float kRadius = 9.5f;
    const Vec3 hub(0, 12, 0);
    const auto scope = b.Push(where);
    b.Sides(2 * kCabins).Ring(hub, kRadius - 0.4f, kRadius, frame, {-90, 0, 0});
    b.Ring(hub, 5, 5.25f, frame, {-90, 0, 0}).Sides(3);
    for (float side : {-1.f, 1.f}) b.Rod({5 * side, 0, 0.8f}, hub, 0.45f, frame);
    for (int i = 0; i < kCabins; ++i) {
        const Vec3 rim = hub + Vec3(shapes::OnCircle(360.f * i / kCabins) * kRadius, 0);
        b.Sides(3).Rod(hub, rim, 0.14f, frame);
        // Not turned with its spoke, so each cabin hangs upright. Even at the very foot of the
        // wheel it clears the ground by 12 - 9.5 - 1.9 = 0.6.
        b.Sides(5).Lathe(rim, {{0, -1.9f}, {1.1f, -1.6f}, {1.2f, -0.5f}, {0, 0.2f}}, Shaded(PlayColor(i)));
    }
    b.Polygon(hub - Vec3(0, 0, 0.6f), StarOutline(2, 1), kYellow);
}

void AddSailboat(MeshBuilder& b, const Placement& where, Color sail) {
    const auto scope = b.Push(where);
    b.Extrude({}, {{-2, 0}, {1.9f, 0}, {3, 1}, {-2.5f, 1}}, 1.6f, 0, {kNavy, kBlue});
    b.Sides(3).Rod({0, 1, 0}, {0, 7, 0}, 0.1f, kWoodDark);
    b.Triangle({-0.15f, 1.5f, 0}, {-0.15f, 6.9f, 0}, {-2.7f, 1.5f, -0.5f}, kWhite);
    b.Triangle({0.15f, 1.4f, 0}, {0.15f, 6, 0}, {2.7f, 1.3f, -0.4f}, sail);
}

void AddHotAirBalloon(MeshBuilder& b, const Placement& where, Color stripes) {
    const auto scope = b.Push(where);
    b.Sides(12);
    AddStripedLathe(b, {}, {{0.7f, 2}, {2.7f, 4.6f}, {3.4f, 6.5f}, {3, 8.3f}, {1.7f, 9.6f}, {0, 10}}, stripes,
                    kCream);
    b.Box({0, 0.45f, 0}, {1.2f, 0.9f, 1.2f}, Shaded(kWood)).Sides(3);
    // The ropes end at 2.1, just inside the envelope, whose mouth is at 2.
    for (float side : {-1.f, 1.f}) b.Rod({0.5f * side, 0.9f, 0}, {0.7f * side, 2.1f, 0}, 0.06f, kWoodDark);
}

}  // namespace trellis::art
