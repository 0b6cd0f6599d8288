#include "art/curves.h"
#include "art/figure/meshes.h"
#include "art/figure/sculpt.h"
#include "art/shapes.h"

// Features are drawn in degrees round and up the skull, the right half first and then its mirror image.
namespace trellis::art::figure_mesh {
namespace {

constexpr Color kMouth = Rgb(0x6E1F32), kTongue = Rgb(0xFF7C8A), kIris = Rgb(0x6B4230);
const Vec2 kEye{23, -3}, kEyeRadii{10.5F, 12.5F};
const Vec2 kMouthAt{0, -29};

/// Each coat of paint lies a little above the one before.
sculpt::Surface Coat(int coat) {
    return [coat](Vec2 at) { return sculpt::OnHead(at, 0.002F + 0.0016F * static_cast<float>(coat)); };
}

void AddSpot(MeshBuilder& b, int coat, Vec2 centre, const Outline& outline, Color color) {
    sculpt::AddPatch(b, Coat(coat), centre, outline, color, color);
}

/// A bow whose middle is `rise` above its ends and whose outer end is `tilt` above its centre.
Outline Bow(Vec2 centre, float halfWidth, float rise, float tilt = 0) {
    Outline points;
    for (const float x : {-1.F, -0.8F, -0.42F, 0.F, 0.42F, 0.8F, 1.F}) {
        points.push_back(centre + Vec2(x * halfWidth, rise * (0.5F - x * x) + tilt * x));
    }
    return points;
}

/// An ellipse cut off above a line that is `lid` high at the middle and climbs by `slope`.
Outline UnderLid(Vec2 radii, float lid, float slope) {
    Outline outline = EllipseOutline(radii, 14);
    for (Vec2& point : outline) point.y = std::min(point.y, lid + slope * point.x);
    return outline;
}

void AddOpenEye(MeshBuilder& b, Mood mood) {
    const bool narrowed = mood == Mood::Focused || mood == Mood::Sad;
    const float lid = narrowed ? 9.5F : 20;
    const float slope = mood == Mood::Sad ? -0.35F : 0.12F;
    const Vec2 iris = mood == Mood::Startled ? Vec2(5, 6) : Vec2(8.2F, 10.6F);
    AddSpot(b, 0, kEye + Vec2(0.5F, 2.2F), UnderLid(kEyeRadii + Vec2(0.6F, -0.4F), lid, slope), kInk);
    AddSpot(b, 1, kEye, UnderLid(kEyeRadii, lid, slope), kWhite);
    sculpt::AddPatch(b, Coat(2), kEye + Vec2(-1.4F, 0), UnderLid(iris, lid, slope), kInk,
                     Mix(kInk, kIris, 0.5F));
}

void AddEye(MeshBuilder& b, Mood mood, bool blinking) {
    if (mood == Mood::Joyful) {
        sculpt::AddStroke(b, Coat(1), Bow(kEye, 10, 8), 4.2F, kInk);
    } else if (blinking) {
        sculpt::AddStroke(b, Coat(1), Bow(kEye + Vec2(0, -3), 10, -4), 3.4F, kInk);
    } else {
        AddOpenEye(b, mood);
    }
}

Outline Brow(Mood mood) {
    switch (mood) {
        case Mood::Focused: return Bow({23, 15.5F}, 9.5F, 1.8F, 1.4F);
        case Mood::Sad: return Bow({23, 15}, 10, -1, -3.5F);
        case Mood::Startled: return Bow({24, 21}, 9, 4, -1.5F);
        case Mood::Happy:
        case Mood::Joyful: break;
    }
    return Bow({24, 17.5F}, 9, 2.8F, -0.8F);
}

/// A half moon, with teeth along its top and a tongue at its bottom.
void AddGrin(MeshBuilder& b, Vec2 size) {
    Outline lips{{0, size.y * 0.3F}};
    for (int i = 0; i <= 8; ++i) {
        lips.push_back(shapes::OnCircle(180 + 22.5F * static_cast<float>(i)) * size +
                       Vec2(0, size.y * 0.45F));
    }
    AddSpot(b, 0, kMouthAt, lips, kMouth);
    AddSpot(b, 1, kMouthAt - Vec2(0, size.y * 0.3F), EllipseOutline(size * Vec2(0.48F, 0.21F), 8), kTongue);
    sculpt::AddStroke(b, Coat(1), Bow(kMouthAt + Vec2(0, size.y * 0.26F), size.x * 0.76F, -size.y * 0.13F),
                      size.y * 0.18F, kWhite);
}

void AddMouth(MeshBuilder& b, Mood mood) {
    switch (mood) {
        case Mood::Happy: AddGrin(b, {17, 14}); break;
        case Mood::Joyful: AddGrin(b, {20, 19}); break;
        case Mood::Focused: sculpt::AddStroke(b, Coat(0), Bow(kMouthAt, 15, -6, 0.6F), 3, kMouth); break;
        case Mood::Sad: sculpt::AddStroke(b, Coat(0), Bow(kMouthAt - Vec2(0, 1), 11, 5), 3, kMouth); break;
        case Mood::Startled: AddSpot(b, 0, kMouthAt - Vec2(0, 3), EllipseOutline({7, 8}, 10), kMouth); break;
    }
}

}  // namespace

MeshPtr Face(const Look& look, Mood mood, bool blinking) {
    MeshBuilder b;
    for (const float side : {1.F, -1.F}) {
        sculpt::AddPatch(b, Coat(0), {side * 41, -22}, EllipseOutline({12, 9}, 8),
                         Mix(look.skin, kRed, 0.45F), Mix(look.skin, kRed, 0.08F));
        // Both eyes catch the light on the same side.
        if (!blinking && mood != Mood::Joyful) {
            AddSpot(b, 3, {side * (kEye.x - 1.4F) + 2.6F, kEye.y + 3.6F}, EllipseOutline({2.7F, 3}, 6),
                    kWhite);
        }
        const auto half = b.Push({.stretch = {side, 1, 1}});
        AddEye(b, mood, blinking);
        sculpt::AddStroke(b, Coat(0), Brow(mood), 3.4F, Deeper(look.hairColor, 0.3F));
    }
    AddMouth(b, mood);
    return b.Build();
}

}  // namespace trellis::art::figure_mesh
