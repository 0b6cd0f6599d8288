/*
 * Keeps the parameters as named floats in one list, searched from the front, so flags, integers
 * and triggers share the same storage. Setting an unknown name adds it, while reading one gives 0
 * and adds nothing.
 */
#include "engine/animation/parameters.h"

#include <algorithm>
#include <cmath>

namespace trellis {

void AnimationParameters::SetFloat(std::string_view name, float value) {
    // Parameters often come from the tracked body, and one bad value must not spread into the transforms.
    if (!std::isfinite(value)) return;
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    if (entry == entries_.end()) {
        entries_.push_back({std::string(name), value});
    } else {
        entry->value = value;
    }
}

float AnimationParameters::GetFloat(std::string_view name) const {
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    return entry == entries_.end() ? 0 : entry->value;
}

bool AnimationParameters::Meets(const Condition& condition) const {
    const float value = GetFloat(condition.parameter);
    switch (condition.test) {
        // An exact comparison, which suits integers: a float holds whole numbers exactly up to
        // 16777216.
        case Condition::Test::Equal: return value == condition.value;
        case Condition::Test::Above: return value > condition.value;
        case Condition::Test::Below: return value < condition.value;
        // `when::On` and `when::Triggered` leave the value at 0, so anything but 0 passes. Testing
        // a trigger does not clear it.
        case Condition::Test::NotEqual:
        case Condition::Test::Triggered: break;
    }
    return value != condition.value;
}

}  // namespace trellis
