/*
 * Places pictures and rectangles in one another by matrices on coordinates from 0 to 1.
 * TextureScaleAndOffset holds the one rule for fitting and filling; TextureMatrix applies it
 * forwards and SquareToViewport undoes it, so the two agree as long as they get the same mode and
 * picture size.
 */
#include "tracking/pose/geometry.h"

#include <stdexcept>

namespace trellis {
namespace {

Mat4 ScaleThenMove(Vec2 scale, Vec2 offset) {
    return ComposeMatrix({offset, 0}, kNoRotation, {scale, 1});
}

float Aspect(glm::ivec2 size) {
    return static_cast<float>(size.x) / static_cast<float>(size.y);
}

}  // namespace

float IntersectionOverUnion(const NormalizedRect& a, const NormalizedRect& b) {
    const float width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    // Rectangles that are apart or only touch leave here, so two empty ones never reach the
    // division.
    if (width <= 0 || height <= 0) return 0;
    return width * height / (a.width * a.height + b.width * b.height - width * height);
}

Vec4 TextureScaleAndOffset(AspectMode mode, float sourceAspect, float targetAspect) {
    if (mode == AspectMode::None) return {1, 1, 0, 0};
    if (mode != AspectMode::Fit && mode != AspectMode::Fill)
        throw std::invalid_argument("Unknown aspect mode");
    // A 16:9 picture fitted into a square keeps its width: scale (1, 0.5625), offset (0, 0.21875).
    // Filling keeps the height instead: scale (1.78, 1), offset (-0.39, 0), and the sides stick
    // out.
    const bool keepsWidth = (sourceAspect > targetAspect) == (mode == AspectMode::Fit);
    const Vec2 scale =
        keepsWidth ? Vec2(1, targetAspect / sourceAspect) : Vec2(sourceAspect / targetAspect, 1);
    return {scale, (1.F - scale) / 2.F};
}

Mat4 TextureMatrix(AspectMode mode, glm::ivec2 sourceSize, glm::ivec2 targetSize) {
    const Vec4 place = TextureScaleAndOffset(mode, Aspect(sourceSize), Aspect(targetSize));
    return ScaleThenMove({place.x, place.y}, {place.z, place.w});
}

Vec2 SquareToViewport(Vec2 point, AspectMode aspectMode, glm::ivec2 size) {
    if (aspectMode < AspectMode::None || aspectMode > AspectMode::Fill) throw std::out_of_range("aspectMode");
    const Vec4 place = TextureScaleAndOffset(aspectMode, Aspect(size), 1);
    return (point - Vec2(place.z, place.w)) / Vec2(place);
}

Mat4 RectTransformationCalculator::CalcMatrix(const Options& options) {
    const NormalizedRect& rect = options.rect;
    const Quat rotation = Euler(0, 0, options.rotationDegree);
    const Vec2 size = Vec2(rect.width, rect.height) * options.scale;
    // Measured from the picture's middle, and turned here because the move in `trs` comes after
    // its turn. For a square size this brings the rectangle's centre to the middle of the target,
    // before the shift.
    const Vec2 centre = rotation * Vec3(rect.x + rect.width / 2 - 0.5F, rect.y + rect.height / 2 - 0.5F, 0);
    const Mat4 trs =
        ComposeMatrix({-centre / size - options.shift, 0}, rotation, {1 / size.x, -1 / size.y, 1});
    const Vec2 mirror{options.mirrorHorizontal ? -1 : 1, options.mirrorVertical ? -1 : 1};
    // Read from the right: the picture's middle goes to the origin and is mirrored there, `trs`
    // scales, turns and moves, and the last step puts the origin at (0.5, 0.5).
    return ScaleThenMove({1, 1}, {0.5F, 0.5F}) * trs * ScaleThenMove(mirror, -0.5F * mirror);
}

}  // namespace trellis
