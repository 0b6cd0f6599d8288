#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"

namespace trellis {

class World;

// A named colour.
struct MyColor {
    static constexpr Color InventoryGray{34 / 255.F, 37 / 255.F, 39 / 255.F, 1};
};

// Left empty, for extensions.
class ExtendClass {};

namespace Util {

// What a price is paid in.
enum class CostType { Gold = 0, Dia = 1, SpecialMedal = 2 };

// `length` different integers from `min` up to, but without, `max`. Throws std::invalid_argument when
// there are not that many.
std::vector<int> RandomIntOverlapNone(Rng& random, int length, int min, int max);

// `percent` per cent of `maxValue`.
constexpr float PercentReturn1(float maxValue, float percent) {
    return maxValue * percent / 100;
}

// What percentage of `maxValue` `value` is.
constexpr float PercentReturn2(float value, float maxValue) {
    return value / maxValue * 100;
}

bool IsPointerOverUI(World& world);

}  // namespace Util
}  // namespace trellis
