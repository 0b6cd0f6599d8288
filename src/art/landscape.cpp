/*
 * Builds a landscape either round a fixed play area or as a set of tiles that follows a viewer
 * without end. Both entry points turn world units into metres and hang everything under the scaled
 * root from `AddRoot`. One random generator runs through the horizon, the landmark and the
 * planting in turn, so an added or reordered draw changes what a seed looks like. Endless tiles
 * are planted once; after that `EndlessLand` just moves and flattens them.
 */
#include "art/landscape.h"

#include <limits>

#include "art/interior.h"
#include "art/nature.h"
#include "art/scatter.h"

namespace trellis::art {
namespace {

/// How far the planted land reaches beyond the play area, in metres.
constexpr float kMargin = 50;
// Seven tiles of 40 repeat after 280 m, so a tile wraps round 140 m from the viewer, beyond the
// horizon radius of 120. The open land wraps at 275 m, beyond 230.
constexpr float kRoadTile = 40, kRoadHorizon = 120;
constexpr int kRoadTiles = 7;
constexpr float kOpenTile = 110, kOpenHorizon = 230;
constexpr int kOpenTiles = 5;

// `horizonRadius` and `shadowRange` are in metres. The root's scale does not reach the numbers in
// `Environment`, so they are multiplied here: radius 120 at scale 2 gives haze from 108 to 1560.
Object& AddRoot(Object& parent, const ThemeLook& look, float scale, float horizonRadius, float shadowRange) {
    Object& root = parent.AddChild("Landscape").SetLocalScale(scale);
    auto& air = root.Add<Environment>(look.air);
    air.hazeStart = 0.45f * horizonRadius * scale;
    air.hazeEnd = 6.5f * horizonRadius * scale;
    air.shadowRange = shadowRange * scale;
    return root;
}

// Signed distance to a rectangle round the origin, negative inside. For size (20, 30), the point
// (13, 19) gives 5 and the centre gives -10.
float GapToRectangle(Vec2 point, Vec2 size) {
    const Vec2 outside = glm::abs(point) - size * 0.5f;
    return glm::length(glm::max(outside, 0.f)) + std::min(std::max(outside.x, outside.y), 0.f);
}

float GapToLine(Vec2 point, const Outline& line) {
    float gap = glm::distance(point, line.front());
    for (size_t i = 1; i < line.size(); ++i) {
        const Vec2 span = line[i] - line[i - 1];
        // The floor under the division covers repeated points: a span of zero gives t = 0 and the
        // distance to that point.
        const float t = Clamp01(glm::dot(point - line[i - 1], span) / std::max(glm::dot(span, span), 1e-6f));
        gap = std::min(gap, glm::distance(point, line[i - 1] + span * t));
    }
    return gap;
}

/// The play area in metres, without the land round it.
Plot PlayArea(const LandscapeOptions& options) {
    if (options.road.empty()) {
        const Vec2 centre = options.centre / options.scale, size = options.clear / options.scale;
        // Captures by value, because the plot calls this after the locals here are gone.
        return {centre, size, [=](Vec2 point) { return GapToRectangle(point - centre, size); }};
    }
    Outline line;
    Vec2 low(std::numeric_limits<float>::max()), high = -low;
    for (Vec3 point : options.road) {
        line.push_back(Vec2(point.x, point.z) / options.scale);
        low = glm::min(low, line.back());
        high = glm::max(high, line.back());
    }
    const float width = options.roadWidth / options.scale;
    // The bounds of the bare path grow by half a width on each side. With `roadWidth` 16 and scale
    // 2 the band is 8 m wide, so the gap is 0 at 4 m from the path.
    return {(low + high) * 0.5f, high - low + width,
            [=](Vec2 point) { return GapToLine(point, line) - width / 2; }, 1.35f};
}

void AddLandmark(Object& root, const ThemeLook& look, const Plot& play, Rng& rng) {
    const float side = rng.Chance(0.5f) ? 1 : -1;
    const Vec3 at(play.centre.x + side * 24, kGroundLevel, play.centre.y + play.size.y / 2 + kMargin);
    MeshBuilder b;
    if (look.sea) AddRock(b, {.at = at, .stretch = {8, 2.5f, 8}}, kSilver);
    AddScenery(b, look.landmarks, {.at = at, .turn = {0, side * 18, 0}}, rng);
    AddModel(root, "Landmark", b,
             {.material = {.emission = look.night ? 0.9f : 0.35f}, .castsShadow = false});
}

/// Keeps the horizon round the viewer, and moves tiles that fall behind to the front. Far tiles sink flat
/// first, so that nothing pops.
class EndlessLand : public Component {
public:
    struct Tile {
        Object* object;
        Vec3 home;
    };

    EndlessLand(Object& viewer, Object& horizon, Vec3 period)
        : viewer_(viewer), horizon_(horizon), period_(period) {}

