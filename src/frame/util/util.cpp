/*
 * Draws distinct random integers and tells whether the pointer is over the interface.
 */
#include "frame/util/util.h"

#include <stdexcept>

#include "engine/ui/button.h"

namespace trellis::Util {

std::vector<int> RandomIntOverlapNone(Rng& random, int length, int min, int max) {
    // The 64-bit difference cannot overflow, and a reversed range counts as empty. [3, 7) holds
    // four integers, so a length of 5 throws instead of looping below for ever.
    if (length < 0 || length > std::max<int64_t>(int64_t{max} - min, 0)) {
        throw std::invalid_argument(
            fmt::format("There are not {} different integers in [{}, {})", length, min, max));
    }
    std::vector<int> values;
    while (std::ssize(values) < length) {
        const int value = random.Range(min, max);
        if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
    }
    return values;
}

bool IsPointerOverUI(World& world) {
    if (!IsPointerOverInterface(world)) return false;
    LogInfo("Clicked on the UI");
    return true;
}

}  // namespace trellis::Util
