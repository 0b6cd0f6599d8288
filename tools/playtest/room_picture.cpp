/*
 * Paints a simulated camera's pictures of a room and the people in it, in linear light until the
 * last step. RoomPainter paints the room once as a background; for a picture it copies that, draws
 * the passer-by and the player over it with DrawPerson, then applies glare and exposure. ToFrame
 * turns the result into noisy bytes, which the grainy room also sends through JPEG. Nothing here
 * carries depth, so the order of the drawing calls decides what covers what. Pictures must be
 * asked for in order of time, since the passer-by walks on from one to the next.
 */
#include "playtest/room_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace trellis::playtest {
namespace {

using glm::vec2;
using glm::vec3;
using enum BodyPointIndex;

// Srgb raises to this power and ToFrame undoes it, so that shading and mixing happen in linear
// light: a byte of 128 becomes 0.22 and, left unshaded, comes out as 128 again.
constexpr float kGamma = 2.2F;

// Body units to the picture's pixels: body space is three times the camera's 480 x 360.
constexpr float kPixelsPerUnit = 360.F / kBodySpaceSize.y;

// The lengths of a grown-up who stands well, in body units, by which the drawing measures the pose's
// own size: foreshortening only ever shortens one of them.
constexpr struct {
    BodyPointIndex from;
    BodyPointIndex to;
    float length;
} kMeasures[] = {{LeftShoulder, RightShoulder, 2 * platform::Skeleton::kShoulderHalfWidth},
                 {LeftHip, RightHip, 2 * platform::Skeleton::kHipHalfWidth},
                 {LeftShoulder, LeftElbow, platform::Skeleton::kUpperArm},
                 {RightShoulder, RightElbow, platform::Skeleton::kUpperArm},
                 {LeftHip, LeftKnee, platform::Skeleton::kThigh},
                 {RightHip, RightKnee, platform::Skeleton::kThigh},
                 {LeftKnee, LeftAnkle, platform::Skeleton::kShin},
                 {RightKnee, RightAnkle, platform::Skeleton::kShin}};

// Light that falls from the camera's left, above and in front of the player.
const vec3 kLight = glm::normalize(vec3(-0.45F, -0.6F, 0.75F));
// A surface that faces the light gets 0.32 + 0.78 = 1.10 times its colour, one turned away from it
// 0.32. What ends above 1 is clipped in ToFrame.
constexpr float kAmbient = 0.32F;
constexpr float kDiffuse = 0.78F;

vec3 Srgb(int r, int g, int b) {
    return glm::pow(vec3(r, g, b) / 255.F, vec3(kGamma));
}

// Eases from 0 at edge0 to 1 at edge1: a quarter of the way gives 0.16, halfway 0.5. The edges
// must differ, since their distance is the divisor.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.F, 1.F);
    return t * t * (3 - 2 * t);
}

// Scatters neighbouring inputs to unrelated values that are the same in each run, so the boards,
// the rug and the books look alike whatever the painter's seed.
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    return x ^ (x >> 16);
}

float HashShare(std::uint32_t x) {
    return static_cast<float>(Hash(x) & 0xffffU) / 0xffff;
}

// Diffuse light plus a faint white highlight where the normal lies near halfway between the light
// and the viewer on the z axis. The power of 24 keeps the highlight small, and being white it does
// not take on the surface's colour.
vec3 Shaded(vec3 colour, vec3 normal, float light) {
    const float lambert = std::max(0.F, glm::dot(normal, kLight));
    const vec3 halfway = glm::normalize(kLight + vec3(0, 0, 1));
    const float sheen = 0.06F * std::pow(std::max(0.F, glm::dot(normal, halfway)), 24.F);
    return light * (colour * (kAmbient + kDiffuse * lambert) + vec3(sheen));
}

void Blend(Canvas& canvas, int x, int y, vec3 colour, float coverage) {
    vec3& pixel = canvas.At(x, y);
    pixel = glm::mix(pixel, colour, coverage);
}

