/*
 * Builds the scenery that is seen but never met. BuildTrackside hangs it all under one object, and
 * the parts take their places from the Circuit, as a distance along the line and an offset to the
 * right. Barriers, signs and landmarks share one set of chunks, split by position, which is added
 * to the scene only when all three are in. Layers of paint on the road are kept apart by small
 * steps in height.
 */
#include "art/crowd.h"
#include "art/landscape.h"
#include "art/model.h"
#include "art/props.h"
#include "games/riding/car_race/track_scene.h"

namespace trellis::CarRace {
namespace {

using namespace art;

// Units in a metre of the scenery: the cars are big toys.
constexpr float kScenery = 1.7F;
constexpr float kChunkSize = 45;
constexpr float kPieceLength = 6;
constexpr float kDashSpacing = 12;
constexpr float kKerbWidth = 1.3F;
constexpr float kBarrierHeight = 1.1F;
constexpr float kStandOffset = kBarrierOffset + 3;
constexpr float kStandLength = 30;
constexpr float kStandAlong = 26;
constexpr float kGateScale = 1.55F;

Material Painted(const Level& level) {
    return {.emission = LookOf(level.theme).night ? 0.9F : 0.6F};
}

// A straight piece between two points of the circuit, so on a bend it cuts the corner and has to
// be short.
Path Stretch(const Circuit& circuit, float from, float to, float right, float height) {
    return {circuit.At({from, right}, height), circuit.At({to, right}, height)};
}

void BuildRoad(Object& parent, const Circuit& circuit, const Level& level) {
    const Path line = circuit.Line().Sample(kPieceLength / 2);
    MeshBuilder b;
    b.Ribbon(line, 2 * kRoadEdge, level.road);
    for (const float side : {-1.F, 1.F}) {
        const auto paint = b.Push({.at = kUp * kPaintHeight});
        b.Ribbon(line, 0.22F, kCream, side * (kRoadEdge - 0.8F));
    }
    // Each dash is 4 long with a gap of 8. The last one ends more than 20 short of the lap line,
    // clear of the grid, whose rearmost slot is at -15.
    for (float along = kDashSpacing; along < circuit.Length() - 2 * kDashSpacing; along += kDashSpacing) {
        b.Ribbon(Stretch(circuit, along, along + 4, 0, kPaintHeight), 0.35F, kCream);
    }
    // Lies higher than the other paint, so that the two don't flicker where they meet. 14 squares
    // of a seventh of kRoadEdge fill the road from edge to edge.
    AddChequers(b, circuit.Place({0}, 2 * kPaintHeight), 14, 3, kRoadEdge / 7);
    for (const Spot& slot : kGrid) {
        const auto scope = b.Push(circuit.Place(slot, kPaintHeight));
        b.Quad({0, 0, 2.4F}, {3.8F, 0.25F}, kYellow);
        for (const float x : {-1.8F, 1.8F}) b.Quad({x, 0, 1.3F}, {0.22F, 2.2F}, kYellow);
    }
    AddModel(parent, "Road", b,
             {.material = {.emission = LookOf(level.theme).night ? 0.5F : 0}, .castsShadow = false});
}

void BuildKerbs(Object& parent, const Circuit& circuit, const Level& level) {
    Chunks kerbs(2 * kChunkSize);
    // Even, so that the red piece at the end meets the white one at the start. A circuit of 100
    // gives 16 whole lengths, doubled to 32 pieces of 3.125.
    const int count = 2 * static_cast<int>(circuit.Length() / kPieceLength);
    const float step = circuit.Length() / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        for (const float side : {-1.F, 1.F}) {
            // The 0.04 of overlap closes the joints, and heights of 0.04 and 0.06 in turn keep the
            // overlapping ends out of one plane. The inner edge reaches 0.2 over the road.
            const Path piece =
                Stretch(circuit, step * i, step * (i + 1) + 0.04F, side * (kRoadEdge + kKerbWidth / 2 - 0.2F),
                        kPaintHeight * (2 + i % 2));
            kerbs.At(piece[0]).Ribbon(piece, kKerbWidth, i % 2 ? kRed : kWhite);
        }
    }
    kerbs.AddTo(parent, "Kerbs", {.material = Painted(level), .castsShadow = false});
}

// Toy blocks in two colours, with their faces where the walls are.
void AddBarriers(Chunks& chunks, const Circuit& circuit, Color color) {
    constexpr float kThickness = 0.9F;
    const Outline section{{-0.5F, 0}, {0.5F, 0}, {0.42F, 0.8F}, {0.2F, 1}, {-0.2F, 1}, {-0.42F, 0.8F}};
    // Even again, for the colours to alternate across the lap line: 100 gives 16 blocks of 6.25.
    const int count = 2 * static_cast<int>(circuit.Length() / kPieceLength / 2);
    const float step = circuit.Length() / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        for (const float side : {-1.F, 1.F}) {
            // The centre is half a thickness outside kBarrierOffset, which puts the inner face on
            // it. The foot is sunk by 0.1.
            const Path ends =
                Stretch(circuit, step * i, step * (i + 1), side * (kBarrierOffset + kThickness / 2), -0.1F);
            MeshBuilder& b = chunks.At(ends[0]);
            const auto scope = b.Push({.at = (ends[0] + ends[1]) / 2.F,
                                       .turn = {0, circuit.Heading(step * (i + 0.5F)), 0},
                                       .stretch = {kThickness, kBarrierHeight, 1}});
            // Measured between the ends and not taken from the step, as blocks are longer on the
            // outside of a bend than on the inside. The 0.15 leaves a gap between neighbours.
            b.Extrude({}, section, glm::distance(ends[0], ends[1]) - 0.15F, 0,
                      Shaded(i % 2 ? color : kCream, 0.15F));
        }
    }
}

