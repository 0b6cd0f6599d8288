/*
 * Plants the land round a play area with patches, buildings, trees and small plants, and lays the
 * beach round an island. Plant runs the passes over ForEachSpot, which offers jittered spots
 * within a belt, and the callbacks drop some by chance, by grove or by nearness to a building.
 * What remains is gathered in Chunks and added to the parent once the visits are over. The passes
 * draw in turn from a single Rng, so one draw more or less shifts those that follow.
 */
#include "art/scatter.h"

#include "art/curves.h"
#include "art/shapes.h"

namespace trellis::art {
namespace {

constexpr float kChunkSize = 24;
constexpr Color kShallows = Rgb(0x62E0DC);

/// Where one list of scenery grows: between two distances from the play area.
struct Belt {
    float from;
    float to;
    float spacing;
};

// Given as from, to and spacing. The detail belt ends at 11, short of kShore at 15, so Plant needs
// no check for the sea there.
constexpr Belt kDetailBelt{1.8f, 11, 3.6f};
constexpr Belt kTreeBelt{4, 36, 6.5f};
constexpr Belt kBuildingBelt{21, 48, 17};
constexpr float kFineTreeGap = 12;
constexpr float kBuildingRadius = 6.5f;

/// Visits one jittered spot in each square of the plot that lies in the belt.
void ForEachSpot(const Plot& plot, Belt belt, Rng& rng, const std::function<void(Vec3, float)>& visit) {
    // Rounding makes the squares only roughly as wide as the spacing: 50 m at 3.6 gives 14 squares
    // of about 3.57. The minimum of 1 keeps a narrow plot from dividing by zero below.
    const glm::ivec2 count = glm::max(glm::round(plot.size / (belt.spacing * plot.sparseness)), 1.f);
    for (int i = 0; i < count.x * count.y; ++i) {
        // A jitter of at most 0.42 keeps the spot inside its own square, at least 0.16 of a square
        // from its neighbours.
        const Vec2 cell = Vec2(i % count.x, i / count.x) + 0.5f + rng.InsideUnitCircle() * 0.42f;
        const Vec2 spot = plot.centre + (cell / Vec2(count) - 0.5f) * plot.size;
        const float gap = plot.gap(spot);
        if (gap >= belt.from && gap <= belt.to) visit({spot.x, kGroundLevel, spot.y}, gap);
    }
}

/// 0..1, in patches some 25 metres across: trees stand in groves with glades between.
float Grove(Vec3 at) {
    // The two waves swing by 0.27 and 0.23, together 0.5, which is what holds the sum within 0..1.
    return 0.5f + 0.27f * std::sin(at.x * 0.19f + std::sin(at.z * 0.11f) * 2) +
           0.23f * std::sin(at.z * 0.23f + at.x * 0.07f);
}

// The gap grows away from the play area, so its change over one metre in x and in z gives the
// outward direction. Turning +z that way leaves a front at -z facing the play; a gap growing along
// +x gives 90.
float YawTowardsPlay(const Plot& plot, Vec3 at) {
    const Vec2 spot(at.x, at.z);
    const float here = plot.gap(spot);
    return kRadToDeg * std::atan2(plot.gap(spot + Vec2(1, 0)) - here, plot.gap(spot + Vec2(0, 1)) - here);
}

void AddPatches(Object& parent, const ThemeLook& look, const Plot& plot, Rng& rng) {
    Chunks patches(kChunkSize * (plot.distant ? 5 : 1.5f));
    const float size = plot.distant ? 3 : 1;
    // Inside the play area the gap is negative, so -100 lets patches lie there too.
    ForEachSpot(plot, {-100, look.sea ? kShore - 5 : 20, 7.5f}, rng, [&](Vec3 at, float) {
        const Vec3 stretch(rng.Range(1.4f, 3.4f), 1, rng.Range(1.2f, 2.2f));
        MeshBuilder& b = patches.At(at);
        // Half the ground level is -0.04, between the ground at -0.08 and the floor at 0, so a
        // patch shares its plane with neither.
        const auto scope = b.Push({.at = {at.x, kGroundLevel / 2, at.z},
                                   .turn = {0, rng.Range(-40.f, 40.f), 0},
                                   .stretch = stretch * size});
        b.Polygon({}, EllipseOutline(Vec2(1), 12), look.groundPatch, {90, 0, 0});
    });
    patches.AddTo(parent, "Patches", {.castsShadow = false});
}

std::vector<Vec3> AddBuildings(Object& parent, const ThemeLook& look, const Plot& plot, Rng& rng) {
    Chunks buildings(kChunkSize * plot.sparseness);
    std::vector<Vec3> spots;
    ForEachSpot(plot, kBuildingBelt, rng, [&](Vec3 at, float) {
        if (!rng.Chance(look.sea ? 0.3f : 0.55f)) return;
        const Vec3 turn(0, YawTowardsPlay(plot, at) + rng.Range(-25.f, 25.f), 0);
        AddScenery(buildings.At(at), look.buildings, {.at = at, .turn = turn, .scale = rng.Range(1.f, 1.25f)},
                   rng);
        spots.push_back(at);
    });
    buildings.AddTo(parent, "Buildings",
                    {.material = {.emission = look.night ? 0.75f : 0.35f}, .castsShadow = false});
    return spots;
}

}  // namespace

void AddScenery(MeshBuilder& b, const std::vector<Scenery>& kinds, Placement where, Rng& rng) {
    int total = 0;
    for (const Scenery& kind : kinds) total += kind.weight;
    int draw = rng.Range(0, total);
    for (const Scenery& kind : kinds) {
        // With weights 3 and 1, draws 0 to 2 turn negative at the first kind, while 3 leaves 0,
        // moves on and picks the second.
        if ((draw -= kind.weight) >= 0) continue;
        where.scale *= kind.scale;
        return kind.add(b, where, rng.Pick(kind.colors));
    }
}

void Plant(Object& parent, const ThemeLook& look, const Plot& plot, Rng& rng) {
    AddPatches(parent, look, plot, rng);
    // Buildings go before the trees, whose visitor needs their spots to keep clear of them.
    const std::vector<Vec3> buildings = AddBuildings(parent, look, plot, rng);
    const auto anyWay = [&](Vec3 at, float scale, int sides) {
        return Placement{.at = at,
                         .turn = {0, rng.Range(0.f, 360.f), 0},
                         .scale = scale * rng.Range(0.8f, 1.25f),
                         .sides = sides};
    };
    Chunks nearTrees(kChunkSize), rest(kChunkSize * plot.sparseness);
    ForEachSpot(plot, kTreeBelt, rng, [&](Vec3 at, float gap) {
        const auto blocks = [&](Vec3 building) { return glm::distance(at, building) < kBuildingRadius; };
        // Trees grow where Grove is low. On a near plot this factor falls from 0.96 at a gap of 4
        // to 0.65 at 36, so groves shrink with distance.
        const float thinning = plot.distant ? 1 : 1 - 0.35f * gap / kTreeBelt.to;
        if (Grove(at) > look.woodland * thinning || (look.sea && gap > kShore - 3)) return;
        if (std::any_of(buildings.begin(), buildings.end(), blocks)) return;
        // Close trees get 8 sides instead of 5 and chunks of their own, because `rest` is added
        // without shadows.
        const bool fine = gap < kFineTreeGap && !plot.distant;
        AddScenery((fine ? nearTrees : rest).At(at), look.trees,
                   anyWay(at, plot.distant ? 1.5f : 1, fine ? 8 : 5), rng);
    });
    if (!plot.distant) {
        ForEachSpot(plot, kDetailBelt, rng, [&](Vec3 at, float gap) {
            // The chance falls from about 0.75 at a gap of 1.8 to 0.25 at 11.
            if (rng.Chance(0.85f - 0.6f * gap / kDetailBelt.to))
                AddScenery(rest.At(at), look.details, anyWay(at, 1, 6), rng);
        });
    }
    // Leaves let light through, so their shaded sides stay bright.
    const Material leafy{.emission = look.night ? 0.8f : 0.3f};
    nearTrees.AddTo(parent, "Trees", {.material = leafy});
    rest.AddTo(parent, "Plants", {.material = leafy, .castsShadow = false});
}

void AddIsland(MeshBuilder& b, const ThemeLook& look, Vec2 centre, Vec2 size) {
    // Distances beyond kShore, with the colour at that rim. Colours blend from rim to rim, so the
    // step from 0 to 0.05 looks sharp and the two whites make an even band.
    const std::pair<float, Color> bands[] = {{-2, look.ground},     {0, Mix(look.ground, kWood, 0.3f)},
                                             {0.05f, kWhite},       {0.9f, kWhite},
                                             {1, Paler(kShallows)}, {6, kShallows},
                                             {24, kDeepSea}};
    const auto rim = [&](float out) {
        // The corner radius grows with the size, so a rim stays equally far from the rectangle all
        // round: at 0, a width of 40 becomes 70 with corners of 15.
        return RoundedRectOutline(size + 2 * (kShore + out), kShore + out, 6);
    };
    const Vec3 at(centre.x, kGroundLevel, centre.y);
    b.Polygon(at, rim(bands[0].first), look.ground, {90, 0, 0});
    Mesh shore;
    for (const auto& [out, color] : bands) {
        Outline points = rim(out);
        // StitchGrid does not wrap round, so the first point is repeated to close the ring.
        points.push_back(points.front());
        for (Vec2 point : points) shore.vertices.push_back({at + Vec3(point.x, 0, point.y), kUp, color});
    }
    // Dividing by the number of bands gives the points per ring, which holds only while the rims
    // have equally many.
    shapes::StitchGrid(shore, static_cast<int>(shore.vertices.size() / std::size(bands)), std::size(bands));
    b.Append(shore);
}

}  // namespace trellis::art