// Calls `paint(x, y, centre)` for each pixel whose box overlaps [low, high].
template <class Paint>
void ForPixels(Canvas& canvas, vec2 low, vec2 high, Paint paint) {
    // A shape wholly outside the picture leaves the first index beyond the last, such as 500 to
    // 479 on a width of 480, and the loops do not run. Converting a float that is not finite to
    // int is undefined, so DrawPerson turns such poses away first.
    const int x0 = std::max(0, static_cast<int>(std::floor(low.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(low.y)));
    const int x1 = std::min(canvas.size.x - 1, static_cast<int>(std::ceil(high.x)));
    const int y1 = std::min(canvas.size.y - 1, static_cast<int>(std::ceil(high.y)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) paint(x, y, vec2(x + 0.5F, y + 0.5F));
    }
}

// A limb: round, tapering from `ra` at `a` to `rb` at `b`, with round ends.
void Capsule(Canvas& canvas, vec2 a, vec2 b, float ra, float rb, vec3 colour, float light) {
    const float reach = std::max(ra, rb) + 1;
    const vec2 along = b - a;
    // When both ends coincide, as in a limb that points at the camera, this avoids a division by
    // zero and leaves a disc of radius `ra`.
    const float lengthSquared = std::max(glm::dot(along, along), 1e-6F);
    ForPixels(canvas, glm::min(a, b) - reach, glm::max(a, b) + reach, [&](int x, int y, vec2 p) {
        const float t = std::clamp(glm::dot(p - a, along) / lengthSquared, 0.F, 1.F);
        const float radius = glm::mix(ra, rb, t);
        const vec2 out = p - (a + t * along);
        const float distance = glm::length(out);
        // A pixel centre right on the outline is half covered: with a radius of 5, a distance of
        // 4.5 gives 1, 5 gives 0.5 and 5.5 gives 0.
        const float coverage = std::clamp(radius - distance + 0.5F, 0.F, 1.F);
        if (coverage <= 0) return;
        const vec2 across = out / std::max(radius, 1e-3F);
        const float facing = std::sqrt(std::max(0.F, 1 - glm::dot(across, across)));
        Blend(canvas, x, y, Shaded(colour, glm::normalize(vec3(across, facing + 0.05F)), light), coverage);
    });
}

// An ellipse of half sizes `halfSize` whose first axis points along `axis` (a unit vector), shaded as
// the front of an egg, or flat when `flat`.
void Ellipse(Canvas& canvas, vec2 centre, vec2 axis, vec2 halfSize, vec3 colour, float light,
             bool flat = false) {
    const vec2 side(-axis.y, axis.x);
    const float reach = std::max(halfSize.x, halfSize.y) + 1;
    ForPixels(canvas, centre - reach, centre + reach, [&](int x, int y, vec2 p) {
        const vec2 local(glm::dot(p - centre, axis) / halfSize.x, glm::dot(p - centre, side) / halfSize.y);
        const float radius = glm::length(local);
        // The smaller half size turns the share of the radius into pixels, which is exact along
        // the short axis and makes the edge a little softer along the long one. Both half sizes
        // must be above zero.
        const float coverage = std::clamp((1 - radius) * std::min(halfSize.x, halfSize.y) + 0.5F, 0.F, 1.F);
        if (coverage <= 0) return;
        const vec2 across = local.x * axis + local.y * side;
        const float facing = std::sqrt(std::max(0.F, 1 - radius * radius));
        // Flat parts face the camera throughout and get an even 0.32 + 0.78 x 0.71 = 0.87 of their
        // colour, plus a trace of sheen.
        const vec3 normal = flat ? vec3(0, 0, 1) : glm::normalize(vec3(across, facing + 0.05F));
        Blend(canvas, x, y, Shaded(colour, normal, light), coverage);
    });
}

// A trunk: a flat-ended slab from `top` to `bottom` whose half width follows `halfWidth(t)`, shaded
// as a body that is round across.
template <class Width>
void Slab(Canvas& canvas, vec2 top, vec2 bottom, float widest, Width halfWidth, vec3 colour, float light) {
    const vec2 along = bottom - top;
    const float length = std::max(glm::length(along), 1e-3F);
    const vec2 down = along / length;
    const vec2 side(-down.y, down.x);
    // `widest` sets which pixels are visited, while the outline itself comes from `halfWidth`.
    ForPixels(canvas, glm::min(top, bottom) - (widest + 1), glm::max(top, bottom) + (widest + 1),
              [&](int x, int y, vec2 p) {
                  const float t = glm::dot(p - top, down) / length;
                  const float width = halfWidth(std::clamp(t, 0.F, 1.F));
                  const float across = glm::dot(p - top, side);
                  const float endCoverage = std::clamp(std::min(t, 1 - t) * length + 0.5F, 0.F, 1.F);
                  const float coverage =
                      std::min(endCoverage, std::clamp(width - std::abs(across) + 0.5F, 0.F, 1.F));
                  if (coverage <= 0) return;
                  const float share = std::clamp(across / width, -1.F, 1.F);
                  const vec3 normal =
                      glm::normalize(vec3(share * side, std::sqrt(1 - share * share) + 0.15F));
                  Blend(canvas, x, y, Shaded(colour, normal, light), coverage);
              });
}

bool IsFinite(const BodyPose& pose) {
    return std::all_of(pose.begin(), pose.end(),
                       [](vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); });
}

