/*
 * Copies each distance field once into a shared page and afterwards finds it by its key. Fields
 * fill a row from left to right, and the next row starts below the tallest of them.
 */
#include "engine/ui/glyph_atlas.h"

#include <utility>

namespace trellis {

const GlyphAtlas::Slot& GlyphAtlas::Find(const DistanceField& field) {
    const auto [entry, isNew] = slots_.try_emplace(field.key);
    if (isNew) entry->second = Insert(field);
    return entry->second;
}

GlyphAtlas::Slot GlyphAtlas::Insert(const DistanceField& field) {
    if (pen_.x + field.size.x > kPageWidth) pen_ = {0, pen_.y + std::exchange(rowHeight_, 0)};
    // A full page is left as it is, because earlier slots still point to it; packing starts over
    // on a new one.
    if (!page_ || pen_.y + field.size.y > kPageHeight) {
        page_ = Texture::FromPixels(kPageWidth, kPageHeight, {}, {.format = PixelFormat::Alpha});
        pen_ = {};
        rowHeight_ = 0;
    }
    const std::span<uint8_t> pixels = page_->EditPixels();
    for (int y = 0; y < field.size.y; ++y) {
        std::copy_n(&field.pixels[y * field.size.x], field.size.x,
                    &pixels[(pen_.y + y) * kPageWidth + pen_.x]);
    }
    const Slot slot{page_, pen_};
    pen_.x += field.size.x;
    rowHeight_ = std::max(rowHeight_, field.size.y);
    return slot;
}

}  // namespace trellis
