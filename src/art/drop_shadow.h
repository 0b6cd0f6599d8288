#pragma once

#include "engine/breakable/breakable_sprite.h"
#include "engine/render/sprite_renderer.h"

namespace trellis::art {

/// Where the sun of a 2D scene puts shadows: high over the viewer's left shoulder, so a little right and
/// down. In world units; `kDropShadowAlpha` is how dark they are.
inline constexpr Vec2 kDropShadowOffset{0.12f, -0.16f};
inline constexpr float kDropShadowAlpha = 0.28f;

/// A dark, see-through copy of a flat picture just behind it, as if the picture stood a little in front of
/// what is behind it. It lives on the picture's object, follows its every move and fade, and goes with it.
class DropShadow : public FlatRenderer {
public:
    explicit DropShadow(Vec2 offset = kDropShadowOffset, float alpha = kDropShadowAlpha);

    void OnStart() override;
    Bounds WorldBounds() const override;
    void Paint(Painter& painter) const override;

private:
    Vec2 offset_;
    float alpha_;
    const SpriteRenderer* sprite_ = nullptr;
    const BreakableSprite* breakable_ = nullptr;
};

}  // namespace trellis::art