// How large the body of the pose is beside a grown-up's who fills the calibration outline.
float SizeOf(const BodyPose& pose) {
    // The largest ratio wins: arms stretched towards the camera may measure 0.3 of their length,
    // but a thigh seen at 0.9 still sets the size to 0.9. The clamp keeps a collapsed pose from
    // vanishing and a wild one from swelling without limit.
    float size = 0;
    for (const auto& [from, to, length] : kMeasures)
        size = std::max(size, glm::distance(pose[from], pose[to]) / length);
    return std::clamp(size, 0.1F, 3.F);
}

// Points that nearly coincide have no usable direction, and dividing by a length of zero would
// spread values that are not finite through the drawing.
vec2 Unit(vec2 v, vec2 fallback) {
    const float length = glm::length(v);
    return length > 1e-4F ? v / length : fallback;
}

// Everything in pixels of the picture, sizes already scaled to the body.
struct Figure {
    PerBodyPoint<vec2> at;
    // Body units to pixels, for this body.
    float unit = kPixelsPerUnit;
    // Borrowed, so the outfit must outlive the drawing; a temporary passed to DrawPerson lives
    // long enough.
    const Outfit* outfit = nullptr;
    float light = 1;
};

void DrawLeg(Canvas& canvas, const Figure& f, BodyPointIndex hip, BodyPointIndex knee, BodyPointIndex ankle,
             BodyPointIndex heel, BodyPointIndex toe) {
    const float u = f.unit;
    // Shoes, shin and thigh in this order, so that the trousers cover the ankle and the thigh's
    // end covers the knee. The radii are body units: for a grown-up in a picture of 360 rows `u`
    // is a third of a pixel, which makes the hip's 44 nearly 15 pixels.
    Capsule(canvas, f.at[ankle] + vec2(0, 4 * u), f.at[toe], 15 * u, 17 * u, f.outfit->shoes, f.light);
    Capsule(canvas, f.at[heel], f.at[toe], 14 * u, 16 * u, f.outfit->shoes, f.light);
    Capsule(canvas, f.at[knee], f.at[ankle], 29 * u, 21 * u, f.outfit->trousers, f.light);
    Capsule(canvas, f.at[hip], f.at[knee], 44 * u, 31 * u, f.outfit->trousers, f.light);
}

// The widths follow the pose's shoulders and hips but add fixed amounts, so that a player seen
// from the side, whose hips fall on one point, still has a seat 76 units wide at the belt.
void DrawTrunk(Canvas& canvas, const Figure& f) {
    const float u = f.unit;
    const vec2 shoulders = (f.at[LeftShoulder] + f.at[RightShoulder]) / 2.F;
    const vec2 hips = (f.at[LeftHip] + f.at[RightHip]) / 2.F;
    const float shoulderHalf = glm::distance(f.at[LeftShoulder], f.at[RightShoulder]) / 2;
    const float hipHalf = glm::distance(f.at[LeftHip], f.at[RightHip]) / 2;
    const vec2 down = Unit(hips - shoulders, {0, 1});
    // The trousers' seat, from the belt to below the crotch.
    const vec2 belt = hips - 30 * u * down;
    Slab(
        canvas, belt, hips + 70 * u * down, hipHalf + 60 * u,
        [&](float t) { return hipHalf + glm::mix(38.F, 30.F, t) * u; }, f.outfit->trousers, f.light);
    // The shirt, broad at the shoulders, narrower at the waist, over the belt.
    const vec2 top = shoulders - 12 * u * down;
    // This is 18 units below the belt, so the shirt overlaps the trousers and leaves no gap.
    const vec2 hem = hips - 12 * u * down;
    const float chest = shoulderHalf + 8 * u;
    const float waist = hipHalf + 34 * u;
    Slab(
        canvas, top, hem, chest + 20 * u,
        [&](float t) {
            // Both branches give waist + 4u at t = 0.55, so the outline has no step there. Further
            // down the last two terms still add up to 4u, as 2u + 2u at t = 0.775, and the width
            // stays the same.
            return t < 0.55F ? glm::mix(chest, waist + 4 * u, t / 0.55F)
                             : waist + 4 * u * (1 - t) / 0.45F + 4 * u * (t - 0.55F) / 0.45F;
        },
        f.outfit->shirt, f.light);
    for (const BodyPointIndex shoulder : {LeftShoulder, RightShoulder}) {
        Ellipse(canvas, f.at[shoulder] + 6 * u * down, {1, 0}, vec2(30 * u, 30 * u), f.outfit->shirt,
                f.light);
    }
}