    void OnLateUpdate() override {
        if (!viewer_) return;
        // Working in the root's space lets either the viewer or the root move. The sign is 0 on
        // axes that do not repeat, which drops the viewer's height and, on a road, its sideways
        // movement.
        const Vec3 eye = object.InverseTransformPoint(viewer_->Position()) * glm::sign(period_);
        horizon_.SetLocalPosition(eye);
        for (const Tile& tile : tiles) {
            // With period 280, home 40 and the eye at 200, laps is 0.57 and rounds to 1, so the
            // tile goes to 320. The floor of 1 avoids 0 / 0 on an axis without a period.
            const Vec3 laps = (eye - tile.home) / glm::max(period_, 1.f);
            const Vec3 away = glm::abs(laps - glm::round(laps));
            // Full height up to 0.4 laps away and none at 0.5, where rounding flips and the tile
            // jumps to the other side.
            const float height = InverseLerp(0.5f, 0.4f, std::max(away.x, away.z));
            tile.object->SetLocalPosition(tile.home + glm::round(laps) * period_ +
                                          kUp * kGroundLevel * 0.7f * (1 - height));
            // A scale of exactly 0 would leave the tile's matrix without an inverse.
            tile.object->SetLocalScale({1, std::max(height, 0.01f), 1});
        }
    }

    std::vector<Tile> tiles;

private:
    Handle<Object> viewer_;
    Object& horizon_;
    /// 0 along an axis on which the land does not repeat.
    Vec3 period_;
};

void AddIslandModel(Object& parent, const ThemeLook& look, Vec2 centre, Vec2 size) {
    MeshBuilder b;
    AddIsland(b, look, centre, size);
    AddModel(parent, "Island", b, {.castsShadow = false});
}

void PlantRoadTile(Object& tile, const ThemeLook& look, float laneWidth, Rng& rng) {
    // Ignores z, so the free lane runs through both ends of the tile and meets that of the next.
    const auto gap = [=](Vec2 point) { return std::abs(point.x) - laneWidth / 2; };
    Plant(tile, look, {{}, {laneWidth + 2 * kMargin, kRoadTile}, gap, 1.1f}, rng);
}

/// A wood or a village round a glade, and a hill; at sea, an island.
void PlantOpenTile(Object& tile, const ThemeLook& look, Rng& rng) {
    const Vec2 glade = rng.InsideUnitCircle() * 12.f;
    const auto gap = [=](Vec2 point) { return glm::distance(point, glade) - 6; };
    Plant(tile, look, {{}, Vec2(kOpenTile), gap, look.sea ? 1.3f : 2.05f, true}, rng);
    if (look.sea) return AddIslandModel(tile, look, glade, Vec2(16));
    MeshBuilder b;
    AddScenery(b, look.hills,
               {.at = Vec3(0.5f, 0, 0.5f) * kOpenTile, .stretch = {22, rng.Range(6.f, 12.f), 22}}, rng);
    AddModel(tile, "Hill", b, {.castsShadow = false});
}

}  // namespace

Object& BuildLandscape(Object& parent, Theme theme, const LandscapeOptions& options) {
    const ThemeLook& look = LookOf(theme);
    Rng rng(options.seed);
    Plot plot = PlayArea(options);
    const float radius = glm::length(plot.size) / 2 + kMargin;
    Object& root = AddRoot(parent, look, options.scale, radius, std::min(plot.size.y + 12, 55.f));
    const Vec3 centre(plot.centre.x, 0, plot.centre.y);
    if (theme == Theme::Hall || theme == Theme::Stage) {
        (theme == Theme::Hall ? BuildHall : BuildStage)(root.AddChild("Room", centre), plot.size);
        return root;
    }
    AddHorizon(root, look, radius, rng).SetLocalPosition(centre);
    AddLandmark(root, look, plot, rng);
    if (look.sea) AddIslandModel(root, look, plot.centre, plot.size);
    // Widened only now, since the landmark and the island need the clear size. `plot`'s gap
    // function keeps the old bounds, so planting still leaves the play area free.
    plot.size += 2 * kMargin;
    Plant(root, look, plot, rng);
    return root;
}

Object& BuildEndlessLandscape(Object& parent, Theme theme, Object& viewer, const EndlessOptions& options) {
    const ThemeLook& look = LookOf(theme);
    Rng rng(options.seed);
    const bool open = options.laneWidth <= 0;
    const float laneWidth = options.laneWidth / options.scale;
    const float radius = open ? kOpenHorizon : kRoadHorizon, tileSize = open ? kOpenTile : kRoadTile;
    const int columns = open ? kOpenTiles : 1, rows = open ? kOpenTiles : kRoadTiles;
    Object& root = AddRoot(parent, look, options.scale, radius, 45);
    Object& distance = root.AddChild("Distance");
    AddHorizon(distance, look, radius, rng, !open);
    // Hangs under the part that follows the viewer, so this strip of 600 m has no end that can be
    // reached.
    if (look.sea && !open) AddIslandModel(distance, look, {}, {laneWidth, 5 * radius});
    auto& land = root.Add<EndlessLand>(viewer, distance, Vec3(open ? columns : 0, 0, rows) * tileSize);
    for (int i = 0; i < columns * rows; ++i) {
        Object& tile = root.AddChild("Tile");
        open ? PlantOpenTile(tile, look, rng) : PlantRoadTile(tile, look, laneWidth, rng);
        // Homes fill the grid from the origin, not round the viewer: in open land, tile 7 gets
        // (220, 0, 110).
        land.tiles.push_back({&tile, Vec3(i % columns, 0, i / columns) * tileSize});
    }
    // Needs the full tile list. Without this call the tiles would all lie at the root's origin
    // until the first late update.
    land.OnLateUpdate();
    return root;
}

}  // namespace trellis::art
