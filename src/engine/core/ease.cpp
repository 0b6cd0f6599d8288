/*
 * Looks up an easing curve in a table indexed by the enum's value, so a new ease needs its curve
 * at the same place in the table. The size check catches a missing entry but not a swapped one.
 */
#include "engine/core/ease.h"

#include <array>

#include <glm/gtc/constants.hpp>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace trellis {
namespace {

using Curve = float (*)(const float&);

// In the order of Ease. A single flash is one smooth in-and-out.
// clang-format off
constexpr std::array<Curve, 26> kCurves = {
    glm::linearInterpolation<float>,
    glm::sineEaseIn<float>, glm::sineEaseOut<float>, glm::sineEaseInOut<float>,
    glm::quadraticEaseIn<float>, glm::quadraticEaseOut<float>, glm::quadraticEaseInOut<float>,
    glm::cubicEaseIn<float>, glm::cubicEaseOut<float>, glm::cubicEaseInOut<float>,
    glm::exponentialEaseIn<float>, glm::exponentialEaseOut<float>, glm::exponentialEaseInOut<float>,
    glm::circularEaseIn<float>, glm::circularEaseOut<float>, glm::circularEaseInOut<float>,
    glm::backEaseIn<float>, glm::backEaseOut<float>, glm::backEaseInOut<float>,
    glm::elasticEaseIn<float>, glm::elasticEaseOut<float>, glm::elasticEaseInOut<float>,
    glm::bounceEaseIn<float>, glm::bounceEaseOut<float>, glm::bounceEaseInOut<float>,
    glm::quadraticEaseInOut<float>,
};
// clang-format on
static_assert(kCurves.size() == static_cast<std::size_t>(Ease::InOutFlash) + 1);

}  // namespace

float Evaluate(Ease ease, float t) {
    // Written this way round so that NaN gives 0 as well. Both ends return exact values, and the
    // curves get only what lies between, as GLM's easing functions demand.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return kCurves[static_cast<std::size_t>(ease)](t);
}

}  // namespace trellis