void DrawHead(Canvas& canvas, const Figure& f) {
    const float u = f.unit;
    const Outfit& o = *f.outfit;
    const vec2 eyes = (f.at[LeftEye] + f.at[RightEye]) / 2.F;
    const vec2 mouth = (f.at[MouthLeft] + f.at[MouthRight]) / 2.F;
    const vec2 shoulders = (f.at[LeftShoulder] + f.at[RightShoulder]) / 2.F;
    // Up the face, and across it towards the picture's right.
    const vec2 up = Unit(eyes - mouth, Unit(f.at[Nose] - shoulders, {0, -1}));
    const vec2 across(-up.y, up.x);
    const vec2 centre = (f.at[LeftEar] + f.at[RightEar]) / 2.F + 4 * u * up;
    // Flipped where needed to point to the picture's right, even when the head hangs upside down,
    // because the nose's shadow has to fall away from the light on the left.
    const vec2 acrossAxis = across.x >= 0 ? across : -across;

    Capsule(canvas, shoulders - 6 * u * up, centre - 40 * u * up, 22 * u, 19 * u, o.skin, f.light);
    // Hair behind and above the face, then the face over it.
    Ellipse(canvas, centre + 10 * u * up, acrossAxis, vec2(52 * u, 66 * u), o.hair, f.light);
    for (const BodyPointIndex ear : {LeftEar, RightEar}) {
        Ellipse(canvas, f.at[ear] - 2 * u * up, up, vec2(13 * u, 7 * u), o.skin * 0.9F, f.light);
    }
    // The face reaches 56 units above the centre and the hair behind it 76, so 20 units of hair
    // show over the forehead and 8 at either side. Drawing the face first would hide it.
    Ellipse(canvas, centre - 4 * u * up, acrossAxis, vec2(44 * u, 60 * u), o.skin, f.light);
    // The fringe.
    Ellipse(canvas, centre + 42 * u * up, acrossAxis, vec2(40 * u, 20 * u), o.hair, f.light);

    const vec3 shadow = o.skin * 0.55F;
    for (const auto& [eye, inner, outer] : {std::tuple{LeftEye, LeftEyeInner, LeftEyeOuter},
                                            std::tuple{RightEye, RightEyeInner, RightEyeOuter}}) {
        const vec2 at = f.at[eye];
        const vec2 along = Unit(f.at[outer] - f.at[inner], acrossAxis);
        // Socket, white and iris lie on one another. The iris is as high as the white, which
        // therefore shows beside it but not above.
        Ellipse(canvas, at, along, vec2(13 * u, 8 * u), shadow, f.light, true);
        Ellipse(canvas, at, along, vec2(9 * u, 4.5F * u), Srgb(235, 232, 226), f.light, true);
        Ellipse(canvas, at, along, vec2(4.5F * u, 4.5F * u), Srgb(45, 30, 22), f.light, true);
        Capsule(canvas, f.at[inner] + 11 * u * up, f.at[outer] + 13 * u * up, 3 * u, 2.5F * u, o.hair,
                f.light);
    }
    // The nose's shadow, on the side away from the light, and the mouth.
    Capsule(canvas, eyes - 6 * u * up + 3 * u * acrossAxis, f.at[Nose] + 3 * u * acrossAxis, 3 * u, 5 * u,
            shadow, f.light);
    Ellipse(canvas, f.at[Nose], acrossAxis, vec2(7 * u, 5 * u), o.skin * 1.05F, f.light);
    Capsule(canvas, f.at[MouthLeft], f.at[MouthRight], 3.5F * u, 3.5F * u, Srgb(150, 70, 70), f.light);
}

void DrawArm(Canvas& canvas, const Figure& f, BodyPointIndex shoulder, BodyPointIndex elbow,
             BodyPointIndex wrist, BodyPointIndex index, BodyPointIndex pinky, BodyPointIndex thumb) {
    const float u = f.unit;
    const Outfit& o = *f.outfit;
    const vec2 hand = (f.at[index] + f.at[pinky]) / 2.F;
    // The hand takes the forearm's direction when its own points coincide, and hangs straight down
    // when those do too.
    const vec2 along = Unit(hand - f.at[wrist], Unit(f.at[wrist] - f.at[elbow], {0, 1}));
    Capsule(canvas, f.at[shoulder], f.at[elbow], 23 * u, 19 * u, o.skin, f.light);
    Capsule(canvas, f.at[elbow], f.at[wrist], 19 * u, 14 * u, o.skin, f.light);
    // The short sleeve.
    Capsule(canvas, f.at[shoulder], glm::mix(f.at[shoulder], f.at[elbow], 0.5F), 29 * u, 25 * u, o.shirt,
            f.light);
    Capsule(canvas, f.at[wrist], f.at[thumb], 7 * u, 6 * u, o.skin, f.light);
    // The palm has a fixed length, from 6 units behind the wrist to 54 beyond it. That closes the
    // joint and keeps a hand that points at the camera from shrinking away.
    Ellipse(canvas, f.at[wrist] + 24 * u * along, along, vec2(30 * u, 19 * u), o.skin, f.light);
}

