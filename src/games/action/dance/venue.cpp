/*
 * Puts up the scenery in a single call to BuildVenue, after which the components attached to it
 * move by themselves. The podiums stand in the venue's own space, and everything else hangs from a
 * ground object whose y of 0 is the floor. The level chooses the parts: a yoga deck if it is not a
 * dance, otherwise a dance floor, which gains a shell, a gantry and speakers outside the stage
 * theme. The floor lights and the speakers share one beat length.
 */
#include "games/action/dance/venue.h"

#include "art/curves.h"
#include "art/landscape.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/nature.h"
#include "art/props.h"
#include "engine/render/mesh_renderer.h"

namespace trellis::DancePose {
namespace {

using namespace art;

constexpr float kBeatSeconds = 0.5F;
constexpr int kTileGroups = 4;

// Sends the colours across the dance floor, one group of tiles on at each beat.
class FloorLights : public Component {
public:
    void OnUpdate() override {
        constexpr std::array kColors{kPink, kYellow, kTeal, kPurple, kOrange};
        beats_ += Time().Delta() / kBeatSeconds;
        const float fading = Repeat(beats_, 1);
        for (int group = 0; group < kTileGroups; ++group) {
            // The colours move one group down every second beat: group 1 has kYellow during beats
            // 0 and 1, and group 0 takes it over for beats 2 and 3.
            const Color color = kColors[(static_cast<int>(beats_) / 2 + group) % kColors.size()];
            const bool lit = (static_cast<int>(beats_) + group) % 2 == 0;
            // A lit group starts its beat strong, at 0.1, and pales to 0.45 by the end; a resting
            // one holds 0.55.
            tiles_.GetMaterial(group).color = Paler(color, lit ? Lerp(0.1F, 0.45F, fading) : 0.55F);
        }
    }

private:
    // Groups double as material indices, so the renderer must already be on this object, with one
    // part for each group in order.
    MeshRenderer& tiles_ = object.Require<MeshRenderer>();
    float beats_ = 0;
};

void AddPodium(MeshBuilder& b, Vec3 top, float radius, Color color) {
    const float height = top.y - kFloorY;
    // The wall rises from the floor to 4 mm short of the top, so that it never shares a plane with
    // the disc.
    b.Sides(28).Cylinder(top - kUp * height, radius, height - 0.004F, Shaded(color));
    b.Disc(top, radius - 0.06F, kCream).Torus(top - kUp * 0.02F, radius - 0.02F, 0.035F, Paler(color, 0.2F));
}

void BuildDanceFloor(Object& ground) {
    constexpr float kTile = 0.8F;
    std::array<MeshBuilder, kTileGroups> groups;
    // Adding 12 keeps the dividend positive, since column + 2 * row goes down to -8, and as a
    // multiple of 4 it leaves the grouping unchanged. Neighbouring rows differ by two groups, so a
    // whole column is lit or resting together.
    for (int column = -4; column <= 4; ++column) {
        for (int row = -2; row <= 3; ++row)
            groups[(column + 2 * row + 12) % kTileGroups].Quad(Vec3(column, 0, row) * kTile,
                                                               Vec2(kTile - 0.06F), kWhite);
    }
    MeshBuilder base;
    // The rows run from -2 to 3, so their middle is 0.5 * kTile, which is the 0.4 here. The top
    // comes to 0.03, just under the tiles at 0.036.
    base.BevelBox({0, -0.04F, 0.4F}, {9 * kTile + 0.2F, 0.14F, 6 * kTile + 0.2F}, 0.04F, kNavy);
    AddModel(ground, "Base", base, {.castsShadow = false});
    auto& tiles = ground.AddChild("Tiles", {0, 0.036F, 0}).Add<MeshRenderer>();
    for (const MeshBuilder& group : groups) tiles.AddPart(group.Build(), Material{.emission = 0.3F});
    tiles.castShadows = false;
    tiles.object.Add<FloorLights>();
}

void BuildSpeaker(Object& ground, float side, Color color) {
    MeshBuilder b;
    b.BevelBox({0, 0.65F, 0}, {0.8F, 1.3F, 0.6F}, 0.07F, Shaded(color));
    for (const Vec2& cone : {Vec2(0.42F, 0.28F), Vec2(1, 0.16F)}) {
        b.Sides(14).Glow({0, cone.x, -0.31F}, Vec2(cone.y), kSlate, kInk);
        b.Torus({0, cone.x, -0.3F}, cone.y, 0.035F, kCream, {90, 0, 0});
    }
    AddModel(ground, "Speaker", b, {.at = {side * 3.2F, 0, 2.3F}, .turn = {0, side * 22, 0}})
        .Add<Pulse>(0.035F, kBeatSeconds);
}

// A pale fan, against which the dancers' arms stand out from any landscape.
void BuildShell(Object& ground, Color color) {
    constexpr int kRibs = 11;
    constexpr float kRadius = 3.1F, kRibDegrees = 180.F / kRibs;
    const auto onRim = [](float degrees) { return Euler(0, 0, degrees) * kRight * kRadius; };
    MeshBuilder b;
    for (int rib = 0; rib < kRibs; ++rib) {
        const float from = kRibDegrees * static_cast<float>(rib);
        const Vec3 tip = onRim(from + kRibDegrees / 2);
        const Color paint = Paler(color, rib % 2 == 0 ? 0.55F : 0.75F);
        b.Polygon({}, {{}, onRim(from), onRim(from + kRibDegrees)}, paint);
        // Half the chord of a rib is 3.1 * sin(8.2 degrees), about 0.44, so the ellipse rounds off
        // exactly its own rib. It lies a little behind the wedges.
        b.Polygon(tip * 0.99F + kForward * 0.02F, EllipseOutline(Vec2(0.44F), 16), paint);
        b.Sides(10).Glow(tip - kForward * 0.02F, Vec2(0.13F), kWhite, color);
    }
    AddModel(ground, "Shell", b, {.at = {0, 0, 2.85F}, .material = {.unlit = true}, .castsShadow = false});
}

void BuildGantry(Object& ground, Color color) {
    MeshBuilder b;
    b.Sides(6);
    for (const float side : {-1.F, 1.F}) {
        b.Rod({side * 4, 0, 3}, {side * 4, 3.3F, 3}, 0.07F, kCream);
        AddBalloons(b, {.at = {side * 4.7F, 0, 3.4F}, .scale = 0.85F}, color);
    }
    AddBunting(b, {-4, 3.3F, 3}, {4, 3.3F, 3}, 0.32F);
    AddModel(ground, "Gantry", b);
}

void AddPebbleStack(MeshBuilder& b, Vec3 at) {
    for (const float radius : {0.34F, 0.25F, 0.17F, 0.1F}) {
        b.Sides(10).Ellipsoid(at + kUp * radius * 0.45F, Vec3(1, 0.5F, 1) * radius, Shaded(kStone));
        // Rises by less than the stone's height, so that the next one sinks in: the first stone
        // tops out at 0.323 and the second is placed from 0.289.
        at.y += radius * 0.85F;
    }
}

void BuildYogaDeck(Object& ground, Color color) {
    MeshBuilder deck;
    for (int plank = -8; plank <= 8; ++plank) {
        // Planks 0.41 wide at steps of 0.42 leave gaps of 1 cm. Their top is at 0.04, where the
        // pebble stacks begin.
        deck.BevelBox({static_cast<float>(plank) * 0.42F, -0.03F, 0.4F}, {0.41F, 0.14F, 4.8F}, 0.02F,
                      Mix(kWoodLight, kWood, plank % 2 == 0 ? 0.15F : 0.4F));
    }
    AddModel(ground, "Deck", deck, {.castsShadow = false});

    MeshBuilder b;
    b.Sides(36).Torus({0, 0.9F, 2.9F}, 2.35F, 0.11F, Shaded(color), {90, 0, 0});
    for (const float side : {-1.F, 1.F}) {
        AddPebbleStack(b, {side * 2.75F, 0.04F, 1.5F});
        b.Taper({side * 3.25F, 0, 2.4F}, 0.22F, 0.32F, 0.5F, Shaded(kClay));
        AddRoundTree(b, {.at = {side * 3.25F, 0.4F, 2.4F}, .scale = 0.24F, .sides = 8}, kGreenLight);
        AddLanterns(b, {.at = {side * 4.6F, 0, 4.6F}, .scale = 0.75F, .sides = 8}, Paler(color));
    }
    AddModel(ground, "Garden", b);
}

}  // namespace

void BuildVenue(Object& venue, const Level& level) {
    Object& ground = venue.AddChild("Ground", {kMiddleX, kFloorY, 0});
    const bool indoors = level.theme == Theme::Stage;
    BuildLandscape(ground, level.theme, {.clear = indoors ? Vec2(9, 6) : Vec2(11, 13)});
    MeshBuilder podiums;
    // Podium tops are given in venue space, so this model goes on the venue; on the ground it
    // would be shifted by kMiddleX and kFloorY.
    AddPodium(podiums, {}, 0.85F, level.accent);
    AddPodium(podiums, kPlayerSpot, 0.65F, kYellow);
    AddModel(venue, "Podiums", podiums, {.castsShadow = false});
    if (!level.isDance) return BuildYogaDeck(ground, level.accent);

    BuildDanceFloor(ground);
    if (indoors) return;
    BuildShell(ground, level.accent);
    BuildGantry(ground, level.accent);
    for (const float side : {-1.F, 1.F}) BuildSpeaker(ground, side, level.accent);
}

}  // namespace trellis::DancePose
