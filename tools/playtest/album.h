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

}  // namespace trellis::playtest