// A soft shadow on the floor under the feet.
void DrawShadow(Canvas& canvas, const Figure& f) {
    const float u = f.unit;
    const vec2 centre = (f.at[LeftHeel] + f.at[RightHeel]) / 2.F + vec2(8 * u, 10 * u);
    const vec2 half(std::abs(f.at[LeftAnkle].x - f.at[RightAnkle].x) / 2 + 90 * u, 22 * u);
    ForPixels(canvas, centre - half * 1.5F, centre + half * 1.5F, [&](int x, int y, vec2 p) {
        const float r = glm::length((p - centre) / half);
        // Multiplying lets the floor's pattern show through: the floor keeps 0.45 of its light up
        // to r = 0.3, 0.725 at 0.8 and all of it from 1.3 on, within the 1.5 that is visited.
        canvas.At(x, y) *= 1 - 0.55F * (1 - Smooth(0.3F, 1.3F, r));
    });
}

}  // namespace

Room RoomNamed(const std::string& name) {
    // Comparing with RoomName keeps the two directions in step, but a new room must join this list
    // too, or its name is refused.
    for (const Room room : {Room::Plain, Room::Dim, Room::Backlit, Room::Busy, Room::Grainy}) {
        if (name == RoomName(room)) return room;
    }
    throw std::runtime_error(fmt::format("\"{}\" is no room: plain, dim, backlit, busy or grainy", name));
}

const char* RoomName(Room room) {
    switch (room) {
        case Room::Plain: return "plain";
        case Room::Dim: return "dim";
        case Room::Backlit: return "backlit";
        case Room::Busy: return "busy";
        case Room::Grainy: break;
    }
    return "grainy";
}

platform::Frame Canvas::ToFrame(std::span<const std::int8_t> noise, std::size_t noiseFrom) const {
    // Linear light to the camera's bytes, finely enough that no two neighbouring bytes share a step.
    constexpr int kSteps = 4096;
    // Built on the first call and kept, which saves a power for each channel of each pixel. Full
    // light gives the index 4096, hence the one entry more than there are steps.
    static const std::array<std::uint8_t, kSteps + 1> kEncoded = [] {
        std::array<std::uint8_t, kSteps + 1> table{};
        for (int i = 0; i <= kSteps; ++i) {
            table[i] = static_cast<std::uint8_t>(std::lround(std::pow(i / float(kSteps), 1 / kGamma) * 255));
        }
        return table;
    }();
    platform::Frame frame{.size = size};
    frame.rgba.resize(pixels.size() * platform::Frame::kBytesPerPixel);
    std::uint8_t* to = frame.rgba.data();
    std::size_t n = noiseFrom;
    for (const vec3& pixel : pixels) {
        for (int c = 0; c < 3; ++c) {
            const int step = static_cast<int>(std::clamp(pixel[c], 0.F, 1.F) * kSteps + 0.5F);
            int value = kEncoded[step];
            // Added after the encoding, so the grain is equally strong in bytes in dark and bright
            // places, and separately for each channel. A picture of 480 x 360 takes 518,400
            // samples, so the pattern comes round after 182 rows, shifted by 67 samples.
            if (!noise.empty()) value += noise[n++ % noise.size()];
            *to++ = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
        }
        *to++ = 255;
    }
    return frame;
}

// Body space has its origin in the middle, with y upwards and x towards the picture's left. At
// 1440 x 1080 units, the point (360, 270) lands at a quarter of both sides, pixel (120, 90) of 480
// x 360.
vec2 ToPicture(vec2 body, glm::ivec2 pictureSize) {
    return vec2(0.5F - body.x / kBodySpaceSize.x, 0.5F - body.y / kBodySpaceSize.y) * vec2(pictureSize);
}

Outfit PlayerOutfit() {
    return {.skin = Srgb(214, 168, 136),
            .hair = Srgb(52, 36, 28),
            .shirt = Srgb(40, 118, 160),
            .trousers = Srgb(48, 52, 72),
            .shoes = Srgb(225, 222, 215)};
}

Outfit PasserByOutfit() {
    return {.skin = Srgb(150, 105, 80),
            .hair = Srgb(25, 20, 18),
            .shirt = Srgb(170, 60, 50),
            .trousers = Srgb(110, 100, 80),
            .shoes = Srgb(40, 35, 32)};
}

void DrawPerson(Canvas& canvas, const BodyPose& pose, const Outfit& outfit, float light) {
    // A single broken point would spoil the sizes and pixel ranges, so the whole person is left
    // out.
    if (!IsFinite(pose)) return;
    Figure f{.unit = kPixelsPerUnit * SizeOf(pose) * static_cast<float>(canvas.size.y) / 360.F,
             .outfit = &outfit,
             .light = light};
    for (int i = 0; i < kBodyPointCount; ++i) f.at[i] = ToPicture(pose[i], canvas.size);
    // From back to front: the arms come last, so that hands held before the face or the trunk stay
    // visible. The poses are flat, so a hand behind the back is drawn in front as well.
    DrawShadow(canvas, f);
    DrawLeg(canvas, f, LeftHip, LeftKnee, LeftAnkle, LeftHeel, LeftFootIndex);
    DrawLeg(canvas, f, RightHip, RightKnee, RightAnkle, RightHeel, RightFootIndex);
    DrawTrunk(canvas, f);
    DrawHead(canvas, f);
    DrawArm(canvas, f, LeftShoulder, LeftElbow, LeftWrist, LeftIndex, LeftPinky, LeftThumb);
    DrawArm(canvas, f, RightShoulder, RightElbow, RightWrist, RightIndex, RightPinky, RightThumb);
}

