#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/display.h"
#include "platform/window.h"

namespace trellis::playtest {

// Numbered screenshots in one folder.
class Album {
public:
    explicit Album(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Draws the world as it stands into "<number>_<name>.png".
    void Shoot(World& world, std::string_view name);
    // The shots since the last sheet at half size, three a row, in "<name>.png".
    void SaveContactSheet(std::string_view name = "sheet");

private:
    std::filesystem::path folder_;
    platform::Window window_{{.offscreen = true}};
    Display display_;
    std::vector<Picture> shots_;
    int count_ = 0;
};

// The pictures in a grid of `columns`, row by row, each scaled to fill its cell and cropped about its centre,
// in a picture of `width` by `height`: a JPEG unless the file's name ends in ".png". Throws
// std::runtime_error if a picture cannot be read or the file cannot be written.
void SaveCollage(const std::vector<std::filesystem::path>& pictures, int columns, int width, int height,
                 const std::filesystem::path& file);

}  // namespace trellis::playtest
