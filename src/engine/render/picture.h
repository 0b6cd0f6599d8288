#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/color.h"

namespace trellis {

// A frame that was drawn.
struct Picture {
    // In screen pixels, from the bottom left.
    Color At(int x, int y) const;
    // Creates the folders above the file. Throws std::runtime_error if it cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // Top row first.
};

}  // namespace trellis
