/*
 * Derives new sprites by changing a copy, leaving the original untouched.
 */
#include "engine/render/sprite.h"

namespace trellis {

Sprite::Sprite(std::string_view name) : texture(name.empty() ? nullptr : Texture::Named(name)) {}

Sprite Sprite::Region(Vec2 topLeft, Vec2 size) const {
    // Measured on the full texture, so regions do not nest: pixel 32 of 128 becomes 0.25 whatever
    // part this sprite shows.
    const Vec2 whole = Sprite(texture).PixelSize();
    Sprite part = *this;
    part.uvMin = topLeft / whole;
    part.uvMax = (topLeft + size) / whole;
    return part;
}

Sprite Sprite::WithPivot(Vec2 newPivot) const {
    Sprite moved = *this;
    moved.pivot = newPivot;
    return moved;
}

Sprite Sprite::WithWidth(float units) const {
    Sprite scaled = *this;
    // A sprite 200 pixels wide asked to span 4 units gets 50 pixels per unit.
    if (texture) scaled.pixelsPerUnit = PixelSize().x / units;
    return scaled;
}

Sprite Sprite::WithHeight(float units) const {
    const Vec2 size = PixelSize();
    return WithWidth(units * size.x / size.y);
}

Vec2 Sprite::PixelSize() const {
    if (!texture) return Vec2(pixelsPerUnit);
    return Vec2(texture->Width(), texture->Height()) * glm::abs(uvMax - uvMin);
}

}  // namespace trellis