namespace {

// The picture's row where the wall meets the floor.
constexpr int kSkirtingRow = 212;
constexpr int kWindowLeft = 150;
constexpr int kWindowRight = 330;
constexpr int kWindowTop = 18;
constexpr int kWindowBottom = 190;
// How much brighter than the wall the sky in the window is, before the camera clips it.
constexpr float kWindowGlow = 6;
// The camera's exposure, which a bright window drags down.
constexpr float kBacklitExposure = 0.45F;
constexpr float kDimLight = 1.F / 3;
// The noise's standard deviation as a share of 255. Three uniform draws from -1 to 1 add up to a
// deviation of 1, so this gives about 1.5 bytes and the dim room's figure 8.9.
constexpr float kPlainNoise = 0.006F;
constexpr float kDimNoise = 0.035F;
// Samples of the sensor's noise, which each frame takes from its own place: a prime, so that the rows of a
// picture never line up with its repeats.
constexpr std::size_t kNoiseSamples = 262'147;
// On stb_image_write's scale of 1 to 100, low enough to leave coarse blocks in the picture.
constexpr int kGrainyQuality = 7;
// The passer-by: smaller, since further back, and on the floor further up the picture.
constexpr float kPasserBySize = 0.62F;
// In body units, with y upwards: the soles come to row 180 + 290 / 3, about 277, which is on the
// floor below the skirting at 212.
constexpr float kPasserByFloor = -290;
constexpr double kPasserByEvery = 7;
// Before the shrinking: 1500 x 0.62 = 930 units from the middle, beyond the picture's half width
// of 720, so that the turn happens out of sight.
constexpr float kPasserByFrom = 1500;

void Box(Canvas& canvas, glm::ivec2 low, glm::ivec2 high, vec3 colour, float topLight = 1.1F,
         float bottomLight = 0.8F) {
    // `high` is exclusive, and what lies outside the canvas is skipped. The light and the dark rim
    // are reckoned from the box's own corners, so clipping does not change them.
    for (int y = std::max(0, low.y); y < std::min(canvas.size.y, high.y); ++y) {
        const float t = static_cast<float>(y - low.y) / std::max(1, high.y - low.y);
        for (int x = std::max(0, low.x); x < std::min(canvas.size.x, high.x); ++x) {
            const float edge = (x == low.x || x == high.x - 1 || y == low.y || y == high.y - 1) ? 0.7F : 1;
            canvas.At(x, y) = colour * glm::mix(topLight, bottomLight, t) * edge;
        }
    }
}

void PaintFloor(Canvas& canvas) {
    const vec2 vanishing(240, -260);
    for (int y = kSkirtingRow; y < canvas.size.y; ++y) {
        for (int x = 0; x < canvas.size.x; ++x) {
            const float u = (x + 0.5F - vanishing.x) / (y + 0.5F - vanishing.y);
            const float boards = u * 9;
            // The seams run towards the vanishing point above the picture, as `u` is constant
            // along such a line. A board is about 52 pixels wide at the wall and 69 at the bottom
            // row. The 1000 added below keeps the board's number from going negative, which must
            // not be converted to unsigned.
            const auto board = static_cast<std::uint32_t>(std::floor(boards) + 1000);
            const float seam = Smooth(0.0F, 0.08F, std::abs(boards - std::round(boards)));
            const float grain = 0.9F + 0.2F * HashShare(board);
            const float depth =
                glm::mix(0.8F, 1.05F, static_cast<float>(y - kSkirtingRow) / (canvas.size.y - kSkirtingRow));
            canvas.At(x, y) = Srgb(150, 108, 72) * grain * depth * glm::mix(0.6F, 1.F, seam);
        }
    }
    // A rug where the player stands.
    const vec2 centre(240, 318);
    for (int y = kSkirtingRow; y < canvas.size.y; ++y) {
        for (int x = 0; x < canvas.size.x; ++x) {
            const vec2 local = (vec2(x, y) - centre) / vec2(190, 40);
            const float r = std::max(std::abs(local.x), std::abs(local.y));
            if (r > 1) continue;
            const vec3 colour = r > 0.85F ? Srgb(200, 180, 140) : Srgb(120, 62, 58);
            canvas.At(x, y) = colour * (0.9F + 0.1F * HashShare(x * 7919U + y * 104729U));
        }
    }
}

// With a window the picture on the wall is left out, since it would hang across the glass. The
// other pieces are painted after the window, so the lamp stands in front of it.
void PaintFurniture(Canvas& canvas, bool window) {
    // A sofa on the left against the wall.
    const vec3 sofa = Srgb(96, 112, 84);
    Box(canvas, {0, 128}, {128, 176}, sofa);
    Box(canvas, {0, 170}, {140, 222}, sofa * 0.85F);
    Box(canvas, {118, 150}, {142, 222}, sofa * 0.95F);
    Box(canvas, {20, 140}, {52, 172}, Srgb(205, 170, 90));
    // A bookcase on the right, with rows of books.
    const vec3 wood = Srgb(110, 78, 50);
    Box(canvas, {372, 36}, {470, 224}, wood);
    for (int shelf = 0; shelf < 4; ++shelf) {
        const int top = 44 + shelf * 45;
        Box(canvas, {378, top}, {464, top + 38}, wood * 0.45F, 1, 1);
        for (int x = 380; x < 462;) {
            // Different bits of one hash give a book its width of 5 to 10, its height of 22 to 35
            // and its colour. The shelf is 38 high, so each book fits, and the last one is cut at
            // 462.
            const std::uint32_t h = Hash(x * 31U + shelf);
            const int width = 5 + static_cast<int>(h % 6);
            const int height = 22 + static_cast<int>((h >> 8) % 14);
            const vec3 colour = Srgb(60 + (h >> 12) % 150, 50 + (h >> 16) % 120, 40 + (h >> 20) % 110);
            Box(canvas, {x, top + 38 - height}, {std::min(x + width, 462), top + 38}, colour, 1.05F, 0.9F);
            x += width + 1;
        }
    }
    // A floor lamp between them and a picture on the wall.
    Box(canvas, {344, 60}, {347, 218}, Srgb(60, 60, 60), 1, 1);
    Box(canvas, {330, 40}, {362, 62}, Srgb(240, 226, 190), 1.2F, 1);
    if (!window) {
        Box(canvas, {164, 52}, {228, 102}, Srgb(70, 50, 40), 1, 1);
        Box(canvas, {169, 57}, {223, 97}, Srgb(120, 160, 190), 1.1F, 0.7F);
        Box(canvas, {169, 80}, {223, 97}, Srgb(90, 130, 80), 1, 0.9F);
    }
}

void PaintWindow(Canvas& canvas) {
    // Bright enough to stay above 1 after the exposure, in red 0.76 x 6 x 0.45 = 2.05, so that
    // ToFrame clips it.
    const vec3 sky = Srgb(225, 235, 250) * kWindowGlow;
    Box(canvas, {kWindowLeft - 6, kWindowTop - 6}, {kWindowRight + 6, kWindowBottom + 6}, Srgb(235, 235, 230),
        1, 1);
    for (int y = kWindowTop; y < kWindowBottom; ++y) {
        for (int x = kWindowLeft; x < kWindowRight; ++x) {
            const bool mullion = std::abs(x - (kWindowLeft + kWindowRight) / 2) < 3 || std::abs(y - 100) < 3;
            canvas.At(x, y) = mullion ? Srgb(235, 235, 230) * 2.F : sky;
        }
    }
}

// The glare of the window, which spills onto everything in front of it, the player too.
std::vector<vec3> WindowGlare(glm::ivec2 size) {
    const vec2 low(kWindowLeft, kWindowTop);
    const vec2 high(kWindowRight, kWindowBottom);
    std::vector<vec3> glare;
    glare.reserve(std::size_t(size.x) * size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const vec2 p(x, y);
            // Zero inside the window, and outside it the distance to the nearest edge. The glare
            // is full in front of the glass, falls to 0.37 of that 14 pixels away and is next to
            // nothing at 70.
            const float distance = glm::length(glm::max(glm::max(low - p, p - high), vec2(0)));
            glare.push_back(vec3(0.9F, 0.92F, 0.95F) * 0.9F * std::exp(-distance / 14));
        }
    }
    return glare;
}

}  // namespace

