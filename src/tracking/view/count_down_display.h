#pragma once

#include "engine/scene/object.h"

namespace trellis {

inline constexpr int kCountDownOrder = 70;

enum class CountDownLanguage { English, Persian };

// A hidden child of `canvas` that, whenever it is shown, counts "3, 2, 1, go" aloud in `seconds` scaled
// seconds. A `lastWord` takes the place of "go".
Object& BuildCountDown(Object& canvas, CountDownLanguage language, float seconds, std::string lastWord = "");

}  // namespace trellis
