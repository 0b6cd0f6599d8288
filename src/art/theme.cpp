/*
 * Holds the look of each theme as plain data: one function per theme fills a ThemeLook, and LookOf
 * hands out the finished ones by the theme's number. Nothing is drawn here. The scenery lists hold
 * pointers to mesh functions with their colours, scale and weight, for the builder of a landscape
 * to call. Fields that a theme leaves out keep the defaults of ThemeLook, and its lists then stay
 * empty. Designated initialisers must follow the order in which the struct declares its fields.
 */
#include "art/theme.h"

#include "art/buildings.h"
#include "art/nature.h"
#include "art/props.h"

namespace trellis::art {
namespace {

// Scenery::add is a plain function pointer without room for a floor count, so the count is a
// template argument. AddLitTower<3> and AddLitTower<5> are two separate functions with the
// signature that the lists need.
template <int kFloors>
void AddLitTower(MeshBuilder& b, const Placement& where, Color walls) {
    AddTower(b, where, walls, kFloors, kYellowLight);
}

/// Three towers on the footprint of a hill.
void AddSkyline(MeshBuilder& b, const Placement& where, Color walls) {
    // Named so that the placement holds until the function returns; all the boxes below are in the
    // skyline's own coordinates.
    const auto scope = b.Push(where);
    const Paint paint{Paler(walls, 0.2f), walls};
    // Each box is given by its centre and its full size, so a tower stands on the ground when its
    // centre is at half its height: 0.45 for 0.9. The cap reaches from 0.88 to 1.02 and so
    // overlaps the tower's top, which leaves no gap between them.
    b.Box({0, 0.45f, 0}, {0.26f, 0.9f, 0.26f}, paint).Box({0, 0.95f, 0}, {0.14f, 0.14f, 0.14f}, walls);
    b.Box({-0.45f, 0.3f, 0.1f}, {0.34f, 0.6f, 0.3f}, paint)
        .Box({0.42f, 0.36f, -0.2f}, {0.24f, 0.72f, 0.3f}, paint);
    // The low block in front spans -0.35 to 0.55 across and is 0.4 high, less than half the middle
    // tower.
    b.Box({0.1f, 0.2f, 0.45f}, {0.9f, 0.4f, 0.3f}, paint).Sides(4).Cone({0, 1, 0}, 0.025f, 0.25f, walls);
}

// Blossom starts from a copy of this look, so a change to the details here shows there too.
// Weights count against the sum of their own list: round trees have 5 of 5 + 1 + 2, about five
// trees in eight.
ThemeLook Park() {
    return {.air = {.skyColor = Rgb(0x2F94F5), .horizonColor = Rgb(0xCDEEFF)},
            .ground = kGrass,
            .groundPatch = Rgb(0x8FD557),
            .court = Rgb(0x2F86E0),
            .courtBorder = Rgb(0x3BAF84),
            .details = {{AddFlowers, {kPink, kWhite, kYellow}, 1.4f, 4},
                        {AddBush, {kGreen, kGrassDark}, 1, 3},
                        {AddGrassTuft, {kGrassDark}, 1.3f, 3},
                        {AddRock, {kSilver}, 0.6f}},
            .trees = {{AddRoundTree, {kGreen, Rgb(0x84CC34), Rgb(0x5CC447)}, 1, 5},
                      {AddPoplar, {Rgb(0x7CC436)}, 1.1f},
                      {AddPine, {kGreenDark}, 1.15f, 2}},
            .buildings = {{AddHouse, {kRed, kOrange, kBlue}}},
            .landmarks = {{AddWindmill, {kRed}, 1.5f}},
            .hills = {{AddHill, {Rgb(0x6CC358), Rgb(0x8ED15C), Rgb(0x52B368)}}},
            .peaks = {{AddMountain, {Rgb(0x5C8CE0), Rgb(0x6C86DC)}}}};
}

// Has no hills; ordinary hills at a scale of 0.4 stand in the list of peaks instead, as a low
// coast. Sailboats take the place of buildings, which suits only a land with the sea around it.
ThemeLook Beach() {
    return {.air = {.skyColor = Rgb(0x1FA4F2), .horizonColor = Rgb(0xD2F6FA), .groundLight = Rgb(0xC4B5A4)},
            .ground = kSand,
            .groundPatch = Rgb(0xFBE9B8),
            .court = Rgb(0x14A9B8),
            .courtBorder = Rgb(0xFF9B76),
            .details = {{AddParasol, {kRed, kBlue, kOrange, kPink}, 1, 2},
                        {AddGrassTuft, {kLimeDark}, 1.5f, 5},
                        {AddRock, {kPalePeach}, 0.5f, 2}},
            .trees = {{AddPalm, {kGreen, kLimeDark}, 1.15f}},
            .buildings = {{AddSailboat, {kRed, kYellow, kPink}}},
            .landmarks = {{AddLighthouse, {kRed}, 1.4f}},
            .peaks = {{AddHill, {Rgb(0x2FB080), Rgb(0x4FC070)}, 0.4f}},
            .woodland = 0.6f,
            .sea = true};
}

// The trees weigh 5, 2 and 1, so the green pine is about one tree in eight and the warm colours
// prevail. Paler light comes from a lower sun than in Night or Hall, at 40 against 58.
ThemeLook Autumn() {
    return {.air = {.skyColor = Rgb(0x4AA8FF),
                    .horizonColor = Rgb(0xFFEEE4),
                    .sunElevation = 40,
                    .sunColor = Rgb(0xFFF5E0)},
            .ground = Rgb(0xB4CC52),
            .groundPatch = Rgb(0xD8D25E),
            .court = Rgb(0xD9653B),
            .courtBorder = Rgb(0x3E9670),
            .details = {{AddMushroom, {kRed, kOrange}, 1.5f, 2},
                        {AddBush, {kOrange, kYellowDark, kRed}, 1, 3},
                        {AddGrassTuft, {kYellowDark}, 1.3f, 3},
                        {AddRock, {kStone}, 0.6f}},
            .trees = {{AddRoundTree, {kOrange, kRed, Rgb(0xF7B52A)}, 1, 5},
                      {AddPoplar, {kYellow}, 1.15f, 2},
                      {AddPine, {kGreenDark}, 1.15f}},
            .buildings = {{AddHouse, {kRedDark, kTealDark}}},
            .landmarks = {{AddWindmill, {kTealDark}, 1.5f}},
            .hills = {{AddHill, {Rgb(0xE0A548), Rgb(0xB5B850), Rgb(0xD98545)}}},
            .peaks = {{AddMountain, {Rgb(0x9585BD), Rgb(0xA888B0)}}},
            .woodland = 0.6f,
            .clouds = {Rgb(0xF5DFD5), kWhite}};
}

// The same snowy pine serves twice: at 0.35 as a sapling among the details and at 1.15 as a tree.
// There are no landmarks here, so a reader of the lists must accept an empty one.
ThemeLook Snow() {
    return {.air = {.skyColor = Rgb(0x4A9CF0),
                    .horizonColor = Rgb(0xDCEDFF),
                    .sunElevation = 42,
                    .sunColor = kWhite,
                    .skyLight = Rgb(0xB4C8F0),
                    .groundLight = Rgb(0xB8C4E4)},
            .ground = kSnow,
            .groundPatch = Rgb(0xE2EEFF),
            .court = Rgb(0x3C78DC),
            .courtBorder = Rgb(0x8FCDF2),
            .details = {{AddSnowman, {kRed, kOrange}},
                        {AddRock, {kPaleSky, kSilver}, 0.8f, 4},
                        {AddSnowyPine, {kTealDark}, 0.35f, 2}},
            .trees = {{AddSnowyPine, {kTealDark, kGreenDark}, 1.15f, 3}, {AddPine, {kTealDark}, 1.1f}},
            .buildings = {{AddHouse, {kRed, kWoodDark}}},
            .hills = {{AddHill, {Rgb(0xE4EEFF), Rgb(0xD2E2FF)}}},
            .peaks = {{AddMountain, {Rgb(0x6484CC), Rgb(0x7A90D4)}, 1.3f}}};
}

// Mesas fill three lists, at a scale of 7 among the buildings but 1 and 0.85 among the hills and
// peaks. An entry that moves to another list therefore needs a new scale. Rocks likewise grow from
// 0.7 as details to 2.6 among the trees, where cacti outnumber them two to one.
ThemeLook Canyon() {
    return {.air = {.skyColor = Rgb(0x30A8FF),
                    .horizonColor = Rgb(0xFFEADC),
                    .sunColor = Rgb(0xFFF8E6),
                    .groundLight = Rgb(0xC9A590)},
            .ground = Rgb(0xF2BC74),
            .groundPatch = Rgb(0xF7CD8A),
            .court = Rgb(0x17A2A0),
            .courtBorder = Rgb(0xD9703F),
            .details = {{AddRock, {kClay, kOrangeLight}, 0.7f, 3},
                        {AddGrassTuft, {kLimeDark}, 1.4f, 3},
                        {AddCactus, {kLimeDark}, 0.4f}},
            .trees = {{AddCactus, {kGreen, Rgb(0x3AA76D)}, 1.4f, 2}, {AddRock, {kClay, Rgb(0xE8945A)}, 2.6f}},
            .buildings = {{AddMesa, {kClay, Rgb(0xE58A50)}, 7}},
            .hills = {{AddMesa, {kClay, Rgb(0xD0603F), Rgb(0xE58A50)}}},
            .peaks = {{AddMesa, {Rgb(0xC9706A), Rgb(0xD98568)}, 0.85f}},
            .woodland = 0.42f,
            .clouds = {kPalePeach, kWhite}};
}

// Park's details, woodland share and flags remain, while each field assigned below is replaced as
// a whole. The new air has only two colours of its own and defaults for the rest, and the new list
// of trees drops the pine rather than adding to Park's.
ThemeLook Blossom() {
    ThemeLook look = Park();
    look.air = {.skyColor = Rgb(0x62AEF7), .horizonColor = Rgb(0xFFE9F0)};
    look.ground = Rgb(0x8FD872);
    look.groundPatch = Rgb(0xA8E383);
    look.court = Rgb(0x8560D9);
    look.courtBorder = Rgb(0x45B8A0);
    look.trees = {{AddRoundTree, {Rgb(0xFF9CCB), Rgb(0xFFBBDD), Rgb(0xF582C0)}, 1.05f, 4},
                  {AddPoplar, {kGreen}}};
    look.buildings = {{AddHouse, {kPurple, kTeal}}};
    look.landmarks = {{AddFerrisWheel, {kWhite}, 1.1f}};
    look.hills = {{AddHill, {Rgb(0x7FD08A), Rgb(0xA0DC85)}}};
    look.peaks = {{AddMountain, {Rgb(0x9A90E0)}}};
    look.clouds = {kPaleRose, kWhite};
    return look;
}

ThemeLook SunsetCity() {
    // Both kinds of tower copy this list, so low and high ones share their colours. Their weights
    // are equal, which mixes three and five floors evenly.
    const std::vector walls{Rgb(0xF59A8C), Rgb(0xB48CE0), Rgb(0xFFC48F), Rgb(0x7FA0E0)};
    return {.air = {.skyColor = Rgb(0x8468EC),
                    .horizonColor = Rgb(0xFFC498),
                    .sunGlow = Rgb(0xFFE9A8),
                    .sunElevation = 44,
                    .sunAzimuth = 245,
                    .sunColor = Rgb(0xFFF2DE),
                    .skyLight = Rgb(0xC6B4E6),
                    .groundLight = Rgb(0xC09AA5)},
            .ground = Rgb(0x86CC62),
            .groundPatch = Rgb(0xA0D96C),
            .court = Rgb(0x6A58D0),
            .courtBorder = Rgb(0xF08A7C),
            .details = {{AddBush, {kGreen, kTealDark}, 1, 4},
                        {AddFlowers, {kPink, kYellow}, 1.4f, 3},
                        {AddLampPost, {kCharcoal}}},
            .trees = {{AddRoundTree, {kGreen, Rgb(0x2FA878)}, 0.9f}, {AddPalm, {kGreenDark}, 1.3f}},
            .buildings = {{AddLitTower<3>, walls, 0.85f}, {AddLitTower<5>, walls, 0.85f}},
            .landmarks = {{AddFerrisWheel, {kCream}, 1.3f}},
            .hills = {{AddSkyline, {Rgb(0xA878C8), Rgb(0xC884B8)}, 1.5f}},
            .peaks = {{AddSkyline, {Rgb(0x9070C8)}}},
            .woodland = 0.42f,
            .clouds = {Rgb(0xFF9FA8), Rgb(0xFFE2C4)}};
}

// The dark comes from the colours of the air, the ground and the scenery; the night flag adds the
// moon, the stars and the glow on top and does not darken these colours by itself. The sun's glow
// has an alpha of 0, which leaves it out. Tents outweigh the lit towers two to one.
ThemeLook Night() {
    return {.air = {.skyColor = Rgb(0x121650),
                    .horizonColor = Rgb(0x6A4AA8),
                    .sunGlow = Rgb(0xFFFFFF, 0),
                    .sunElevation = 58,
                    .sunColor = Rgb(0xEEEEFF),
                    .skyLight = Rgb(0x8588CC),
                    .groundLight = Rgb(0x7A66A8)},
            .ground = Rgb(0x1F6670),
            .groundPatch = Rgb(0x27767A),
            .court = Rgb(0x3A62D8),
            .courtBorder = Rgb(0x7A3FB0),
            .details = {{AddBush, {kTealDark}, 1, 2},
                        {AddLanterns, {kPinkLight, kTealLight}, 1, 2},
                        {AddBalloons, {kPink, kOrange}},
                        {AddMushroom, {kTealLight, kPinkLight}, 1.4f}},
            .trees = {{AddRoundTree, {Rgb(0x1A8F98), Rgb(0x4468C8), Rgb(0x8050C0)}, 1, 3},
                      {AddPine, {Rgb(0x14607A)}, 1.15f}},
            .buildings = {{AddTent, {kRed, kPink, kBlue}, 1, 2}, {AddLitTower<4>, {Rgb(0x4A48A0)}, 0.8f}},
            .landmarks = {{AddFerrisWheel, {kYellowLight}, 1.3f}},
            .hills = {{AddHill, {Rgb(0x234A88), Rgb(0x2A3C84)}}},
            .peaks = {{AddSkyline, {Rgb(0x2A2878)}, 0.9f}},
            .woodland = 0.4f,
            .clouds = {Rgb(0x54449C), Rgb(0x7A6CC0)},
            .night = true};
}

// Indoors, so all six scenery lists are empty and only the air, ground and court are set. Woodland
// still has its default of 0.55, which means nothing without trees: check the lists, not the
// share.
ThemeLook Hall() {
    return {.air = {.skyColor = kPaleLemon,
                    .horizonColor = kPalePeach,
                    .sunGlow = Rgb(0xFFFFFF, 0),
                    .sunElevation = 58,
                    .sunAzimuth = 205,
                    .skyLight = Rgb(0xCCC8D8),
                    .groundLight = Rgb(0xCCB5A5),
                    .hazeStrength = 0.25f},
            .ground = Rgb(0xE8B574),
            .groundPatch = Rgb(0xF2C88C),
            .court = Rgb(0x2470D4),
            .courtBorder = Rgb(0xE0604F)};
}

// Like Hall, without scenery or sun glow and with the same weak haze, but the ground is dark so
// that the bright court stands out.
ThemeLook Stage() {
    return {.air = {.skyColor = Rgb(0x1A1248),
                    .horizonColor = Rgb(0x2E1C6B),
                    .sunGlow = Rgb(0xFFFFFF, 0),
                    .sunElevation = 55,
                    .sunAzimuth = 195,
                    .skyLight = Rgb(0xB09CE0),
                    .groundLight = Rgb(0xC088C0),
                    .hazeStrength = 0.25f},
            .ground = Rgb(0x3A2A88),
            .groundPatch = Rgb(0x5038A8),
            .court = kTeal,
            .courtBorder = kPink};
}

}  // namespace

const ThemeLook& LookOf(Theme theme) {
    // The order must match the enumerators of Theme, since the value is the index: Theme::Snow is
    // 3 and finds the fourth entry. The array takes its size from this list, so a theme added to
    // the enum alone makes at() throw instead of reading past the end. All the looks are built at
    // the first call and live until the program ends, so callers may keep the reference.
    static const std::array kLooks{Park(),    Beach(),      Autumn(), Snow(), Canyon(),
                                   Blossom(), SunsetCity(), Night(),  Hall(), Stage()};
    return kLooks.at(static_cast<size_t>(theme));
}

}  // namespace trellis::art
