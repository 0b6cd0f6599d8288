#pragma once

#include "engine/scene/component.h"

namespace trellis {

// Whenever it is shown on a screen no wider than 3:2, takes another scale.
class SetScaleForTablets : public Component {
public:
    explicit SetScaleForTablets(float tabletScale = 1) : scale(tabletScale) {}

    void OnEnable() override { Run(Rescale()); }

    float scale;

private:
    Sequence Rescale();
};

// Stands at `lX` or `rX` at an aspect of 2.34, and moves towards the other on narrower screens.
class SetXForAspect : public Component {
public:
    enum class Pos { Left, Right };

    void OnStart() override;

    Pos side = Pos::Left;
    float lX = 0;
    float rX = 0;
};

}  // namespace trellis
