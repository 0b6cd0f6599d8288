/*
 * Turns a course and its level into meshes under the land's object, placing road, fences, ponds
 * and props by distance along the lap. BuildCourseScenery lays the landscape first, then the road
 * with its fences, a pond for each bridge, the roadside props, the stand and the centrepiece. The
 * road and roadside builders walk the lap and gather their pieces in Chunks, picked by position,
 * before AddTo puts them on the land. A shared height test decides what is bridge: planks replace
 * the road there, and the regular props leave it free.
 */
#include "games/riding/bicycle/course_scenery.h"

#include "art/crowd.h"
#include "art/landscape.h"
#include "art/motion.h"
#include "art/nature.h"
#include "art/props.h"
#include "art/scatter.h"
#include "art/shapes.h"

namespace trellis::Bicycle {
namespace {

using namespace art;

constexpr float kChunk = 30;
constexpr float kStretch = 4;  // The length of a kerb stone, a dash with its gap, and two fence panels.
constexpr float kKerbWidth = 0.45F;
constexpr float kPaintY = 0.02F;
constexpr float kGateAt = 7;
constexpr float kPondRadius = 11;
constexpr float kSharpBend = 16;  // Degrees in 10 metres.
// The rails stand back from their collider, as a leaning bike's wheels reach beyond it.
constexpr float kRailOffset = Course::kFenceOffset + 0.3F;
constexpr float kGateWidth = 2 * kRailOffset + 0.5F;

// Facing the rider, and on the ground even beside a bridge.
Placement Beside(const Course& course, float distance, float offset = 0, float scale = 1) {
    const Vec3 at = course.PointAt(distance, offset);
    return {.at = {at.x, 0, at.z}, .turn = {0, course.YawAt(distance), 0}, .scale = scale, .sides = 8};
}

bool IsOnBridge(const Course& course, float distance) {
    // Any height above 0 counts as a bridge, so the road elsewhere has to lie at exactly 0 in the
    // course's own space.
    return course.PointAt(distance).y > 0;
}

// A strip of the road between two distances. Its edges are the course's own, so strips join without cracks.
void AddStrip(MeshBuilder& b, const Course& course, Vec2 distances, Vec2 offsets, Color color, float y = 0) {
    Mesh strip;
    // Both edges share the same ends and spacing, so they get equally many points, and the loop
    // can index the right one by the size of the left.
    const Path left = course.Between(distances[0], distances[1], 2, offsets[0]);
    const Path right = course.Between(distances[0], distances[1], 2, offsets[1]);
    for (std::uint32_t i = 0; i < left.size(); ++i) {
        // Each pair, left then right, is one row of the two-wide grid that StitchGrid joins. The
        // normals point straight up even on a hump's slope, so strips are lit as if flat.
        for (const Vec3& point : {left[i], right[i]}) strip.vertices.push_back({point + kUp * y, kUp, color});
    }
    shapes::StitchGrid(strip, 2, static_cast<int>(left.size()));
    b.Append(strip);
}

void AddRoadStretch(MeshBuilder& b, const Course& course, Vec2 span, bool odd, const Level& level) {
    constexpr float kEdge = Course::kRoadWidth / 2;
    AddStrip(b, course, span, {-kEdge, kEdge}, Paler(level.road, odd ? 0.04F : 0));
    // The dash takes the first 40 per cent of the stretch, 1.6 of 4 metres. It lies 2 centimetres
    // up, so that it does not flicker against the road.
    AddStrip(b, course, {span[0], Lerp(span[0], span[1], 0.4F)}, {-0.09F, 0.09F}, Paler(level.road, 0.7F),
             kPaintY);
    for (const Vec2& kerb : {Vec2(-kEdge - kKerbWidth, -kEdge), Vec2(kEdge, kEdge + kKerbWidth)})
        AddStrip(b, course, span, kerb, odd ? level.trim : kWhite);
}

void AddPlanks(MeshBuilder& b, const Course& course, Vec2 span) {
    constexpr int kPlanks = 6;
    constexpr float kEdge = kRailOffset + 0.2F;
    const float width = (span[1] - span[0]) / kPlanks;
    for (int i = 0; i < kPlanks; ++i) {
        const float from = span[0] + width * static_cast<float>(i);
        const float gap = from + width * 0.9F;
        AddStrip(b, course, {from, gap}, {-kEdge, kEdge}, Mix(kWood, kWoodLight, i % 2 == 0 ? 0.15F : 0.5F));
        AddStrip(b, course, {gap, from + width}, {-kEdge, kEdge}, kWoodDark);
    }
}

void BuildRoad(Object& land, const Course& course, const Level& level) {
    Chunks road(kChunk), fences(kChunk);
    // Rounded down to an even count, so that the last stretch is odd and the kerb colours still
    // alternate across the start line. A lap of 430 metres gives 2 * 53 = 106 stretches, each
    // about 4.06 metres long.
    const int count = 2 * static_cast<int>(course.Length() / kStretch / 2);
    for (int i = 0; i < count; ++i) {
        const Vec2 span = Vec2(i, i + 1) * course.Length() / static_cast<float>(count);
        const Vec3 at = course.PointAt(span[0]);
        const bool bridge = IsOnBridge(course, (span[0] + span[1]) / 2);
        if (bridge) {
            AddPlanks(road.At(at), course, span);
        } else {
            AddRoadStretch(road.At(at), course, span, i % 2 == 1, level);
        }
        for (const float side : {-1.F, 1.F}) {
            // Closer points on a bridge let the fence follow the hump; on the flat, a spacing of
            // about one stretch is enough.
            const Path posts = course.Between(span[0], span[1], bridge ? 2 : kStretch, side * kRailOffset);
            AddFence(fences.At(at), posts, bridge ? level.trim : level.fence, bridge ? 1.35F : 1.1F);
        }
    }
    road.AddTo(land, "Road", {.castsShadow = false});
    fences.AddTo(land, "Fences", {.material = {.emission = 0.25F}});
}

MeshPtr DuckMesh() {
    MeshBuilder b;
    b.Sides(8).Ellipsoid({0, 0.15F, 0}, {0.4F, 0.3F, 0.55F}, kWhite).Sphere({0, 0.6F, 0.35F}, 0.24F, kWhite);
    return b.Ellipsoid({0, 0.56F, 0.62F}, {0.12F, 0.05F, 0.14F}, kOrange).Build();
}

// The water under a bridge, and pennants above it.
void BuildPond(Object& land, const Course& course, float crown, const Level& level) {
    const Placement place = Beside(course, crown);
    Object& pond = land.AddChild("Pond", place.at).SetLocalEuler(place.turn);
    MeshBuilder water;
    // Half-widths: 11 metres across the road, well past the deck's 5.4, and 7 along it, which
    // keeps the water within the bridge's 24 metres.
    const Vec2 radii{kPondRadius, 7};
    water.Polygon(kUp * -0.02F, EllipseOutline(radii + 0.7F), Paler(kSand), {90, 0, 0});
    water.Polygon({}, EllipseOutline(radii), level.theme == Theme::Snow ? kBlueLight : kWater, {90, 0, 0});
    AddModel(pond, "Water", water, {.castsShadow = false});

    MeshBuilder b;
    const Vec3 top{kRailOffset + 0.35F, 7, 0};
    for (const float side : {-1.F, 1.F}) {
        b.Sides(6)
            .Cylinder({side * top.x, 0, 0}, 0.16F, top.y, kWhite)
            .Sphere({side * top.x, top.y, 0}, 0.32F, level.trim);
        AddModel(pond, "Duck", DuckMesh(),
                 {.at = {side * 8, 0, side}, .turn = {0, 150 * side, 0}, .scale = 1.3F})
            .Add<Sway>(Vec3(5, 25, 0), 2.5F);
    }
    AddBunting(b, top * Vec3(-1, 1, 1), top, 0.6F);
    AddModel(pond, "Pennants", b, {.material = {.emission = 0.3F}});
}

// On the outside of a bend, pointing into it.
void AddBendSign(MeshBuilder& b, const Course& course, float distance, float way, Color color) {
    // `way` is 1 where the yaw grows, which is a bend to the right, so the negative offset puts
    // the sign on the left.
    const auto scope = b.Push(Beside(course, distance, -way * (kRailOffset + 0.8F)));
    const Placement board{.at = {0, 2, 0}, .turn = {0, way * -25, 0}, .sides = 5};
    b.Rod({}, board.at, 0.07F, kWhite);
    const auto onBoard = b.Push(board);
    b.BevelBox({}, {1.5F, 1.1F, 0.18F}, 0.06F, color);
    // The board is 0.18 thick, so 0.11 sets the arrow just in front of its near face. A half turn
    // makes it point the other way.
    b.Polygon({0, 0, -0.11F}, ArrowOutline({1.15F, 0.85F}), kWhite, {0, 0, way > 0 ? 0.F : 180.F});
}

void BuildRoadside(Object& land, const Course& course, const Level& level) {
    constexpr float kSpacing = 11;
    constexpr int kArchEvery = 7;
    Chunks props(kChunk);
    // The placement scales the gate by 1.2, so its width is divided by as much and ends up as
    // kGateWidth.
    AddFinishGate(props.At(course.PointAt(kGateAt)), Beside(course, kGateAt, 0, 1.2F), kGateWidth / 1.2F,
                  level.trim);
    // Starts at 22 metres, beyond the gate, and stops more than 11 metres short of the lap's end,
    // which keeps the start line clear.
    for (int i = 2; static_cast<float>(i + 1) * kSpacing < course.Length(); ++i) {
        const float distance = static_cast<float>(i) * kSpacing;
        if (IsOnBridge(course, distance)) continue;
        MeshBuilder& b = props.At(course.PointAt(distance));
        const float bend = DeltaAngle(course.YawAt(distance - 5), course.YawAt(distance + 5));
        const float side = (i % 4 == 0 ? 1.F : -1.F) * (kRailOffset + 0.7F);
        // The first match wins: an arch at each seventh spot, then a sign on a sharp bend, then a
        // flag or balloons at even spots. Spot 42 suits both arch and balloons and gets the arch.
        if (i % kArchEvery == 0) {
            AddArch(b, Beside(course, distance), kGateWidth + 3.5F, PlayColor(i / kArchEvery));
        } else if (std::abs(bend) > kSharpBend) {
            AddBendSign(b, course, distance, glm::sign(bend), level.trim);
        } else if (i % 2 == 0) {
            (i % 6 == 0 ? AddBalloons : AddFlag)(b, Beside(course, distance, side), PlayColor(i / 2));
        }
    }
    props.AddTo(land, "Roadside", {.material = {.emission = 0.3F}});
}

void BuildSpectators(Object& land, const Course& course, const Level& level) {
    constexpr float kStandAt = 17;
    // On a clockwise lap the inside is on the right, so the outside has a negative offset.
    const float outside = level.course.clockwise ? -1 : 1;
    const Placement place = Beside(course, kStandAt, outside * (kRailOffset + 0.7F));
    BuildStand(land, {.at = place.at,
                      .yaw = place.turn.y + outside * 90,
                      .length = 12,
                      .rows = 2,
                      .scale = 1.2F,
                      .color = level.trim});
}

// Something to ride round, seen from the whole lap.
void BuildCentrepiece(Object& land, const Level& level) {
    Rng rng;
    const ThemeLook& look = LookOf(level.theme);
    MeshBuilder b;
    AddHill(b, {.stretch = {22, 6, 22}}, look.groundPatch);
    AddScenery(b, look.landmarks, {.at = {0, 5, 0}, .turn = {0, level.course.clockwise ? 110 : -110, 0}},
               rng);
    AddModel(land, "Centrepiece", b, {.material = {.emission = 0.35F}, .castsShadow = false});
}

}  // namespace

void BuildCourseScenery(Object& land, const Course& course, const Level& level) {
    // The landscape is given the whole closed lap and 11.4 metres of width, half a metre beyond
    // the rails on either side.
    BuildLandscape(land, level.theme,
                   {.road = course.Between(0, course.Length(), 8), .roadWidth = 2 * kRailOffset + 1})
        .Require<Environment>()
        .shadowRange = 34;
    BuildRoad(land, course, level);
    for (int i = 0; i < level.course.bridges; ++i) BuildPond(land, course, course.BridgeAt(i), level);
    BuildRoadside(land, course, level);
    BuildSpectators(land, course, level);
    BuildCentrepiece(land, level);
}

}  // namespace trellis::Bicycle
