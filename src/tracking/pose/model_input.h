#pragma once

#include "engine/core/math.h"
#include "platform/camera/frame.h"
#include "platform/model/interpreter.h"

namespace trellis {

// The width and height of a model that takes one RGB picture. Throws ModelError for any other.
glm::ivec2 InputSize(const platform::Interpreter& model, const std::filesystem::path& file);

// What a model sees where its input reaches beyond the picture.
enum class Border { Black, RepeatEdge };

// Resamples the frame into the model's input, from `black` up to 1 for white; what lies outside the frame
// is black, or the nearest of its edge's pixels. `matrix` maps viewport coordinates to the input's, which
// also run from 0 to 1 with y up.
void FillInput(platform::Interpreter& model, const platform::Frame& frame, const Mat4& matrix, float black,
               Border border = Border::Black);

// The affine map of `matrix`, from pixel indices of a target to those of a source; rows count from the top.
struct PixelWalk {
    PixelWalk(const Mat4& targetToSource, glm::ivec2 targetSize, glm::ivec2 sourceSize);

    Vec2 At(int x, int y) const {
        return origin + across * static_cast<float>(x) + down * static_cast<float>(y);
    }

    Vec2 origin;
    Vec2 across;
    Vec2 down;
};

// Interpolates between the four pixels around `at` that `read(index)` gives; zero outside the picture, or
// with `Border::RepeatEdge` the nearest pixel of its edge.
template <class T, class Read>
T SampleBilinear(Vec2 at, glm::ivec2 size, Read read, Border border = Border::Black) {
    const Vec2 last = size - 1;
    if (border == Border::Black &&
        !(at.x >= -0.5F && at.y >= -0.5F && at.x <= last.x + 0.5F && at.y <= last.y + 0.5F))
        return T(0);
    // Also a point that is not a number, which the comparison above turns away.
    if (!(std::isfinite(at.x) && std::isfinite(at.y))) return T(0);
    at = {std::clamp(at.x, 0.F, last.x), std::clamp(at.y, 0.F, last.y)};
    const glm::ivec2 pixel = at;
    const Vec2 share = at - Vec2(pixel);
    const int index = pixel.y * size.x + pixel.x;
    const int right = pixel.x + 1 < size.x ? 1 : 0;
    const int below = pixel.y + 1 < size.y ? size.x : 0;
    return LerpUnclamped<T>(LerpUnclamped<T>(read(index), read(index + right), share.x),
                            LerpUnclamped<T>(read(index + below), read(index + below + right), share.x),
                            share.y);
}

}  // namespace trellis
