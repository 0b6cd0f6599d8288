/*
 * Reads single pixels from a finished frame and writes it out as a PNG file.
 */
#include "engine/render/picture.h"

#include <stdexcept>

#include <stb_image_write.h>

namespace trellis {

Color Picture::At(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height)
        throw std::out_of_range("The point is outside the picture");
    // Rows are stored from the top but y counts from the bottom: with a height of 100, y = 0 reads
    // row 99.
    const std::uint8_t* pixel = &rgb[(static_cast<std::size_t>(height - 1 - y) * width + x) * 3];
    return Rgb(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

void Picture::SavePng(const std::filesystem::path& file) const {
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
    // A folder that could not be made surfaces here as a failed write.
    if (!stbi_write_png(file.c_str(), width, height, 3, rgb.data(), width * 3)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

}  // namespace trellis
