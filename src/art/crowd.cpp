/*
 * Builds a stand as one still mesh and its spectators as child meshes that a Crowd component hops
 * up and down. Terraces and seats are laid out separately from the same row measures, so the two
 * must change together. The people in each block are shared out at random among three groups,
 * which hop out of step. Cheering only sets a timer, which OnUpdate eases into higher, faster
 * jumps.
 */
#include "art/crowd.h"

#include "art/model.h"
#include "art/props.h"

namespace trellis::art {
namespace {

constexpr float kRowDepth = 1.1f, kRowRise = 0.6f, kFirstRow = 0.75f, kWalkway = 0.3f;
constexpr float kSeatWidth = 0.95f;
constexpr float kAttendance = 0.88f;
constexpr int kGroupsPerBlock = 3;
/// Long stands are cut into blocks that can be culled.
constexpr float kBlockLength = 10;

void AddSpectator(MeshBuilder& b, Vec3 seat, Rng& rng) {
    const auto scope = b.Push({.at = seat,
                               .turn = {0, rng.Range(-15.f, 15.f), rng.Range(-5.f, 5.f)},
                               .scale = rng.Range(0.95f, 1.15f),
                               .sides = 6});
    const Color shirt = rng.Chance(0.15f) ? kWhite : Paler(rng.Pick(kPlayColors), rng.Range(0.f, 0.3f));
    const Color skin = rng.Pick(kSkinTones);
    const Color hair = rng.Chance(0.2f) ? shirt : rng.Pick(kHairColors);
    // Starts 0.25 below an origin that is 0.05 above the tread, so the body stays sunk in the
    // terrace during the idle hops of 0.05.
    b.Lathe({}, {{0.33f, -0.25f}, {0.2f, 0.46f}}, Shaded(shirt));
    // The 30 degrees bring a flat side of the six to the front, at 0.25 * cos 30 = 0.217. The face
    // lies at 0.222, just clear of it.
    b.Lathe({}, {{0, 0.4f}, {0.25f, 0.55f}, {0.25f, 0.8f}}, skin, {0, 30, 0});
    {
        // Tipped back, so that it shows the face and covers the nape.
        const auto cap = b.Push({.at = {0, 0.72f, 0.01f}, .turn = {20, 0, 0}});
        b.Lathe({}, {{0.29f, 0}, {0.21f, 0.19f}, {0, 0.26f}}, hair, {0, 30, 0});
    }
    b.Polygon({0, 0.56f, -0.222f}, {{-0.06f, 0.045f}, {0.06f, 0.045f}, {0, -0.01f}}, kWhite);
    const bool waves = rng.Chance(0.25f);
    for (float side : {-1.f, 1.f}) {
        b.Quad({0.075f * side, 0.69f, -0.222f}, {0.05f, 0.075f}, kInk, {-90, 0, 0});
        if (waves)
            b.Sides(3).Rod({0.2f * side, 0.3f, 0}, {0.42f * side, 0.85f, -0.1f}, 0.075f, {shirt, skin});
    }
}

void AddSpectators(Crowd& crowd, float length, int rows, Rng& rng) {
    const int seats = std::max(1, static_cast<int>((length - 0.8f) / kSeatWidth));
    const int blocks = static_cast<int>(std::ceil(length / kBlockLength));
    std::vector<MeshBuilder> groups(blocks * kGroupsPerBlock);
    for (int i = 0; i < seats * rows; ++i) {
        if (!rng.Chance(kAttendance)) continue;
        const int seat = i % seats, row = i / seats;
        // Odd rows sit 0.4 of a seat to the side of even ones, so that heads show between those in
        // front.
        const Vec3 at((seat - (seats - 1) / 2.f + (row % 2 ? 0.2f : -0.2f)) * kSeatWidth,
                      kFirstRow + row * kRowRise + 0.05f, kWalkway + (row + 0.55f) * kRowDepth);
        // Maps the seat to its block: a length of 20 has 20 seats and 2 blocks, so seats 0 to 9
        // fall in block 0 and the rest in block 1.
        AddSpectator(groups[seat * blocks / seats * kGroupsPerBlock + rng.Range(0, kGroupsPerBlock)], at,
                     rng);
    }
    for (const MeshBuilder& group : groups) {
        crowd.groups.emplace_back(AddModel(crowd.object, "Spectators", group,
                                           {.material = {.emission = 0.45f}, .castsShadow = false}));
    }
}

void AddAwning(MeshBuilder& b, float length, float depth, float height, Color color) {
    // Setting the last bit makes the count odd, so that both ends get `color`: a length of 20
    // gives 16, then 17.
    const int stripes = static_cast<int>(length / 1.2f) | 1;
    const float width = length / stripes;
    for (int i = 0; i < stripes; ++i) {
        const float x = (i + 0.5f) * width - length / 2;
        const Color stripe = i % 2 ? kWhite : color;
        // Slopes from `height` at the front to 0.9 more at the back, so its length is the
        // hypotenuse and its middle is 0.45 up.
        b.Box({x, height + 0.45f, depth / 2}, {width, 0.08f, std::hypot(depth, 0.9f)}, stripe,
              {-kRadToDeg * std::atan2(0.9f, depth), 0, 0});
        b.Polygon({x, height, 0},
                  {{-width / 2, 0.04f},
                   {-width / 2, -0.25f},
                   {-width / 4, -0.45f},
                   {width / 4, -0.45f},
                   {width / 2, -0.25f},
                   {width / 2, 0.04f}},
                  stripe);
    }
    for (float side : {-0.5f, 0.5f}) {
        b.Sides(5).Rod({side * length, 0, 0.3f}, {side * length, height, 0.3f}, 0.1f, kWhite);
        b.Rod({side * length, 0, depth}, {side * length, height + 0.9f, depth}, 0.1f, kWhite);
    }
}

void AddFlagRow(MeshBuilder& b, float length, float depth, float height) {
    const int spans = std::max(1, static_cast<int>(length / 5));
    const auto pole = [&](int i) { return Vec3(length * i / spans - length / 2, height, depth); };
    for (int i = 0; i <= spans; ++i) {
        AddFlag(b, {.at = pole(i), .scale = 0.62f}, PlayColor(i));
        if (i > 0) AddBunting(b, pole(i - 1) + kUp * 1.5f, pole(i) + kUp * 1.5f, 0.42f);
    }
}

void AddTerraces(MeshBuilder& b, float length, const StandOptions& options) {
    // Four rows come to 4.7 deep and 3.55 high, a metre above the last tread at 2.55.
    const float depth = kWalkway + options.rows * kRowDepth, top = kFirstRow + options.rows * kRowRise + 0.4f;
    for (int row = 0; row < options.rows; ++row) {
        const float height = kFirstRow + row * kRowRise;
        b.Box({0, height / 2, kWalkway + (row + 0.5f) * kRowDepth}, {length, height, kRowDepth},
              Paler(options.color, row % 2 ? 0.55f : 0.7f));
    }
    b.Box({0, top / 2, depth + 0.1f}, {length, top, 0.2f}, Shaded(options.color));
    for (float side : {-0.5f, 0.5f}) {
        // The outline has depth along x; the turn of -90 degrees lays it along z.
        b.Extrude({side * length, 0, 0},
                  {{0, 0},
                   {depth + 0.25f, 0},
                   {depth + 0.25f, top + 0.05f},
                   {depth - 0.6f, top + 0.05f},
                   {0, 1.1f}},
                  0.3f, 0.06f, Shaded(options.color), {0, -90, 0});
    }
    AddBoards(b, {}, length - 0.3f, options.seed * 3);
    options.roof ? AddAwning(b, length, depth, top + 1.1f, options.color)
                 : AddFlagRow(b, length, depth + 0.1f, top);
}

}  // namespace

void Crowd::OnUpdate() {
    const float delta = Time().Delta();
    cheerLeft_ = std::max(0.f, cheerLeft_ - delta);
    // Goes from calm to full excitement in a quarter of a second.
    excitement_ = MoveTowards(excitement_, cheerLeft_ > 0 ? 1 : 0, 4 * delta);
    // Wrapping at 1 doesn't show, since the hop below repeats with each whole beat.
    beat_ = Repeat(beat_ + delta * Lerp(0.9f, 2.6f, excitement_), 1);
    for (size_t i = 0; i < groups.size(); ++i) {
        const float hop = std::abs(std::sin(kPi * (beat_ + 0.37f * i)));
        groups[i]->SetLocalPosition(kUp * hop * Lerp(0.05f, 0.4f, excitement_));
    }
}

Crowd& BuildStand(Object& parent, const StandOptions& options) {
    // World units become metres here and the model's scale turns them back: 16 at a scale of 0.5
    // makes 32 metres of seats.
    const float length = options.length / options.scale;
    MeshBuilder b;
    AddTerraces(b, length, options);
    auto& crowd = AddModel(parent, "Stand", b,
                           {.at = options.at,
                            .turn = {0, options.yaw, 0},
                            .scale = options.scale,
                            .material = {.emission = 0.25f}})
                      .Add<Crowd>();
    // Gives stands that share a seed but face different ways different crowds. Repeat comes before
    // the cast, as a negative float has no defined unsigned value: -90 becomes 270.
    Rng rng(options.seed + static_cast<unsigned>(Repeat(options.yaw, 360)));
    AddSpectators(crowd, length, options.rows, rng);
    return crowd;
}

void Cheer(Object& anyObject, float seconds) {
    for (Crowd* crowd : anyObject.SceneRoot().GetAllInChildren<Crowd>()) crowd->Cheer(seconds);
}

}  // namespace trellis::art
