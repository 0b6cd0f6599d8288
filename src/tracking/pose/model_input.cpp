/*
 * Fills a model's input tensor by walking its pixels and sampling the frame where each one lands.
 * The matrix is reduced once to an origin and two steps, so a pixel costs no matrix product.
 */
#include "tracking/pose/model_input.h"

namespace trellis {
namespace {

glm::ivec2 PictureSize(const platform::TensorShape& shape) {
    // The shape is batch, height, width, channels, so the width comes from the later index.
    return {shape[2], shape[1]};
}

}  // namespace

glm::ivec2 InputSize(const platform::Interpreter& model, const std::filesystem::path& file) {
    const platform::TensorShape& shape = model.InputShape();
    if (shape.size() != 4 || shape[0] != 1 || shape[3] != 3)
        throw platform::ModelError(file, "it takes no RGB picture");
    return PictureSize(shape);
}

PixelWalk::PixelWalk(const Mat4& targetToSource, glm::ivec2 targetSize, glm::ivec2 sourceSize) {
    const auto map = [&](Vec2 pixel) {
        // Pixel indices stand for pixel middles, hence the half added here and taken off again
        // below. For an unchanged picture 8 pixels wide and a target of 4, index 0 maps to 0.5 and
        // each step is 2.
        const Vec2 share = (pixel + 0.5F) / Vec2(targetSize);
        const Vec2 source = targetToSource * Vec4(share.x, 1 - share.y, 0, 1);
        return Vec2(source.x, 1 - source.y) * Vec2(sourceSize) - 0.5F;
    };
    const Vec2 size = targetSize;
    origin = map({0, 0});
    across = (map({size.x, 0}) - origin) / size.x;
    down = (map({0, size.y}) - origin) / size.y;
}

void FillInput(platform::Interpreter& model, const platform::Frame& frame, const Mat4& matrix, float black,
               Border border) {
    const glm::ivec2 size = PictureSize(model.InputShape());
    // The matrix leads from the picture to the input, but the walk goes the other way, so it must
    // have an inverse.
    const PixelWalk walk(glm::inverse(matrix), size, frame.size);
    const auto read = [pixels = frame.rgba.data()](int index) {
        const std::uint8_t* pixel =
            pixels + static_cast<std::ptrdiff_t>(index) * platform::Frame::kBytesPerPixel;
        return Vec3(pixel[0], pixel[1], pixel[2]);
    };
    // With `black` at -1, bytes 0 and 255 become -1 and 1; with 0 they become 0 and 1.
    const float gain = (1 - black) / 255;
    float* out = model.Input().data();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec3 color = SampleBilinear<Vec3>(walk.At(x, y), frame.size, read, border) * gain + black;
            *out++ = color.r;
            *out++ = color.g;
            *out++ = color.b;
        }
    }
}

}  // namespace trellis
