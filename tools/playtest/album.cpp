/*
 * Builds sheets of many pictures from single ones, as tightly packed RGB bytes. An album captures
 * the world, saves each shot at once and also keeps it in memory until a contact sheet is made
 * from the shots. The collage instead reads files from disk, one at a time, and scales and crops
 * them into cells of equal size. Both fill the sheet with grey first, so whatever no picture
 * covers shows as gaps.
 */
#include "playtest/album.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace trellis::playtest {
namespace {

constexpr int kColumns = 3;
constexpr int kGap = 6;
constexpr int kChannels = 3;
constexpr std::uint8_t kGapGrey = 24;

// Averages blocks of two by two pixels. The odd last column or row of a shot is dropped, so the
// reads stay inside it. The sheet must have room for the halved shot at that place.
void PasteHalved(const Picture& shot, Picture& sheet, int left, int top) {
    const int stride = shot.width * kChannels;
    for (int y = 0; y < shot.height / 2; ++y) {
        for (int x = 0; x < shot.width / 2; ++x) {
            // Doubling the whole offset doubles both row and column: x 5, y 3 reads from column 10
            // of row 6.
            const std::uint8_t* from = &shot.rgb[2 * (y * stride + x * kChannels)];
            std::uint8_t* to = &sheet.rgb[((top + y) * sheet.width + left + x) * kChannels];
            for (int c = 0; c < kChannels; ++c) {
                to[c] = (from[c] + from[c + kChannels] + from[c + stride] + from[c + stride + kChannels]) / 4;
            }
        }
    }
}

constexpr int kCollageGap = 3;
constexpr int kJpegQuality = 90;

Picture LoadPicture(const std::filesystem::path& file) {
    Picture picture;
    // The pointer frees the pixels even if copying them throws. Asking for kChannels makes the
    // loader convert grey or transparent images to RGB, which the offsets here rely on.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(file.c_str(), &picture.width, &picture.height, nullptr, kChannels), stbi_image_free);
    if (!pixels) throw std::runtime_error("Cannot read " + file.string());
    picture.rgb.assign(pixels.get(),
                       pixels.get() + static_cast<std::size_t>(picture.width) * picture.height * kChannels);
    return picture;
}

// Each pixel of the cell is the mean of the part of the picture that it covers.
void PasteFilling(const Picture& shot, Picture& sheet, int left, int top, int width, int height) {
    // The larger ratio makes the picture cover the cell in both directions. A 1200 by 800 picture
    // in a 300 by 100 cell gets 0.25, not 0.125, and the centred crop uses its rows 200 to 599.
    const double scale =
        std::max(static_cast<double>(width) / shot.width, static_cast<double>(height) / shot.height);
    const double fromX = (shot.width - width / scale) / 2;
    const double fromY = (shot.height - height / scale) / 2;
    // Gives the half-open range of source pixels under one cell pixel. At least one is kept, even
    // when the picture is enlarged and a cell pixel covers less than a whole one, so the count
    // below is not zero.
    const auto span = [scale](double origin, int i, int limit) {
        const int first = std::clamp(static_cast<int>(std::floor(origin + i / scale)), 0, limit - 1);
        const int last = std::clamp(static_cast<int>(std::floor(origin + (i + 1) / scale)), first + 1, limit);
        return std::pair{first, last};
    };
    for (int y = 0; y < height; ++y) {
        const auto [rowFirst, rowLast] = span(fromY, y, shot.height);
        for (int x = 0; x < width; ++x) {
            const auto [columnFirst, columnLast] = span(fromX, x, shot.width);
            std::array<int, kChannels> sum{};
            for (int sy = rowFirst; sy < rowLast; ++sy) {
                for (int sx = columnFirst; sx < columnLast; ++sx) {
                    for (int c = 0; c < kChannels; ++c)
                        sum[c] += shot.rgb[(sy * shot.width + sx) * kChannels + c];
                }
            }
            const int count = (rowLast - rowFirst) * (columnLast - columnFirst);
            std::uint8_t* to = &sheet.rgb[((top + y) * sheet.width + left + x) * kChannels];
            // Adding half the count rounds the mean to the nearest value instead of down.
            for (int c = 0; c < kChannels; ++c)
                to[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
        }
    }
}

}  // namespace

void SaveCollage(const std::vector<std::filesystem::path>& pictures, int columns, int width, int height,
                 const std::filesystem::path& file) {
    const int count = static_cast<int>(pictures.size());
    // Rounds up, so a part-filled last row gets its place. An empty list still makes one row,
    // which avoids a division by zero and gives a plain grey sheet. Columns must be at least 1.
    const int rows = std::max(1, (count + columns - 1) / columns);
    const int cellWidth = (width - (columns - 1) * kCollageGap) / columns;
    const int cellHeight = (height - (rows - 1) * kCollageGap) / rows;
    if (cellWidth < 1 || cellHeight < 1) throw std::runtime_error("The collage has no room for its pictures");
    // What the cells leave over is shared out between the gaps.
    const auto gap = [](int room, int cell, int cells) {
        return cells > 1 ? (room - cells * cell) / (cells - 1.0) : 0.0;
    };
    const double columnGap = gap(width, cellWidth, columns), rowGap = gap(height, cellHeight, rows);
    Picture sheet{.width = width, .height = height};
    sheet.rgb.assign(static_cast<std::size_t>(width) * height * kChannels, kGapGrey);
    for (int i = 0; i < count; ++i) {
        const int left = static_cast<int>(std::lround(i % columns * (cellWidth + columnGap)));
        const int top = static_cast<int>(std::lround(i / columns * (cellHeight + rowGap)));
        PasteFilling(LoadPicture(pictures[i]), sheet, left, top, cellWidth, cellHeight);
    }
    if (file.extension() == ".png") {
        sheet.SavePng(file);
        return;
    }
    // This overload reports failure through the code instead of throwing. A bare file name has an
    // empty parent path, which must not stop the save.
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
    if (!stbi_write_jpg(file.c_str(), width, height, kChannels, sheet.rgb.data(), kJpegQuality))
        throw std::runtime_error("Cannot write " + file.string());
}

void Album::Shoot(World& world, std::string_view name) {
    shots_.push_back(display_.Capture(world));
    // The count starts at 1 and runs on across contact sheets, so later shots do not overwrite
    // earlier ones.
    shots_.back().SavePng(folder_ / fmt::format("{}_{}.png", ++count_, name));
}

// Does nothing if no shot was taken since the last sheet. The cells take their size from the first
// shot, so the shots of one sheet must be of equal size.
void Album::SaveContactSheet(std::string_view name) {
    if (shots_.empty()) return;
    const int count = static_cast<int>(shots_.size());
    const int cellWidth = shots_.front().width / 2 + kGap;
    const int cellHeight = shots_.front().height / 2 + kGap;
    // A cell includes the gap after it, and the last one is taken off again. Seven shots of 1280
    // by 720 make cells of 646 by 366 and a sheet of 1932 by 1092.
    Picture sheet{.width = kColumns * cellWidth - kGap,
                  .height = (count + kColumns - 1) / kColumns * cellHeight - kGap};
    sheet.rgb.assign(static_cast<std::size_t>(sheet.width) * sheet.height * kChannels, kGapGrey);
    for (int i = 0; i < count; ++i)
        PasteHalved(shots_[i], sheet, i % kColumns * cellWidth, i / kColumns * cellHeight);
    sheet.SavePng(folder_ / fmt::format("{}.png", name));
    shots_.clear();
}

}  // namespace trellis::playtest
