/*
 * Keeps a GL copy of each texture in use and uploads it when it is new or its revision has
 * changed. Bind and IsOpaque share Fetch, which finds the entry by the texture's address, resets
 * its idle count and refreshes the copy if needed; Bind then sets the wrap mode. EndFrame drops
 * stale entries and ages the rest, so idle time is counted in its calls.
 */
#include "engine/render/gl/texture_cache.h"

#include <array>
#include <vector>

#include <GLES3/gl3.h>

namespace trellis::gl {
namespace {

constexpr int kMaxIdleFrames = 3600;
constexpr std::array<std::uint8_t, 3> kWhite = {255, 255, 255};

// Colour is multiplied by alpha, so that filtering draws no dark fringe round a shape.
std::vector<std::uint8_t> PremultipliedRgba(const Texture& texture) {
    const std::span<const std::uint8_t> source = texture.Pixels();
    const int step = BytesPerPixel(texture.Options().format);
    std::vector<std::uint8_t> result(source.size() / step * 4);
    std::uint8_t* out = result.data();
    for (const std::uint8_t* in = source.data(); in != source.data() + source.size(); in += step) {
        const int alpha = step == 4 ? in[3] : 255;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 is 100.9 and gives 101, where
        // plain division would give 100.
        for (int channel = 0; channel < 3; ++channel) *out++ = (in[channel] * alpha + 127) / 255;
        *out++ = alpha;
    }
    return result;
}

bool AllOpaque(std::span<const std::uint8_t> rgba) {
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) {
        if (rgba[alpha] != 255) return false;
    }
    return true;
}

void UploadCoverage(const Texture& texture) {
    // Rows of one-byte pixels are packed, and GL's default alignment of 4 would skew widths that
    // are not a multiple of four. The setting stays, and suits the four-byte pixels of UploadColor
    // too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    // A GL_R8 texture would otherwise read as (r, 0, 0, 1).
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

// Returns whether the picture is opaque.
bool UploadColor(const Texture& texture) {
    const std::vector<std::uint8_t> rgba = PremultipliedRgba(texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.data());
    // An RGB picture has no alpha of its own, so the scan is skipped.
    return texture.Options().format == PixelFormat::Rgb || AllOpaque(rgba);
}

void SetFilter(bool mipmaps) {
    // Builds the smaller levels from level 0, so it has to follow the upload.
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two levels would double what a software rasterizer pays for a sample.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void SetWrap(Wrap wrap) {
    const bool repeatX = wrap == Wrap::RepeatX || wrap == Wrap::Repeat;
    const bool repeatY = wrap == Wrap::RepeatY || wrap == Wrap::Repeat;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeatX ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeatY ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

TextureCache::TextureCache() : white_(Texture::FromPixels(1, 1, kWhite, {.format = PixelFormat::Rgb})) {}

TextureCache::~TextureCache() {
    for (const auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.id);
}

void TextureCache::Bind(const TexturePtr& texture, Wrap wrap) {
    Entry& entry = Fetch(texture ? texture : white_);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    // The wrap mode belongs to the GL texture and is set only on a change. A new entry says Repeat
    // because that is GL's default for a new texture.
    if (entry.wrap != wrap) SetWrap(wrap);
    entry.wrap = wrap;
}

bool TextureCache::IsOpaque(const TexturePtr& texture) {
    return !texture || Fetch(texture).opaque;
}

void TextureCache::EndFrame() {
    std::erase_if(entries_, [](const auto& item) {
        const Entry& entry = item.second;
        const bool stale = entry.source.expired() || entry.idleFrames > kMaxIdleFrames;
        // The entry holds just a number, so erasing it alone would leak the GL texture.
        if (stale) glDeleteTextures(1, &entry.id);
        return stale;
    });
    // Fetch sets the count to 0, so an entry used since the last call leaves here with 1.
    for (auto& [texture, entry] : entries_) ++entry.idleFrames;
}

TextureCache::Entry& TextureCache::Fetch(const TexturePtr& texture) {
    // A texture not seen before gets an empty entry, whose source counts as expired, so it takes
    // the same path as a reused address.
    Entry& entry = entries_[texture.get()];
    entry.idleFrames = 0;
    // An expired source means that a new texture has taken the address of one that is gone.
    if (entry.source.expired()) {
        glDeleteTextures(1, &entry.id);
        // Resets the revision, wrap mode and opacity too, to match the fresh GL texture.
        entry = {.source = texture};
        glGenTextures(1, &entry.id);
    } else if (entry.revision == texture->Revision()) {
        // Returns without binding, which is why Bind binds the texture itself.
        return entry;
    }
    glBindTexture(GL_TEXTURE_2D, entry.id);
    if (texture->Options().format == PixelFormat::Alpha) {
        UploadCoverage(*texture);
    } else {
        entry.opaque = UploadColor(*texture);
    }
    SetFilter(texture->Options().mipmaps);
    entry.revision = texture->Revision();
    // Has to come last, since the upload reads the pixels.
    texture->ReleasePixels();
    return entry;
}

}  // namespace trellis::gl
