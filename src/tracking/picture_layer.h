#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace trellis {

// How the big camera picture of calibration and pause is to be drawn.
class PictureLayer : public Component {
public:
    // At 0 the picture is switched off.
    void SetAlpha(float alpha) { alpha_ = alpha; }
    // Switches to the darkened look, for good.
    void SetShadow(float alpha) {
        alpha_ = alpha;
        shadow_ = true;
    }

    float Alpha() const { return alpha_; }
    bool IsShadow() const { return shadow_; }

private:
    float alpha_ = 1;
    bool shadow_ = false;
};

// The dot that marks a body point on the picture, while this component is enabled.
class BodyPointRenderer : public Component {
public:
    Color material;
};

}  // namespace trellis
