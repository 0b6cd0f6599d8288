#pragma once

#include "engine/core/math.h"

// The pipeline's coordinates all run from 0 to 1, with y up unless said otherwise:
//   viewport  across the camera picture;
//   square    across the detector's input, into which the aspect mode puts the picture;
//   crop      across the landmark model's input.
namespace trellis {

enum class AspectMode { None = 0, Fit = 1, Fill = 2 };

// With y from the top.
struct NormalizedRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

float IntersectionOverUnion(const NormalizedRect& a, const NormalizedRect& b);

// Where a picture lies in a target of another aspect, as scale x, scale y, offset x, offset y.
Vec4 TextureScaleAndOffset(AspectMode mode, float sourceAspect, float targetAspect);
// The same as a matrix from the picture's coordinates to the target's.
Mat4 TextureMatrix(AspectMode mode, glm::ivec2 sourceSize, glm::ivec2 targetSize);

// The viewport coordinates of a point of the square, for a picture of `size` pixels.
Vec2 SquareToViewport(Vec2 point, AspectMode aspectMode, glm::ivec2 size);

struct RectTransformationCalculator {
    struct Options {
        NormalizedRect rect;
        float rotationDegree = 0;
        // In sizes of the scaled rectangle.
        Vec2 shift{0, 0};
        Vec2 scale{1, 1};
        bool mirrorHorizontal = false;
        bool mirrorVertical = false;
    };

    // Maps the scaled and turned rectangle onto 0..1, with its y running downwards before the turn.
    static Mat4 CalcMatrix(const Options& options);
};

}  // namespace trellis