// The work that pictures share is done here once: the background, the glare, which stays empty
// outside the backlit room, and the noise. The same room and seed give the same noise.
RoomPainter::RoomPainter(Room room, std::uint32_t seed)
    : room_(room), chance_(seed), background_(kPictureSize), noise_(kNoiseSamples) {
    PaintWalls();
    if (room == Room::Backlit) glare_ = WindowGlare(kPictureSize);
    // Roughly normal, from three uniform draws, in the camera's bytes.
    const float spread = (room == Room::Dim ? kDimNoise : kPlainNoise) * 255;
    for (std::int8_t& sample : noise_) {
        const float sum = chance_.Between(-1, 1) + chance_.Between(-1, 1) + chance_.Between(-1, 1);
        sample = static_cast<std::int8_t>(std::clamp(std::lround(sum * spread), -127L, 127L));
    }
}

void RoomPainter::PaintWalls() {
    Canvas& c = background_;
    for (int y = 0; y < kSkirtingRow; ++y) {
        for (int x = 0; x < c.size.x; ++x) {
            // The lamp's light on the wall falls off away from it.
            const float lamp = 1.1F - 0.25F * glm::length(vec2(x - 346, y - 50)) / 400;
            c.At(x, y) =
                Srgb(206, 192, 168) * lamp * glm::mix(1.F, 0.85F, static_cast<float>(y) / kSkirtingRow);
        }
    }
    Box(c, {0, kSkirtingRow - 6}, {c.size.x, kSkirtingRow}, Srgb(230, 226, 218), 1, 0.9F);
    PaintFloor(c);
    // The window goes over the finished wall but under the furniture.
    if (room_ == Room::Backlit) PaintWindow(c);
    PaintFurniture(c, room_ == Room::Backlit);
}

