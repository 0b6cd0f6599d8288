#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trellis {

enum class PixelFormat {
    Rgba,   // Colour that is not multiplied by alpha.
    Rgb,    // Opaque colour.
    Alpha,  // One byte of coverage, drawn as white.
};

int BytesPerPixel(PixelFormat format);

struct TextureOptions {
    PixelFormat format = PixelFormat::Rgba;
    // Smooth when drawn small. Leave off for pictures that change often.
    bool mipmaps = false;
};

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

// A picture in main memory; it needs no GL context. Rows run from the top down, tightly packed, and
// texture coordinate (0, 0) is the top left corner.
class Texture {
public:
    // The baked picture "sprites/<name>.png". Equal names give the same texture. The file is read when
    // its size or pixels are first asked for; a missing one is logged by name and shows as magenta.
    static TexturePtr Named(std::string_view name);
    // Empty `pixels` give a picture of zeros.
    static std::shared_ptr<Texture> FromPixels(int width, int height,
                                               std::span<const std::uint8_t> pixels = {},
                                               TextureOptions options = {});

    // Replaces the picture, which may change its size.
    void SetPixels(int width, int height, std::span<const std::uint8_t> pixels);
    // The pixels for writing in place. Call it anew for every change.
    std::span<std::uint8_t> EditPixels();

    int Width() const;
    int Height() const;
    std::span<const std::uint8_t> Pixels() const;
    const TextureOptions& Options() const { return options_; }
    // Empty unless the texture is `Named`.
    const std::string& Name() const { return name_; }
    // Changes whenever the pixels do.
    unsigned Revision() const { return revision_; }
    // Frees the pixels of a named texture, which can be read again from its file.
    void ReleasePixels() const;

private:
    Texture() = default;
    void ReadSize() const;
    void ReadPixels() const;
    void MarkMissing() const;

    std::string name_;
    TextureOptions options_;
    unsigned revision_ = 0;
    mutable bool missing_ = false;
    mutable int width_ = 0;
    mutable int height_ = 0;
    mutable std::vector<std::uint8_t> pixels_;
};

}  // namespace trellis
