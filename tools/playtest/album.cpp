#include "playtest/album.h"

#include <fmt/core.h>

namespace trellis::playtest {
namespace {

constexpr int kColumns = 3;
constexpr int kGap = 6;
constexpr int kChannels = 3;
constexpr std::uint8_t kGapGrey = 24;

void PasteHalved(const Picture& shot, Picture& sheet, int left, int top) {
    const int stride = shot.width * kChannels;
    for (int y = 0; y < shot.height / 2; ++y) {
        for (int x = 0; x < shot.width / 2; ++x) {
            const std::uint8_t* from = &shot.rgb[2 * (y * stride + x * kChannels)];
            std::uint8_t* to = &sheet.rgb[((top + y) * sheet.width + left + x) * kChannels];
            for (int c = 0; c < kChannels; ++c) {
                to[c] = (from[c] + from[c + kChannels] + from[c + stride] + from[c + stride + kChannels]) / 4;
            }
        }
    }
}

}  // namespace

void Album::Shoot(World& world, std::string_view name) {
    shots_.push_back(display_.Capture(world));
    shots_.back().SavePng(folder_ / fmt::format("{}_{}.png", ++count_, name));
}

void Album::SaveContactSheet(std::string_view name) {
    if (shots_.empty()) return;
    const int count = static_cast<int>(shots_.size());
    const int cellWidth = shots_.front().width / 2 + kGap;
    const int cellHeight = shots_.front().height / 2 + kGap;
    Picture sheet{.width = kColumns * cellWidth - kGap,
                  .height = (count + kColumns - 1) / kColumns * cellHeight - kGap};
    sheet.rgb.assign(static_cast<std::size_t>(sheet.width) * sheet.height * kChannels, kGapGrey);
    for (int i = 0; i < count; ++i)
        PasteHalved(shots_[i], sheet, i % kColumns * cellWidth, i / kColumns * cellHeight);
    sheet.SavePng(folder_ / fmt::format("{}.png", name));
    shots_.clear();
}

}  // namespace trellis::playtest