std::optional<BodyPose> RoomPainter::PasserBy(double seconds) {
    if (room_ != Room::Busy) return std::nullopt;
    // Across the room and back, with a rest out of sight at each end.
    const auto leg = static_cast<long>(std::floor(seconds / kPasserByEvery));
    // The target changes sides with each leg of 7 seconds: right of the body's origin in the
    // first, left in the second, then right again.
    walker_.intent.x = leg % 2 == 0 ? kPasserByFrom : -kPasserByFrom;
    walker_.intent.stepsPerSecond = 2;
    // The walker moves by the time since the last picture, so `seconds` must not run backwards.
    walker_.Step(static_cast<float>(seconds - walkerSeconds_));
    walkerSeconds_ = seconds;
    // The copy is shrunk about the floor, so that the feet land on kPasserByFloor, while the
    // walker keeps its full size. DrawPerson measures the smaller pose and thins the limbs to
    // match.
    BodyPose pose = walker_.Pose();
    for (vec2& point : pose)
        point = {point.x * kPasserBySize,
                 kPasserByFloor + (point.y - platform::Skeleton::kFloorY) * kPasserBySize};
    return pose;
}

Canvas RoomPainter::PaintCanvas(const std::optional<BodyPose>& player, double seconds) {
    Canvas canvas = background_;
    if (const std::optional<BodyPose> passerBy = PasserBy(seconds))
        DrawPerson(canvas, *passerBy, PasserByOutfit());
    if (player) DrawPerson(canvas, *player, PlayerOutfit());
    const float exposure = room_ == Room::Backlit ? kBacklitExposure : room_ == Room::Dim ? kDimLight : 1.F;
    // Glare is added after the people are drawn, so it washes over them too, and before the
    // exposure, which darkens it with the rest. The background itself stays unexposed for the next
    // picture.
    for (std::size_t i = 0; i < canvas.pixels.size(); ++i) {
        canvas.pixels[i] = (canvas.pixels[i] + (glare_.empty() ? vec3(0) : glare_[i])) * exposure;
    }
    return canvas;
}

platform::Frame RoomPainter::Paint(const std::optional<BodyPose>& player, double seconds) {
    Canvas canvas = PaintCanvas(player, seconds);
    // Hashing the count of frames starts each picture at another place in the noise, so that the
    // grain flickers instead of standing still.
    platform::Frame frame = canvas.ToFrame(noise_, Hash(static_cast<std::uint32_t>(++frames_)));
    if (room_ == Room::Grainy) {
        std::vector<std::uint8_t> encoded;
        const auto write = [](void* into, void* data, int size) {
            auto* bytes = static_cast<std::uint8_t*>(data);
            static_cast<std::vector<std::uint8_t>*>(into)->insert(
                static_cast<std::vector<std::uint8_t>*>(into)->end(), bytes, bytes + size);
        };
        stbi_write_jpg_to_func(write, &encoded, frame.size.x, frame.size.y, platform::Frame::kBytesPerPixel,
                               frame.rgba.data(), kGrainyQuality);
        int width = 0;
        int height = 0;
        stbi_uc* decoded = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &width,
                                                 &height, nullptr, platform::Frame::kBytesPerPixel);
        // A failed decoding leaves the picture as it was before the compression. The size check
        // matters because the copy takes as many bytes as the frame holds, four to a pixel as
        // asked of the decoder.
        if (decoded && width == frame.size.x && height == frame.size.y)
            std::copy_n(decoded, frame.rgba.size(), frame.rgba.begin());
        stbi_image_free(decoded);
    }
    return frame;
}

}  // namespace trellis::playtest
