#pragma once

namespace trellis {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    InOutFlash,
};
// clang-format on

// Maps 0..1 onto 0..1; the back and elastic eases overshoot on the way.
float Evaluate(Ease ease, float t);

}  // namespace trellis