// Arrows round the outside of a bend, turned towards the cars that come.
void AddBendSigns(Chunks& chunks, const Circuit& circuit, const Circuit::Bend& bend) {
    const Outline chevron{{-0.9F, 0.9F}, {0, 0}, {-0.9F, -0.9F}, {0.05F, -0.9F}, {0.95F, 0}, {0.05F, 0.9F}};
    // A bend from 0 to 40 gets signs at 16, 29 and 42; one of 12 or less gets none.
    for (float along = bend.from + 16; along < bend.to + 4; along += 13) {
        Placement place = circuit.Place({along, -bend.side * (kBarrierOffset + 2.4F)});
        place.turn.y -= bend.side * 40;
        MeshBuilder& b = chunks.At(place.at);
        const auto scope = b.Push(place);
        b.Box({0, 0.9F, 0.2F}, {0.3F, 1.8F, 0.3F}, kWoodDark).Box({0, 2.7F, 0}, {3, 2.4F, 0.25F}, kRed);
        // Just in front of the board, on the side the cars see. The arrow points right as drawn,
        // and half a turn makes it point left, into the bend.
        b.Polygon({0, 2.7F, -0.2F}, chevron, kWhite, {0, 0, bend.side > 0 ? 0 : 180});
    }
}

// Something to drive under after every other bend, and something to drive round inside each.
void AddLandmarks(Chunks& chunks, const Circuit& circuit) {
    constexpr float kPole = kBarrierOffset + 1.6F;
    unsigned index = 0;
    for (const Circuit::Bend& bend : circuit.Bends()) {
        // Raised before use, so the first bend counts as odd and gets an arch, the second flags
        // and bunting.
        const Color color = PlayColor(++index);
        MeshBuilder& b = chunks.At(circuit.At({bend.to}));
        AddBalloons(b, circuit.Place({(bend.from + bend.to) / 2, bend.side * kPole}, 0, 2.2F), color);
        // Compared by address, so Bends() has to give the same elements at every call. The last
        // bend gets only balloons.
        if (&bend == &circuit.Bends().back()) continue;
        const auto scope = b.Push(circuit.Place({bend.to}));
        if (index % 2) {
            AddArch(b, {.scale = 2}, kPole + 1, color);
            continue;
        }
        for (const float x : {-kPole, kPole})
            AddFlag(b, {.at = {x, 0, 0}, .scale = 2, .stretch = {1, 1.3F, 1}}, color);
        AddBunting(b, {-kPole, 9.5F, 0}, {kPole, 9.5F, 0}, 1.2F);
    }
}

