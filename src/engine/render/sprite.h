#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace trellis {

// A picture, or a rectangle of one, with a pivot and a size in the world. Cheap to copy; needs no GL.
class Sprite {
public:
    Sprite() = default;
    // A baked picture by its name, such as "icons/tennis". An empty name gives no picture.
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
    Sprite(std::string_view name);
    Sprite(TexturePtr picture) : texture(std::move(picture)) {}
    Sprite(std::shared_ptr<Texture> picture) : texture(std::move(picture)) {}

    // The part of the texture at `topLeft` of `size`, both in pixels.
    Sprite Region(Vec2 topLeft, Vec2 size) const;
    Sprite WithPivot(Vec2 newPivot) const;
    // Scaled so that it is this many units wide, or high.
    Sprite WithWidth(float units) const;
    Sprite WithHeight(float units) const;

    // Without a texture: one unit square.
    Vec2 PixelSize() const;
    Vec2 Size() const { return PixelSize() / pixelsPerUnit; }
    // The texture coordinate of a point of the sprite, (0, 0) being its bottom left and (1, 1) its top right.
    Vec2 Uv(Vec2 point) const { return uvMin + (uvMax - uvMin) * Vec2(point.x, 1 - point.y); }

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;

    TexturePtr texture;
    // Texture coordinates of the top left and bottom right corners.
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    // The point that sits on the object: (0, 0) is bottom left, (1, 1) top right.
    Vec2 pivot{0.5F, 0.5F};
    float pixelsPerUnit = 100;
};

}  // namespace trellis
