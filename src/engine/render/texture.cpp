/*
 * Keeps pictures in main memory, either given as pixels or read from baked files on demand. Named
 * textures start with no size and no pixels; the const getters fill these mutable fields at first
 * use, and a file that cannot be read is replaced by a placeholder. The revision number tells
 * users of the pixels when to take them again.
 */
#include "engine/render/texture.h"

#include <map>
#include <stdexcept>

#include <stb_image.h>

#include "platform/files.h"
#include "platform/log.h"

namespace trellis {
namespace {

constexpr int kMissingSide = 64;

std::string PathOf(const std::string& name) {
    return platform::DataPath("sprites/" + name + ".png").string();
}

}  // namespace

int BytesPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::Rgba: return 4;
        case PixelFormat::Rgb: return 3;
        case PixelFormat::Alpha: break;
    }
    return 1;
}

TexturePtr Texture::Named(std::string_view name) {
    // Baked pictures never change, so every world can share them.
    static std::map<std::string, TexturePtr, std::less<>> known;
    if (const auto found = known.find(name); found != known.end()) return found->second;
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<Texture> texture(new Texture);
    texture->name_ = name;
    texture->options_.mipmaps = true;
    return known.emplace(name, std::move(texture)).first->second;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const std::uint8_t> pixels,
                                             TextureOptions options) {
    std::shared_ptr<Texture> texture(new Texture);
    texture->options_ = options;
    texture->SetPixels(width, height, pixels);
    return texture;
}

void Texture::SetPixels(int width, int height, std::span<const std::uint8_t> pixels) {
    const std::size_t bytes = static_cast<std::size_t>(width) * height * BytesPerPixel(options_.format);
    // The byte count must match exactly, as in 2 x 2 Rgba needing 16; no pixels at all is also
    // accepted.
    if (width <= 0 || height <= 0 || (!pixels.empty() && pixels.size() != bytes)) {
        throw std::invalid_argument(
            fmt::format("{} bytes do not make a picture of {} x {}", pixels.size(), width, height));
    }
    width_ = width;
    height_ = height;
    pixels_.assign(pixels.begin(), pixels.end());
    // Does nothing after a full copy; after an empty one it fills the picture with zeros.
    pixels_.resize(bytes);
    ++revision_;
}

std::span<std::uint8_t> Texture::EditPixels() {
    // Counted when the span is handed out, so writes through a span kept from earlier go
    // unnoticed.
    ++revision_;
    return pixels_;
}

int Texture::Width() const {
    if (width_ == 0) ReadSize();
    return width_;
}

int Texture::Height() const {
    if (height_ == 0) ReadSize();
    return height_;
}

std::span<const std::uint8_t> Texture::Pixels() const {
    if (pixels_.empty()) ReadPixels();
    return pixels_;
}

void Texture::ReleasePixels() const {
    // Pixels without a file behind them are the only copy, and a placeholder is kept so that the
    // failed read and its log entry are not repeated.
    if (!name_.empty() && !missing_) pixels_ = std::vector<std::uint8_t>();
}

void Texture::ReadSize() const {
    // Takes the size from the file's header without decoding the pixels.
    if (!platform::IsRegularFile(PathOf(name_)) ||
        !stbi_info(PathOf(name_).c_str(), &width_, &height_, nullptr))
        MarkMissing();
}

void Texture::ReadPixels() const {
    // Four channels are asked for whatever the file holds, to match the default Rgba format of
    // named textures.
    stbi_uc* data = platform::IsRegularFile(PathOf(name_))
                        ? stbi_load(PathOf(name_).c_str(), &width_, &height_, nullptr, STBI_rgb_alpha)
                        : nullptr;
    if (!data) return MarkMissing();
    pixels_.assign(data, data + static_cast<std::size_t>(width_) * height_ * STBI_rgb_alpha);
    stbi_image_free(data);
}

void Texture::MarkMissing() const {
    LogError("The picture {} is missing or damaged", PathOf(name_));
    missing_ = true;
    width_ = height_ = kMissingSide;
    // Filled even when only the size was asked for, so a later request for pixels finds them and
    // does not try the file again.
    for (int pixel = 0; pixel < kMissingSide * kMissingSide; ++pixel) {
        pixels_.insert(pixels_.end(), {255, 0, 255, 255});
    }
}

}  // namespace trellis