// Returns the green lights, which cover the red ones.
Object& BuildStartGate(Object& parent, const Circuit& circuit, const Level& level) {
    Object& gate = AddAt(parent, "Gate", circuit.Place({0.5F}));
    MeshBuilder b, red, green;
    // Sunk a little, to bury the gate's own line.
    AddFinishGate(b, {.at = {0, -0.2F, 0}, .scale = kGateScale}, 2 * (kBarrierOffset + 1) / kGateScale,
                  level.barrier);
    const Vec3 box(0, 7, -0.7F);
    b.BevelBox(box, {7, 2.3F, 0.8F}, 0.3F, kInk);
    for (const float x : {-2.15F, 0.F, 2.15F}) {
        const Vec3 lamp = box + Vec3(x, 0, -0.45F);
        red.Sides(20).Glow(lamp, Vec2(0.85F), kRedLight, kRed);
        // Nearer the cars by 0.05 and a little larger, so that showing the green hides the red,
        // which needs no switching off.
        green.Sides(20).Glow(lamp - kForward * 0.05F, Vec2(0.92F), kLimeLight, kGreen);
    }
    AddModel(gate, "Frame", b, {.material = Painted(level)});
    AddModel(gate, "RedLights", red, {.material = {.unlit = true}});
    return AddModel(gate, "GreenLights", green, {.material = {.unlit = true}}).SetActive(false);
}

void BuildStands(Object& parent, const Circuit& circuit, const Level& level) {
    for (const float side : {-1.F, 1.F}) {
        BuildStand(parent, {.at = circuit.At({kStandAlong, side * kStandOffset}),
                            .yaw = circuit.Heading(kStandAlong) + 90 * side,
                            .length = kStandLength,
                            .rows = 3,
                            .scale = 2.1F,
                            .color = level.barrier,
                            .roof = side < 0,
                            .seed = side < 0 ? 1U : 2U});
    }
}

void BuildLand(Object& parent, const Circuit& circuit, const Level& level) {
    // The band that is kept free also goes round by the stands.
    Path clear = circuit.Line().Sample(20);
    // The corners go round the stands in order, from 11 to 41 along and out to kStandOffset on
    // both sides.
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        clear.push_back(circuit.At({kStandAlong + corner.x * kStandLength / 2, corner.y * kStandOffset}));
    }
    Object& land = BuildLandscape(parent, level.theme,
                                  {.scale = kScenery, .road = clear, .roadWidth = 2 * kBarrierOffset + 2});
    land.Require<Environment>().shadowRange = 55;
}

}  // namespace

Object& BuildTrackside(Object& scene, const Circuit& circuit, const Level& level) {
    Object& parent = scene.AddChild("Trackside");
    BuildLand(parent, circuit, level);
    BuildRoad(parent, circuit, level);
    BuildKerbs(parent, circuit, level);
    BuildStands(parent, circuit, level);
    Chunks chunks(kChunkSize);
    AddBarriers(chunks, circuit, level.barrier);
    for (const Circuit::Bend& bend : circuit.Bends()) AddBendSigns(chunks, circuit, bend);
    AddLandmarks(chunks, circuit);
    chunks.AddTo(parent, "Barriers", {.material = Painted(level)});
    return BuildStartGate(parent, circuit, level);
}

}  // namespace trellis::CarRace
